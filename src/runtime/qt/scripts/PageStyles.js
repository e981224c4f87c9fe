// The page watcher's reading of the text that style sheets generate before and after elements
// (`content` of ::before and ::after), rule by rule as sheets come and change.
// A part of the page watcher's script (PageWatch.js), put in where it says @PARTS@; it sees
// what the watcher's script declares before that place.

  // Pseudo-classes of the user's doing: a rule that holds one generates its text whenever the
  // user hovers, focuses or checks, so it is judged as if it always did.
  var DYNAMIC = /:(hover|active|focus|focus-within|focus-visible|checked|target|visited|link|any-link|enabled|disabled|indeterminate|default|valid|invalid|in-range|out-of-range|placeholder-shown|autofill|-webkit-autofill)(?![\w-])/gi;
  var GENERATED = /::?(before|after)(?![\w-])/i;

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
