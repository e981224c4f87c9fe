// The page watcher's reading of a document's text: how texts join, and how each change is judged.
// A part of the page watcher's script (PageWatch.js), put in where it says @PARTS@; it sees
// what the watcher's script declares before that place.
//
// What is judged, and how texts join:
// - A document's text is read as a stream in the order it is laid out (the flat tree: a shadow
//   root in place of its host's children, slotted nodes in their slots): the text of text nodes,
//   and the text that style sheets generate before and after elements.
// - Runs of white space count as one blank; a line break in an element that keeps its line
//   breaks is a break.
// - A break (no phrase spans it) falls at both edges of an element laid out as a block (any
//   display but inline*, ruby* or contents; one that floats or is positioned out of the flow
//   lays out as a block) and at <br>. A form field's value stands apart from the text around.
// - An element not displayed (display: none) is left out of the stream, so that the texts on its
//   two sides join as they show. Its own text, and the text of whatever has no box of its own
//   (inside a replaced element such as <video> or <select>, inside foreign content such as SVG, a
//   child of a shadow host that no slot shows) is judged as the filter reads such an element: all
//   its text, joined as it stands.
// - A change is judged on the text it changed with enough of the stream on each side (the longest
//   phrase's length less one, white space that collapses counting once) to catch a phrase across
//   its edges; the cost of a change follows the change, never the page.
// - Each on its own: the data of comments; the start tag (name, attributes and values) of every
//   element of the body's markup; the title, alt, placeholder and value of every other element;
//   the value of a form field.
// A style change is judged at the edges of the element whose attribute changed, and a style
// sheet's new generated text at the elements it applies to; an element that a style change
// elsewhere shows or lays out anew is not judged again inside.

  var HTML = 'http://www.w3.org/1999/xhtml';
  var BREAK = '\u0001';
  // The phrases, matched without regard to the case of ASCII letters and exactly otherwise; in
  // the stream's text as it stands, a blank of a phrase matches a run of white space (which
  // shows as one blank), and a text found so is taken as it shows before it is judged. The
  // pattern is the phrases' tree of common beginnings, which the engine tries a character at a
  // time; a phrase that begins with another is found by the shorter.
  function phrasePattern(blank) {
    var tree = {};
    PHRASES.forEach(function (phrase) {
      var node = tree;
      for (var i = 0; i < phrase.length; i++)
        node = node[phrase[i]] || (node[phrase[i]] = {});
      node[''] = true;
    });
    function source(node) {
      if (node['']) return '';
      var branches = Object.keys(node).map(function (c) {
        return (c === ' ' ? blank : c.replace(/[\\^$.*+?()[\]{}|\/-]/g, '\\$&')) + source(node[c]);
      });
      return branches.length === 1 ? branches[0] : '(?:' + branches.join('|') + ')';
    }
    return new RegExp(source(tree), 'gi');
  }
  var pattern = phrasePattern(' ');
  var streamPattern = phrasePattern('[ \\t\\n\\r\\f]+');
  var REACH = Math.max.apply(null, PHRASES.map(function (phrase) { return phrase.length; })) - 1;
  // A walk among the neighbours of a change gives up after this many nodes.
  var STEPS = 4096;
  // Elements whose children are not laid out (replaced elements and form fields).
  var LEAVES = toSet('img video audio canvas iframe frame object embed select textarea input ' +
                     'meter progress picture');
  var SHOWN_ATTRIBUTES = ['title', 'alt', 'placeholder', 'value'];
  var KEEPS_LINES = toSet('pre pre-wrap pre-line break-spaces');

  function toSet(words) {
    var set = Object.create(null);
    words.split(' ').forEach(function (word) { set[word] = true; });
    return set;
  }
  function isElement(n) { return !!n && n.nodeType === 1; }
  function isText(n) { return !!n && n.nodeType === 3; }
  // Frames of this origin are watched from here too: their nodes belong to another window.
  function styleOf(el, pseudo) {
    return (el.ownerDocument.defaultView || window).getComputedStyle(el, pseudo);
  }
  function isShadowRoot(n) { return !!n && n.nodeType === 11 && !!n.host; }


  // Flat tree ------------------------------------------------------------------------------------
  // Every shadow root is open underneath (PageHooks.js), so that shadowRoot reaches it here.
  function shadowOf(n) { return isElement(n) ? n.shadowRoot : null; }
  function isSlot(n) { return isElement(n) && n.localName === 'slot' && isShadowRoot(n.getRootNode()); }
  function assigned(slot) { var nodes = slot.assignedNodes(); return nodes.length ? nodes : null; }
  function firstChild(n) {
    var root = shadowOf(n);
    if (root) return root.firstChild;
    var nodes = isSlot(n) && assigned(n);
    return nodes ? nodes[0] : n.firstChild;
  }
  function lastChild(n) {
    var root = shadowOf(n);
    if (root) return root.lastChild;
    var nodes = isSlot(n) && assigned(n);
    return nodes ? nodes[nodes.length - 1] : n.lastChild;
  }
  function unslotted(n) {
    var parent = n.parentNode;
    return isElement(parent) && !!parent.shadowRoot && !n.assignedSlot;
  }
  function sibling(n, step) {
    var slot = n.assignedSlot;
    if (slot) {
      var nodes = slot.assignedNodes(), at = nodes.indexOf(n);
      return at < 0 ? null : nodes[at + step] || null;
    }
    if (unslotted(n)) return null;
    return step > 0 ? n.nextSibling : n.previousSibling;
  }
  function parentOf(n) {
    var slot = n.assignedSlot;
    if (slot) return slot;
    if (unslotted(n)) return null;
    var parent = n.parentNode;
    if (!parent) return null;
    if (parent.nodeType === 11) return parent.host || null;
    return isElement(parent) ? parent : null;
  }

  // One judgement: the texts gathered for the changes that came together, tested at once.
  // Places in the stream are a node and where: before it, inside at its start, inside at its
  // end, after it.
  var BEFORE = 0, START = 1, END = 2, AFTER = 3;
  var INLINE = 0, BLOCK = 1, GONE = 2;

  function Pass(watcher) {
    this.watcher = watcher;
    this.kinds = new Map();
    this.styles = new Map();
    this.lines = new Map();
    this.scopes = new Map();
    this.scopesAbove = new Map();
    this.restyled = new Set();
    this.generating = new Map();
    this.pieces = [];
    this.streams = [];
  }
  // A text judged as it stands.
  Pass.prototype.piece = function (text) {
    if (text) this.pieces.push(text);
  };
  // A stretch of the stream, judged as it shows.
  Pass.prototype.stream = function (text) {
    if (text) this.streams.push(text);
  };
  Pass.prototype.style = function (el) {
    var style = this.styles.get(el);
    if (!style) this.styles.set(el, style = styleOf(el));
    return style;
  };
  Pass.prototype.kind = function (el) {
    var kind = this.kinds.get(el);
    if (kind === undefined) this.kinds.set(el, kind = this.classify(el));
    return kind;
  };
  // (A float or an element positioned out of the flow lays out as a block.)
  Pass.prototype.classify = function (el) {
    if (el.localName === 'br') return BLOCK;
    var display = this.style(el).display;
    if (display === 'none') return GONE;
    if (!display || el.namespaceURI !== HTML) return INLINE;
    if (display === 'contents' || display.lastIndexOf('inline', 0) === 0 ||
        display.lastIndexOf('ruby', 0) === 0)
      return INLINE;
    return BLOCK;
  };
  // An element whose children the stream leaves out (their text is judged on its own).
  function isLeaf(el) {
    return !!LEAVES[el.localName] || el.namespaceURI !== HTML;
  }
  // A text's own text in the stream: a line break that its element keeps is a break.
  Pass.prototype.textOf = function (node, from, to) {
    var data = node.data;
    if (from !== undefined) data = data.slice(from, to);
    if (!/[\n\r]/.test(data)) return data;
    var parent = node.parentElement;
    if (!parent) return data;
    var keeps = this.lines.get(parent);
    if (keeps === undefined) this.lines.set(parent, keeps = !!KEEPS_LINES[this.style(parent).whiteSpace]);
    return keeps ? data.replace(/\r\n?|\n/g, BREAK) : data;
  };
  // The text generated before or after an element.
  Pass.prototype.generatedText = function (el, which) {
    if (!this.watcher.generates) return '';
    var may = this.generating.get(el);
    if (may === undefined) {
      var scope = this.styleScope(el);
      this.generating.set(el, may = !!scope && scope.mayGenerate(el));
    }
    if (!may) return '';
    try { return decodeContent(styleOf(el, '::' + which).content, el); } catch (e) { return ''; }
  };
  Pass.prototype.styleScope = function (el) {
    var root = el.getRootNode();
    var scope = this.scopes.get(root);
    if (scope === undefined) this.scopes.set(root, scope = this.watcher.styleScope(root, false));
    return scope;
  };

  // Walks the stream from a place in one direction, handing visit each piece of text met
  // (visit(text)), a break as BREAK, and each element left out (visit(null, element)); stops
  // when visit returns false, at the edge of the flat tree, and at the place `until` when given,
  // else after STEPS nodes.
  Pass.prototype.walk = function (node, where, forward, visit, until) {
    var steps = 0, self = this;
    function edge(el, opening, kind) {
      var text = self.generatedText(el, opening ? 'before' : 'after');
      // In the direction of travel: a break at the outer side of a block's edge, generated text
      // on its inner side.
      if (opening === forward) {
        if (kind === BLOCK && visit(BREAK) === false) return false;
        return !text || visit(text) !== false;
      }
      if (text && visit(text) === false) return false;
      return kind !== BLOCK || visit(BREAK) !== false;
    }
    while (node) {
      if (until ? node === until.node && where === until.where : ++steps > STEPS) return;
      if (forward ? where === BEFORE : where === AFTER) {
        if (isText(node)) {
          if (visit(this.textOf(node)) === false) return;
          where = forward ? AFTER : BEFORE;
        } else if (isElement(node)) {
          var kind = this.kind(node);
          if (kind === GONE) {
            if (visit(null, node) === false) return;
            where = forward ? AFTER : BEFORE;
          } else {
            if (!edge(node, forward, kind)) return;
            where = forward ? START : END;
          }
        } else {
          where = forward ? AFTER : BEFORE;
        }
      } else if (forward ? where === START : where === END) {
        var child = isLeaf(node) ? null : forward ? firstChild(node) : lastChild(node);
        if (isLeaf(node) && visit(null, node) === false) return;
        if (child) { node = child; where = forward ? BEFORE : AFTER; }
        else where = forward ? END : START;
      } else if (forward ? where === END : where === START) {
        if (!edge(node, !forward, this.kind(node))) return;
        where = forward ? AFTER : BEFORE;
      } else {
        var next = sibling(node, forward ? 1 : -1);
        if (next) { node = next; where = forward ? BEFORE : AFTER; continue; }
        var parent = parentOf(node);
        if (!parent || (until && parent === until.parent)) return;
        node = parent;
        where = forward ? END : START;
      }
    }
  };

  // Takes up to `need` characters of a text from one end, a run of white space counting once;
  // returns [taken, characters counted].
  function cut(text, need, fromEnd) {
    var count = 0, i = fromEnd ? text.length - 1 : 0, space = false;
    for (; fromEnd ? i >= 0 : i < text.length; i += fromEnd ? -1 : 1) {
      var c = text.charCodeAt(i);
      if (c === 1) break;
      var blank = c === 32 || c === 9 || c === 10 || c === 13 || c === 12;
      if (!blank || !space) {
        if (count === need) break;
        count++;
      }
      space = blank;
    }
    var taken = fromEnd ? text.slice(i + 1) : text.slice(0, i);
    return [taken, count, i >= 0 && i < text.length && text.charCodeAt(i) === 1];
  }
  // The stream's text next to a place, enough of it to catch a phrase across the place.
  Pass.prototype.context = function (node, where, forward, lead) {
    var parts = [], need = REACH;
    function take(text) {
      var got = cut(text, need, !forward);
      parts.push(got[0]);
      need -= got[1];
      return need > 0 && !got[2];
    }
    if (lead && !take(lead)) return join(parts, forward);
    this.walk(node, where, forward, function (text) {
      if (text === null) return true;
      return take(text);
    });
    return join(parts, forward);
  };
  function join(parts, forward) {
    return forward ? parts.join('') : parts.reverse().join('');
  }
  // Collapses white space as the page shows it; breaks become line ends.
  function shown(text) {
    return text.replace(/[ \t\n\r\f]+/g, ' ').replace(/ ?\u0001[ \u0001]*/g, '\n');
  }

  // The text the filter reads of whatever has no box around node: all its text as it stands.
  // The outermost such element around node (node itself counted unless outside), or null when
  // node is shown.
  Pass.prototype.rawScope = function (node, outside) {
    var above = this.scopeAbove(node.parentNode);
    if (above || outside) return above;
    if (unslotted(node) || (isElement(node) && (node.namespaceURI !== HTML || this.kind(node) === GONE)))
      return node;
    return null;
  };
  // The same for n and what lies around it, n counting as an ancestor (its children are left
  // out when it is a replaced element).
  Pass.prototype.scopeAbove = function (n) {
    if (!n || n.nodeType === 9) return null;
    var scope = this.scopesAbove.get(n);
    if (scope !== undefined) return scope;
    if (n.nodeType === 11) {
      scope = n.host ? this.scopeAbove(n.host) : n;  // a template's content has no box
    } else {
      scope = this.scopeAbove(n.parentNode);
      if (!scope && (unslotted(n) || (isElement(n) && (n.namespaceURI !== HTML ||
                                                       this.kind(n) === GONE || isLeaf(n)))))
        scope = n;
    }
    this.scopesAbove.set(n, scope);
    return scope;
  };
  // The text of the text nodes next to a place inside scope, in the order of the document.
  function rawContext(node, forward, scope, lead) {
    var parts = [], need = REACH, steps = 0;
    if (lead) {
      parts.push(forward ? lead.slice(0, need) : lead.slice(-need));
      need -= parts[0].length;
    }
    for (var n = node; need > 0 && n && ++steps < STEPS;) {
      n = forward ? nextInTree(n, scope) : previousInTree(n, scope);
      if (isText(n)) {
        var data = n.data;
        var part = forward ? data.slice(0, need) : data.slice(Math.max(0, data.length - need));
        parts.push(part);
        need -= part.length;
      }
    }
    return join(parts, forward);
  }
  function nextInTree(n, scope) {
    if (n.firstChild) return n.firstChild;
    for (; n && n !== scope; n = n.parentNode)
      if (n.nextSibling) return n.nextSibling;
    return null;
  }
  function previousInTree(n, scope) {
    if (n === scope) return null;
    if (n.previousSibling) {
      n = n.previousSibling;
      while (n.lastChild) n = n.lastChild;
      return n;
    }
    var parent = n.parentNode;
    return parent === scope ? null : parent;
  }
  // The last of a node's descendants in the order of the document (the node when it has none).
  function lastInTree(n) { while (n.lastChild) n = n.lastChild; return n; }

  // Judgements of changes ----------------------------------------------------------------------

  // Nodes that came into the document, with all that they hold: one node, or a run of siblings
  // from first to last that are not slotted.
  Pass.prototype.added = function (first, last) {
    if (!this.watcher.holds(first)) return;
    last = last || first;
    var n = first, text = '';
    for (;; n = n.nextSibling) {
      this.survey(n);
      if (n === last) break;
    }
    var scope = this.rawScope(first, first !== last);
    if (scope) {
      for (n = first;; n = n.nextSibling) {
        if (n.nodeType !== 8) text += n.textContent;
        if (n === last) break;
      }
      this.piece(rawContext(first, false, scope) + text +
                 rawContext(isText(last) ? last : lastInTree(last), true, scope));
      return;
    }
    var self = this, parts = [];
    this.walk(first, BEFORE, true, function (part, left) {
      if (part !== null) parts.push(part);
      else self.piece(left.textContent);
    }, { node: last, where: AFTER, parent: parentOf(first) });
    this.stream(this.context(first, BEFORE, false) + parts.join('') +
                this.context(last, AFTER, true));
  };

  // A text whose data changed from old: judged on the part that changed, the rest of the text
  // counting as its neighbours.
  Pass.prototype.changedText = function (node, old) {
    if (!this.watcher.holds(node)) return;
    var data = node.data, from = 0, to = data.length;
    if (old !== null && old !== undefined) {
      if (data.length >= old.length && data.lastIndexOf(old, 0) === 0) from = old.length;
      else if (data.length >= old.length && data.indexOf(old, data.length - old.length) !== -1) to = data.length - old.length;
    }
    var scope = this.rawScope(node);
    if (scope) {
      this.piece(rawContext(node, false, scope, data.slice(0, from)) + data.slice(from, to) +
                 rawContext(node, true, scope, data.slice(to)));
      return;
    }
    this.stream(this.context(node, BEFORE, false, this.textOf(node, 0, from)) +
                this.textOf(node, from, to) + this.context(node, AFTER, true, this.textOf(node, to)));
  };

  // A place where two parts of the stream came to meet (what lay between them went, or an
  // element between them changed how it shows), with text put there (generated text).
  Pass.prototype.meeting = function (node, where, text) {
    if (!this.watcher.holds(node)) return;
    var scope = this.rawScope(node, where === BEFORE || where === AFTER);
    if (scope) {
      if (where === BEFORE || where === AFTER)
        this.piece(rawContext(node, false, scope) + (text || '') +
                   rawContext(where === AFTER ? lastInTree(node) : node, true, scope));
      return;
    }
    this.stream(this.context(node, where, false) + (text || '') + this.context(node, where, true));
  };

  // The edges of an element that may show otherwise: its first and last text with the text
  // outside and with its generated text, or the text on its two sides when it is no longer
  // displayed.
  Pass.prototype.edges = function (el) {
    this.meeting(el, BEFORE);
    this.meeting(el, AFTER);
    if (this.kind(el) === GONE || isLeaf(el)) return;
    this.meeting(el, START);
    this.meeting(el, END);
  };

  // Generated text new to an element: judged with the element's text next to it.
  Pass.prototype.generatedAt = function (el, which, text) {
    if (!text || !el.isConnected || this.rawScope(el)) return;
    var block = this.kind(el) === BLOCK, before = which === 'before';
    var outside = block ? '' : this.context(el, before ? BEFORE : AFTER, !before);
    var inside = this.context(el, before ? START : END, before);
    this.stream(before ? outside + BREAK.repeat(block ? 1 : 0) + text + inside
                       : inside + text + BREAK.repeat(block ? 1 : 0) + outside);
  };

  // What a node holds besides the stream's text: comments, attributes, form values, and the
  // shadow roots, template contents, frames and style sheets it brings, which are watched.
  Pass.prototype.survey = function (node) {
    var watcher = this.watcher, body = watcher.doc.body;
    // Whether a node is part of the body's markup: a shadow tree is not, a template's content is.
    var stack = [node], markup = [!!body && (node === body || body.contains(node))];
    function push(n, inMarkup) {
      for (var c = n.lastChild; c; c = c.previousSibling) {
        if (c.nodeType === 3) continue;
        stack.push(c);
        markup.push(inMarkup);
      }
    }
    while (stack.length) {
      var n = stack.pop(), inMarkup = markup.pop() || n === body;
      if (n.nodeType === 8) { this.piece(n.data); continue; }
      if (n.nodeType === 11) { push(n, inMarkup); continue; }
      if (!isElement(n)) continue;
      this.element(n, inMarkup);
      var root = shadowOf(n);
      if (root) {
        watcher.observe(root);
        for (var u = n.firstChild; u; u = u.nextSibling)
          if (!u.assignedSlot && u.nodeType !== 8) this.piece(u.textContent);
        push(root, false);
      }
      if (n.localName === 'template' && n.content) {
        watcher.observe(n.content);
        watcher.contents.add(n.content);
        this.piece(n.content.textContent);
        push(n.content, inMarkup);
      }
      push(n, inMarkup);
    }
  };
  // One element's own texts.
  Pass.prototype.element = function (el, inMarkup) {
    if (inMarkup) this.piece(startTag(el));
    else SHOWN_ATTRIBUTES.forEach(function (name) { this.piece(el.getAttribute(name)); }, this);
    var name = el.localName;
    if ((name === 'input' && el.type !== 'hidden') || name === 'textarea') this.piece(el.value);
    if (FRAMES[name]) this.watcher.watchFrame(el);
    if (name === 'style' || (name === 'link' && el.sheet)) this.watcher.sheetChanged(el, this);
    if (!this.watcher.dynamic) return;
    var scope = this.styleScope(el);
    if (scope) scope.dynamicAt(el, this);
  };
  function startTag(el) {
    var attributes = el.attributes;
    if (!attributes.length) return el.localName;
    var tag = '<' + el.localName;
    for (var i = 0; i < attributes.length; i++)
      tag += ' ' + attributes[i].name + '="' + attributes[i].value + '"';
    return tag + '>';
  }

  Pass.prototype.judge = function () {
    var found = null;
    if (this.streams.length) found = find(this.streams.join(BREAK), streamPattern, true);
    if (!found && this.pieces.length) found = find(this.pieces.join('\n'), pattern, false);
    this.streams = [];
    this.pieces = [];
    if (found) this.watcher.condemn(found);
  };
  // The text judged around the first phrase found in it, as it shows, or null.
  function find(text, phrases, asShown) {
    phrases.lastIndex = 0;
    for (var found; (found = phrases.exec(text));) {
      var near = excerpt(text, found.index, found.index + found[0].length, asShown ? BREAK : '\n');
      if (!asShown) return near;
      // White space next to a break does not show: a phrase may not begin or end with it.
      near = shown(near);
      pattern.lastIndex = 0;
      if (pattern.test(near)) return near;
      phrases.lastIndex = found.index + 1;
    }
    return null;
  }
  // The text around a stretch, within the line ends about it (kept) and some way to each side.
  function excerpt(text, from, to, end) {
    var start = Math.max(text.lastIndexOf(end, from), from - 120, 0);
    var stop = text.indexOf(end, to);
    stop = Math.min(stop < 0 ? text.length : stop + 1, to + 120);
    return text.slice(start, stop);
  }
