// The page watcher: runs in the frame script's world in every frame of a watched page, from the
// moment the frame's document exists. It watches every text that the document comes to show, for
// the document's whole life, and judges each change before the engine paints the page again:
// the changes of the document tree come to it in a MutationObserver's callback, which runs before
// the next frame is drawn, and the page hooks (PageHooks.js) tell it at once of what the tree does
// not show. A document whose text comes to hold a watched phrase is hidden there and then (its
// root is not displayed, whatever the page's script does to its style, until the document is
// written anew), and its text is reported to the program, once, through the frame script's report
// channel.
//
// A document of the same origin that this world can reach before its own watcher runs (the first,
// blank document of a frame, one written with document.open, a frame inside a shadow root) is
// watched from its parent as soon as its frame element appears, and again whenever its document
// is replaced.
//
// How texts join and what is judged: PageText.js; the text that style sheets generate:
// PageStyles.js. Both are put in at @PARTS@.
(function () {
  'use strict';
  var PHRASES = @PHRASES@;
  var EVENT = '@EVENT@';
  if (!PHRASES.length || location.protocol === 'chrome-error:') return;
  var KEY = EVENT + 'watcher';
  if (document[KEY]) return;

  // @PARTS@

  var OBSERVED = {
    childList: true, subtree: true, characterData: true, characterDataOldValue: true,
    attributes: true
  };
  var FRAMES = toSet('iframe frame object embed');
  // The frame script that reports for a window: this world's own, or, for a window that this
  // page opened and the frames in it, the opened window's, which reports to its own browser.
  function channelOf(win) {
    var top = (win && win.top) || window;
    return top === window.top ? window : top;
  }
  function reportPhrase(win, path, url, text) {
    try {
      var channel = channelOf(win), report = channel.quilloReport;
      // An opened window's frame script may not have run yet: it reports the phrase when it does.
      if (!report) channel.quilloEarlyPhrase = ['phrase', { text: text }, path, url];
      else report('phrase', { text: text }, path, url, (win && win.quilloDoc) || window.quilloDoc);
    } catch (e) {}
  }
  function pathOfWindow(win) {
    try {
      var channel = channelOf(win);
      return (channel.quilloPathOf && channel.quilloPathOf(win)) || [];
    } catch (e) { return []; }
  }

  // The watcher of one document --------------------------------------------------------------

  function Watcher(doc, win, path) {
    this.doc = doc;
    this.win = win;
    this.path = path;
    this.hidden = null;
    this.listenedRoot = null;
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
  // (document.open) loses its listeners, and its root with them: they are put back at the first
  // change after the root went.
  Watcher.prototype.listen = function () {
    this.listenedRoot = this.doc.documentElement;
    try {
      ['shadow', 'value', 'style', 'opened'].forEach(function (what) {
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
    if (event.type === EVENT + 'opened') return this.watchOpened(event.source);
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
    if (this.doc.documentElement !== this.listenedRoot) this.listen();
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

  // A blank window that the page opened, watched from here: the page writes it at once.
  Watcher.prototype.watchOpened = function (win) {
    var doc = null;
    try { doc = win && win.document; } catch (e) {}
    if (!doc || doc[KEY]) return;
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
