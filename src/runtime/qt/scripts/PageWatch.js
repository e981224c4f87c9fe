// The page watcher: runs in the frame script's world in every frame of a watched page, from the
// moment the frame's document exists. It watches every text that the document comes to show, for
// the document's whole life, and judges each change before the engine paints the page again:
// the changes of the document tree come to it in a MutationObserver's callback, which runs before
// the next frame is drawn, and the page hooks (PageHooks.js) tell it at once of what the tree does
// not show. A document whose text comes to hold a watched phrase is hidden there and then, and its
// text is reported to the program, once, through the frame script's report channel.
//
// A document of the same origin that this world can reach before its own watcher runs (the first,
// blank document of a frame, one written with document.open, a frame inside a shadow root) is
// watched from its parent as soon as its frame element appears, and again whenever its document
// is replaced.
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
(function () {
  'use strict';
  var PHRASES = @PHRASES@;
  var EVENT = '@EVENT@';
  if (!PHRASES.length || location.protocol === 'chrome-error:') return;
  var KEY = EVENT + 'watcher';
  if (document[KEY]) return;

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
  var OBSERVED = {
    childList: true, subtree: true, characterData: true, characterDataOldValue: true,
    attributes: true
  };
  // Elements whose children are not laid out (replaced elements and form fields).
  var LEAVES = toSet('img video audio canvas iframe frame object embed select textarea input ' +
                     'meter progress picture');
  var FRAMES = toSet('iframe frame object embed');
  var SHOWN_ATTRIBUTES = ['title', 'alt', 'placeholder', 'value'];
  var KEEPS_LINES = toSet('pre pre-wrap pre-line break-spaces');
  // Pseudo-classes of the user's doing: a rule that holds one generates its text whenever the
  // user hovers, focuses or checks, so it is judged as if it always did.
  var DYNAMIC = /:(hover|active|focus|focus-within|focus-visible|checked|target|visited|link|any-link|enabled|disabled|indeterminate|default|valid|invalid|in-range|out-of-range|placeholder-shown|autofill|-webkit-autofill)(?![\w-])/gi;
  var GENERATED = /::?(before|after)(?![\w-])/i;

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

  // The report channel of the frame script in this world.
  function reportPhrase(win, path, url, text) {
    try {
      var report = window.quilloReport;
      if (report) report('phrase', { text: text }, path, url, (win && win.quilloDoc) || window.quilloDoc);
    } catch (e) {}
  }
  function pathOfWindow(win) {
    try { return (window.quilloPathOf && window.quilloPathOf(win)) || []; } catch (e) { return []; }
  }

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

  // Generated text ------------------------------------------------------------------------------

  // The text of a `content` value: its strings (CSS escapes decoded) and attr() values.
  function decodeContent(value, el) {
    var out = '', i = 0;
    if (!value || value === 'none' || value === 'normal') return '';
    while (i < value.length) {
      var c = value[i];
      if (c === '"' || c === "'") {
        i++;
        while (i < value.length && value[i] !== c) {
          if (value[i] !== '\\') { out += value[i++]; continue; }
          i++;
          var hex = /^[0-9a-fA-F]{1,6}/.exec(value.slice(i, i + 6));
          if (hex) {
            i += hex[0].length;
            if (/[ \t\n\r\f]/.test(value[i] || '')) i++;
            var code = parseInt(hex[0], 16);
            out += code > 0 && code <= 0x10FFFF ? String.fromCodePoint(code) : '\uFFFD';
          } else if (value[i] === '\n') {
            i++;
          } else if (i < value.length) {
            out += value[i++];
          }
        }
        i++;
      } else if (value.lastIndexOf('attr(', i) === i) {
        var close = value.indexOf(')', i);
        var name = value.slice(i + 5, close < 0 ? value.length : close).trim().split(/\s+/)[0];
        if (el && name) out += el.getAttribute(name) || '';
        i = close < 0 ? value.length : close + 1;
      } else {
        i++;
      }
    }
    return out;
  }

  // The rules of one tree (the document or a shadow root) whose text is generated: per sheet,
  // the selector without its pseudo-element, which side, its text and whether it holds a state
  // of the user's doing.
  function StyleScope(root, watcher) {
    this.root = root;
    this.watcher = watcher;
    this.bySheet = new Map();
    this.selector = '';
    this.dynamic = [];
    this.unreadable = false;
  }
  StyleScope.prototype.mayGenerate = function (el) {
    if (this.unreadable) return true;
    if (!this.selector) return false;
    try { return el.matches(this.selector); } catch (e) { return false; }
  };
  // An element that came: the text that rules of the user's doing would put at it.
  StyleScope.prototype.dynamicAt = function (el, pass) {
    for (var i = 0; i < this.dynamic.length; i++) {
      var rule = this.dynamic[i];
      if (matches(el, rule, this.root)) pass.generatedAt(el, rule.which, rule.text(el));
    }
  };
  function matches(el, rule, root) {
    if (rule.host) return root.host === el;
    try { return el.matches(rule.selector); } catch (e) { return false; }
  }
  // Takes the rules of one sheet (by its owner) anew; the rules new to it are judged where they
  // apply.
  StyleScope.prototype.takeSheets = function (owner, sheets, pass) {
    var rules = [], unreadable = false;
    sheets.forEach(function (sheet) { unreadable = collectRules(sheet, rules, 0) || unreadable; });
    if (unreadable) this.unreadable = true;
    var before = this.bySheet.get(owner) || [];
    var known = new Set(before.map(function (rule) { return rule.key; }));
    this.bySheet.set(owner, rules);
    this.rebuild();
    var root = this.root;
    rules.forEach(function (rule) {
      if (known.has(rule.key)) return;
      var elements = rule.host ? (root.host ? [root.host] : []) : queryAll(root, rule.selector);
      for (var i = 0; i < elements.length; i++)
        pass.generatedAt(elements[i], rule.which, rule.text(elements[i]));
    });
  };
  StyleScope.prototype.rebuild = function () {
    var selectors = [], dynamic = [];
    this.bySheet.forEach(function (rules) {
      rules.forEach(function (rule) {
        if (rule.dynamic) dynamic.push(rule);
        else if (!rule.host) selectors.push(rule.selector);
      });
    });
    this.selector = selectors.join(', ');
    this.dynamic = dynamic;
    // Whether any tree of the document has text generated, and by rules of the user's doing.
    var watcher = this.watcher;
    watcher.generates = watcher.dynamic = false;
    watcher.styleScopes.forEach(function (scope) {
      watcher.generates = watcher.generates || scope.unreadable || !!scope.selector;
      watcher.dynamic = watcher.dynamic || scope.dynamic.length > 0;
    });
  };
  function queryAll(root, selector) {
    try { return root.querySelectorAll(selector); } catch (e) { return []; }
  }
  // The rules of a sheet that generate text, with those of its imports and groups; true when a
  // sheet could not be read (one from elsewhere).
  function collectRules(sheet, out, depth) {
    var rules;
    try { rules = sheet.cssRules; } catch (e) { return true; }
    var unreadable = false;
    for (var i = 0; rules && i < rules.length && depth < 8; i++) {
      var rule = rules[i];
      if (rule.styleSheet) unreadable = collectRules(rule.styleSheet, out, depth + 1) || unreadable;
      else if (rule.cssRules) unreadable = collectRules(rule, out, depth + 1) || unreadable;
      if (rule.selectorText && rule.style && GENERATED.test(rule.selectorText)) generating(rule, out);
    }
    return unreadable;
  }
  function generating(rule, out) {
    var content = rule.style.getPropertyValue('content');
    var computed = /var\(|attr\(|counter/.test(content);
    // Text without a letter, a digit or a blank (an icon, a bullet) can be no part of a phrase.
    if (!computed && !/[A-Za-z0-9 \t\n\r\f]/.test(decodeContent(content))) return;
    splitSelectors(rule.selectorText).forEach(function (selector) {
      var found = GENERATED.exec(selector);
      if (!found) return;
      var which = found[1].toLowerCase();
      var base = selector.replace(GENERATED, '');
      var dynamic = DYNAMIC.test(base);
      DYNAMIC.lastIndex = 0;
      base = base.replace(DYNAMIC, '').trim();
      var host = /^:host(\([^)]*\))?$/.test(base);
      if (!base || /[ >+~]$/.test(base)) base += '*';
      out.push({
        key: which + '\u0000' + base + '\u0000' + content, which: which, selector: base,
        host: host, dynamic: dynamic,
        text: function (el) {
          if (!computed || dynamic) return decodeContent(content, el);
          try { return decodeContent(styleOf(el, '::' + which).content, el); } catch (e) { return ''; }
        }
      });
    });
  }
  // A selector list split at its top-level commas.
  function splitSelectors(list) {
    var parts = [], depth = 0, quote = '', start = 0;
    for (var i = 0; i < list.length; i++) {
      var c = list[i];
      if (quote) { if (c === '\\') i++; else if (c === quote) quote = ''; }
      else if (c === '"' || c === "'") quote = c;
      else if (c === '(' || c === '[') depth++;
      else if (c === ')' || c === ']') depth--;
      else if (c === ',' && depth === 0) { parts.push(list.slice(start, i).trim()); start = i + 1; }
    }
    parts.push(list.slice(start).trim());
    return parts;
  }

  // The watcher of one document --------------------------------------------------------------

  function Watcher(doc, win, path) {
    this.doc = doc;
    this.win = win;
    this.path = path;
    this.hidden = null;
    this.reported = false;
    this.styleScopes = new Map();
    this.generates = false;
    this.dynamic = false;
    // The contents of templates, watched though they are not in the document.
    this.contents = new WeakSet();
    this.observer = new MutationObserver(this.changed.bind(this));
    this.heard = this.heard.bind(this);
    this.loaded = this.loaded.bind(this);
  }
  Watcher.prototype.start = function () {
    this.doc[KEY] = this;
    // The frame script leaves the changes of a watched document to the watcher.
    this.win.quilloWatched = true;
    this.observe(this.doc);
    this.listen();
    var root = this.doc.documentElement;
    if (root) this.run(function (pass) { pass.added(root); });
  };
  // Whether a node is in this watcher's document (or one of its templates' contents).
  Watcher.prototype.holds = function (node) {
    if (node.isConnected) return node.ownerDocument === this.doc || node === this.doc;
    return this.contents.has(node.getRootNode());
  };
  Watcher.prototype.observe = function (node) {
    try { this.observer.observe(node, OBSERVED); } catch (e) {}
  };
  // The page hooks' events, and loads of style sheets and frames. A document written anew
  // (document.open) loses its listeners: they are put back at each change.
  Watcher.prototype.listen = function () {
    try {
      ['shadow', 'value', 'style'].forEach(function (what) {
        this.win.addEventListener(EVENT + what, this.heard, true);
      }, this);
      this.doc.addEventListener('load', this.loaded, true);
    } catch (e) {}
  };
  Watcher.prototype.run = function (work) {
    var pass = new Pass(this);
    try { work(pass); } catch (e) {}
    pass.judge();
  };
  // A window may outlive its first document (a frame's blank one): only this document's nodes
  // are this watcher's.
  Watcher.prototype.own = function (target) {
    return !!target && (target === this.doc || target.ownerDocument === this.doc);
  };
  Watcher.prototype.heard = function (event) {
    var target = event.composedPath()[0];
    if (!this.own(target)) return;
    var what = event.type.slice(EVENT.length);
    this.run(function (pass) {
      if (what === 'shadow' && isElement(target)) {
        var root = target.shadowRoot;
        if (!root) return;
        pass.watcher.observe(root);
        pass.added(target);
      } else if (what === 'value' && isElement(target) && target.isConnected) {
        pass.piece(target.value);
      } else if (what === 'style') {
        pass.watcher.sheetChanged(target, pass);
      }
    });
  };
  Watcher.prototype.loaded = function (event) {
    var target = event.composedPath()[0];
    if (!isElement(target) || !this.own(target)) return;
    var watcher = this;
    this.run(function (pass) {
      if (FRAMES[target.localName]) watcher.watchFrame(target);
      else if (target.localName === 'link' || target.localName === 'style') watcher.sheetChanged(target, pass);
    });
  };

  // The changes of one turn of the page's script, judged together.
  Watcher.prototype.changed = function (records) {
    this.listen();
    this.keepHidden();
    var watcher = this;
    this.run(function (pass) {
      var added = new Set(), texts = new Map();
      records.forEach(function (record) {
        if (record.type === 'childList')
          record.addedNodes.forEach(function (node) { added.add(node); });
        else if (record.type === 'characterData' && !texts.has(record.target))
          texts.set(record.target, record.oldValue);
      });
      function covered(node) {
        for (var n = node.parentNode || node.host; n; n = n.parentNode || n.host)
          if (added.has(n)) return true;
        return false;
      }
      // Siblings that came together are judged as one stretch.
      function plain(node) { return !node.assignedSlot && !unslotted(node); }
      function joins(node) { return !!node && added.has(node) && plain(node); }
      added.forEach(function (node) {
        if (covered(node) || (plain(node) && joins(node.previousSibling))) return;
        var last = node;
        while (plain(node) && joins(last.nextSibling)) last = last.nextSibling;
        pass.added(node, last);
      });
      texts.forEach(function (old, node) {
        if (added.has(node) || covered(node)) return;
        if (node.nodeType === 8) pass.piece(node.data);
        else if (isText(node)) {
          pass.changedText(node, old);
          var parent = node.parentElement;
          if (parent && parent.localName === 'style') watcher.sheetChanged(parent, pass);
        }
      });
      records.forEach(function (record) {
        var target = record.target;
        if (record.type === 'childList' && record.removedNodes.length) {
          watcher.removedAt(record, pass);
          if (isElement(target) && target.localName === 'style') watcher.sheetChanged(target, pass);
        } else if (record.type === 'childList' && isElement(target) && target.localName === 'style' &&
                   !covered(target) && !added.has(target)) {
          watcher.sheetChanged(target, pass);
        } else if (record.type === 'attributes' && !added.has(target) && !covered(target)) {
          watcher.attributeChanged(target, record.attributeName, pass);
        }
      });
    });
  };
  // Where nodes went, the stream's parts on their two sides meet.
  Watcher.prototype.removedAt = function (record, pass) {
    var target = record.target, next = record.nextSibling, previous = record.previousSibling;
    if (next && next.parentNode === target) pass.meeting(next, BEFORE);
    else if (previous && previous.parentNode === target) pass.meeting(previous, AFTER);
    else if (isElement(target)) pass.meeting(target, START);
  };
  Watcher.prototype.attributeChanged = function (el, name, pass) {
    if (el === this.hidden && name === 'style') return;
    var first = !pass.restyled.has(el);
    pass.restyled.add(el);
    var body = this.doc.body;
    if (body && (el === body || body.contains(el))) pass.piece(startTag(el));
    else if (SHOWN_ATTRIBUTES.indexOf(name) >= 0) pass.piece(el.getAttribute(name));
    if (name === 'value' && (el.localName === 'input' || el.localName === 'textarea')) pass.piece(el.value);
    if ((name === 'rel' || name === 'href' || name === 'media') && el.localName === 'link' && el.sheet)
      this.sheetChanged(el, pass);
    if (first) pass.edges(el);
  };

  // A frame element whose document this world can reach: watched from here unless its own
  // watcher has it already.
  Watcher.prototype.watchFrame = function (el) {
    var doc = null;
    try { doc = el.contentDocument; } catch (e) {}
    if (!doc || doc[KEY]) return;
    var win = doc.defaultView;
    if (!win) return;
    new Watcher(doc, win, null).start();
  };

  // Style sheets: a sheet's owner (its element, or the document or shadow root that adopts
  // sheets made by script) changed its rules.
  Watcher.prototype.styleScope = function (root, make) {
    var scope = this.styleScopes.get(root);
    if (!scope && make) this.styleScopes.set(root, scope = new StyleScope(root, this));
    return scope || null;
  };
  Watcher.prototype.sheetChanged = function (owner, pass) {
    var watcher = this;
    if (!owner) return;
    if (owner.nodeType === 9 || owner.nodeType === 11) {
      // Sheets made by script: those adopted here, or by any tree watched, may have changed.
      var roots = owner.nodeType === 11 ? [owner] : [this.doc].concat(Array.from(this.styleScopes.keys()));
      roots.forEach(function (root) {
        var sheets = root.adoptedStyleSheets ? Array.from(root.adoptedStyleSheets) : [];
        watcher.styleScope(root, true).takeSheets(root, sheets, pass);
      });
    } else if (owner.isConnected) {
      var sheet = owner.sheet;
      watcher.styleScope(owner.getRootNode(), true).takeSheets(owner, sheet ? [sheet] : [], pass);
    }
    pass.scopes.clear();
    pass.generating.clear();
  };

  // Hiding ---------------------------------------------------------------------------------------

  Watcher.prototype.condemn = function (text) {
    this.hide();
    if (this.reported) return;
    this.reported = true;
    var path = this.path;
    if (!path) path = this.win === window ? pathOfWindow(window) : pathOfWindow(this.win);
    reportPhrase(this.win, path, this.doc.URL, text);
  };
  Watcher.prototype.hide = function () {
    var root = this.doc.documentElement;
    if (!root) return;
    this.hidden = root;
    // The frame script reads the document as it would show.
    this.win.quilloHiddenRoot = root;
    if (root.style.getPropertyValue('display') !== 'none' ||
        root.style.getPropertyPriority('display') !== 'important')
      root.style.setProperty('display', 'none', 'important');
  };
  // A hidden document stays hidden whatever its script does to its root's style; a document
  // written anew (a new root) is judged afresh.
  Watcher.prototype.keepHidden = function () {
    if (!this.hidden) return;
    if (this.doc.documentElement !== this.hidden) {
      this.hidden = this.win.quilloHiddenRoot = null;
      this.reported = false;
      return;
    }
    this.hide();
  };

  new Watcher(document, window, null).start();
})();
