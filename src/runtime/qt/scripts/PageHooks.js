// Runs in the page's own world before any of the page's scripts, in every frame of a watched
// page. It tells the page watcher (which runs apart, in the frame script's world) of the changes
// that put text on screen without a change of the document tree that it observes: a shadow root
// attached, a value put into a form field, a style sheet changed through its object model. Each
// is told at once, by an event on the node concerned that the watcher hears at capture on the
// window before the page's own script goes on.
//
// Every shadow root is made open underneath, so that the watcher can reach it; a root the page
// asked to be closed still looks closed to the page (its host's shadowRoot is null for it).
//
// A blank window that the page opens is written by the page before anything of its own runs
// there: the hooks go into it as window.open returns, and the watcher is told of it.
(function hooks() {
  'use strict';
  var EVENT = '@EVENT@';
  var defineProperty = Object.defineProperty;
  if (window[EVENT + 'hooked']) return;
  defineProperty(window, EVENT + 'hooked', { value: true });
  var apply = Reflect.apply;
  var describe = Object.getOwnPropertyDescriptor;
  var dispatch = EventTarget.prototype.dispatchEvent;
  var NativeEvent = Event;
  var closedHosts = new WeakSet();
  var isClosed = WeakSet.prototype.has.bind(closedHosts);
  var markClosed = WeakSet.prototype.add.bind(closedHosts);

  // Tells the watcher of a change at the node: the event crosses shadow boundaries up to the
  // window and runs nothing of the page's (its type is known to the watcher alone).
  function tell(node, what) {
    try { apply(dispatch, node, [new NativeEvent(EVENT + what, { composed: true })]); } catch (e) {}
  }

  // Wraps a method so that the watcher hears of each call once it has returned. where gives the
  // node to tell from the call's this.
  function afterCall(proto, name, what, where) {
    var original = proto && describe(proto, name);
    if (!original || typeof original.value !== 'function') return;
    var call = original.value;
    var wrapped = {
      [name]: function () {
        var result = apply(call, this, arguments);
        var node = where(this);
        if (node) tell(node, what);
        return result;
      }
    }[name];
    defineProperty(proto, name, { value: wrapped, writable: true, configurable: true, enumerable: original.enumerable });
  }

  // Wraps a property's setter in the same way.
  function afterSet(proto, name, what, where) {
    var original = proto && describe(proto, name);
    if (!original || !original.set) return;
    var set = original.set;
    defineProperty(proto, name, {
      get: original.get,
      set: {
        [name]: function (value) {
          apply(set, this, [value]);
          var node = where(this);
          if (node) tell(node, what);
        }
      }[name],
      configurable: true, enumerable: original.enumerable
    });
  }

  function itself(node) { return node; }

  // Shadow roots.
  var attach = Element.prototype.attachShadow;
  var shadowRootOf = describe(Element.prototype, 'shadowRoot').get;
  defineProperty(Element.prototype, 'attachShadow', {
    value: {
      attachShadow: function (init) {
        var closed = init && init.mode === 'closed';
        var open = {};
        for (var key in init) open[key] = init[key];
        if (closed) open.mode = 'open';
        var root = apply(attach, this, [closed ? open : init]);
        if (closed) markClosed(this);
        tell(this, 'shadow');
        return root;
      }
    }.attachShadow,
    writable: true, configurable: true, enumerable: true
  });
  defineProperty(Element.prototype, 'shadowRoot', {
    get: { shadowRoot: function () { return isClosed(this) ? null : apply(shadowRootOf, this, []); } }
      .shadowRoot,
    configurable: true, enumerable: true
  });

  // Values of form fields.
  [HTMLInputElement.prototype, HTMLTextAreaElement.prototype].forEach(function (proto) {
    afterSet(proto, 'value', 'value', itself);
    afterCall(proto, 'setRangeText', 'value', itself);
  });

  // Style sheets changed through their object model: the watcher is told at the sheet's owner
  // (its element, or the document for a sheet made by script).
  function ownerOfSheet(sheet) {
    try {
      while (sheet && sheet.parentStyleSheet) sheet = sheet.parentStyleSheet;
      return (sheet && sheet.ownerNode) || document;
    } catch (e) { return document; }
  }
  function ownerOfRule(rule) {
    try {
      while (rule && !rule.parentStyleSheet && rule.parentRule) rule = rule.parentRule;
      return ownerOfSheet(rule && rule.parentStyleSheet);
    } catch (e) { return document; }
  }
  ['insertRule', 'addRule', 'replaceSync'].forEach(function (name) {
    afterCall(CSSStyleSheet.prototype, name, 'style', ownerOfSheet);
  });
  if (typeof CSSGroupingRule === 'function')
    afterCall(CSSGroupingRule.prototype, 'insertRule', 'style', ownerOfRule);
  var replace = describe(CSSStyleSheet.prototype, 'replace');
  if (replace && typeof replace.value === 'function') {
    var replaceCall = replace.value;
    defineProperty(CSSStyleSheet.prototype, 'replace', {
      value: {
        replace: function () {
          var sheet = this;
          var done = apply(replaceCall, sheet, arguments);
          var tellDone = function () { tell(ownerOfSheet(sheet), 'style'); };
          try { done.then(tellDone, tellDone); } catch (e) {}
          return done;
        }
      }.replace,
      writable: true, configurable: true, enumerable: replace.enumerable
    });
  }
  // A declaration of a rule (an element's own style changes its attribute, which is seen).
  function ownerOfDeclaration(declaration) {
    try { return declaration.parentRule ? ownerOfRule(declaration.parentRule) : null; } catch (e) { return null; }
  }
  afterCall(CSSStyleDeclaration.prototype, 'setProperty', 'style', ownerOfDeclaration);
  afterSet(CSSStyleDeclaration.prototype, 'cssText', 'style', ownerOfDeclaration);
  afterSet(CSSStyleDeclaration.prototype, 'content', 'style', ownerOfDeclaration);
  afterSet(CSSStyleRule.prototype, 'selectorText', 'style', ownerOfRule);
  // Sheets adopted by the document or a shadow root.
  function adopter(target) { return target; }
  afterSet(Document.prototype, 'adoptedStyleSheets', 'style', adopter);
  if (typeof ShadowRoot === 'function') afterSet(ShadowRoot.prototype, 'adoptedStyleSheets', 'style', adopter);

  // Windows opened blank: the same origin's, whose document this page can write.
  var openWindow = describe(window, 'open');
  if (openWindow && typeof openWindow.value === 'function') {
    var openCall = openWindow.value;
    var NativeMessageEvent = MessageEvent;
    defineProperty(window, 'open', {
      value: {
        open: function () {
          var opened = apply(openCall, this, arguments);
          try {
            if (opened && opened.document) {
              opened.eval('(' + hooks + ')()');
              apply(dispatch, window, [new NativeMessageEvent(EVENT + 'opened', { source: opened })]);
            }
          } catch (e) {}
          return opened;
        }
      }.open,
      writable: true, configurable: true, enumerable: openWindow.enumerable
    });
  }
})();
