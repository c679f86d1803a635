// The page side of the browser back end: makes and changes the form's
// elements for the C++ components (page.h), and hands the player's presses,
// clicks and keys back to them. Elements are known by number.
mergeInto(LibraryManager.library, {
  $VeldamoPage: {
    elements: [],
    form: null,
    audio: null,
    listeners: [],
    btnFace: 0xFF00000F,
    gothic: '"IPAGothic", "IPA Gothic", "ＭＳ ゴシック", "MS Gothic", "VELDAMO Gothic", monospace',
    // The gothics of the scripts IPAGothic lacks, before it in their
    // languages: the desktop's own, then the site's cut of it.
    scriptGothics: {
      'ko': ['Noto Sans Mono CJK KR', 'VELDAMO Hangul', '한'],
      'zh-CN': ['Noto Sans Mono CJK SC', 'VELDAMO Hans', '难'],
    },
    measurer: null,
    cursorsSet: 0,

    listen: function (target, type, handler, options) {
      target.addEventListener(type, handler, options);
      VeldamoPage.listeners.push([target, type, handler, options]);
    },
    colour: function (c) {
      if (c === VeldamoPage.btnFace) return 'var(--btn-face)';
      return 'rgb(' + (c & 255) + ',' + ((c >>> 8) & 255) + ',' + ((c >>> 16) & 255) + ')';
    },
    family: function (face) {
      return face === 'ＭＳ ゴシック' ? VeldamoPage.gothic : '"' + face + '", ' + VeldamoPage.gothic;
    },
    cssFont: function (face, height, italic) {
      return (italic ? 'italic ' : '') + height + 'px ' + VeldamoPage.family(face);
    },
    // Runs `work` once the next frame has been drawn and `delay` ms more
    // have passed, unless the game ends first.
    pending: [],
    afterFrame: function (delay, work) {
      var entry = {frame: 0, timer: 0};
      entry.frame = requestAnimationFrame(function () {
        entry.frame = 0;
        entry.timer = setTimeout(function () {
          VeldamoPage.pending.splice(VeldamoPage.pending.indexOf(entry), 1);
          work();
        }, delay);
      });
      VeldamoPage.pending.push(entry);
    },
    // Hands `use` an Image32's 0xAARRGGBB pixels as a PNG data URL. The
    // pixels are copied now; the encoding, a millisecond or two, waits until
    // the next frame has been drawn, so the first frame with the panda does
    // not wait for the cursor and the icon.
    imageUrl: function (argb, use) {
      var pixels = HEAPU32.slice(argb >> 2, (argb >> 2) + 1024);
      VeldamoPage.afterFrame(0, function () {
        var canvas = document.createElement('canvas');
        canvas.width = canvas.height = 32;
        var g = canvas.getContext('2d');
        var data = g.createImageData(32, 32);
        for (var i = 0; i < 1024; ++i) {
          var p = pixels[i];
          data.data[i * 4] = (p >>> 16) & 255;
          data.data[i * 4 + 1] = (p >>> 8) & 255;
          data.data[i * 4 + 2] = p & 255;
          data.data[i * 4 + 3] = p >>> 24;
        }
        g.putImageData(data, 0, 0);
        use(canvas.toDataURL('image/png'));
      });
    },
    // The audio context, made or resumed inside a press: browsers let it
    // sound only after a gesture of the player.
    wakeAudio: function () {
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return null;
      if (!VeldamoPage.audio) VeldamoPage.audio = new Context();
      if (VeldamoPage.audio.state === 'suspended') VeldamoPage.audio.resume();
      return VeldamoPage.audio;
    },
    say: function (live, text) {
      // The same words again are a change too: they differ by a space.
      live.textContent = live.textContent === text ? text + '\u00a0' : text;
    },
    focusedButton: function () {
      var a = document.activeElement;
      return a && a.classList && a.classList.contains('v-button') ? 1 : 0;
    },
    // What a key types (one character, or 0), and the letter or digit of
    // the key's place (0 for none); the accelerators choose between them.
    keyTyped: function (e) {
      return e.key && e.key.length === 1 ? e.key.codePointAt(0) : 0;
    },
    keyLetter: function (e) {
      var m = /^(?:Key([A-Z])|Digit([0-9]))$/.exec(e.code || '');
      return m ? (m[1] || m[2]).charCodeAt(0) : 0;
    },
    onKey: function (e) {
      VeldamoPage.wakeAudio();
      if (_veldamo_web_key(VeldamoPage.keyTyped(e), VeldamoPage.keyLetter(e), e.altKey, e.ctrlKey,
                           e.metaKey, VeldamoPage.focusedButton())) {
        e.preventDefault();
        e.stopPropagation();
      }
    },
    // Mouse buttons as the components number them: left, right, middle.
    pressButton: function (b) { return b === 0 ? 0 : b === 2 ? 1 : b === 1 ? 2 : -1; },
    press: function (id, canvas, e) {
      var b = VeldamoPage.pressButton(e.button);
      if (b < 0) return;
      e.preventDefault();
      VeldamoPage.wakeAudio();
      var r = canvas.getBoundingClientRect();
      var x = Math.floor((e.clientX - r.left) * canvas.width / r.width);
      var y = Math.floor((e.clientY - r.top) * canvas.height / r.height);
      if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height) return;
      var shift = (e.shiftKey ? 1 : 0) | (e.altKey ? 2 : 0) | (e.ctrlKey ? 4 : 0) |
                  (e.buttons & 1 ? 8 : 0) | (e.buttons & 2 ? 16 : 0) | (e.buttons & 4 ? 32 : 0);
      _veldamo_web_press(id, b, shift, x, y);
    },
  },

  veldamo_page_make__deps: ['$VeldamoPage'],
  veldamo_page_make: function (kind, parent) {
    var tags = ['div', 'div', 'div', 'button', 'div'];
    var classes = ['v-form', 'v-panel', 'v-image', 'v-button', 'v-label'];
    var e = document.createElement(tags[kind]);
    e.className = classes[kind];
    var id = VeldamoPage.elements.length;
    VeldamoPage.elements.push(e);
    if (kind === 0) {
      VeldamoPage.form = e;
      (document.getElementById('veldamo') || document.body).appendChild(e);
      VeldamoPage.listen(window, 'keydown', VeldamoPage.onKey, true);
      if (document.fonts) {
        VeldamoPage.listen(document.fonts, 'loadingdone', function () { _veldamo_web_fonts_loaded(); });
      }
    } else {
      VeldamoPage.elements[parent].appendChild(e);
    }
    if (kind === 1) {
      var caption = document.createElement('span');
      caption.className = 'v-caption';
      caption.setAttribute('aria-hidden', 'true');  // always under the children
      e.appendChild(caption);
    } else if (kind === 2) {
      var canvas = document.createElement('canvas');
      canvas.width = 200;
      canvas.height = 300;
      canvas.setAttribute('aria-hidden', 'true');
      e.appendChild(canvas);
      e.setAttribute('role', 'group');
      var press = function (ev) { VeldamoPage.press(id, canvas, ev); };
      canvas.addEventListener('pointerdown', press);
      // A second mouse button pressed while one is held (its release comes
      // the same way, with its bit gone from the buttons held).
      canvas.addEventListener('pointermove', function (ev) {
        var held = [1, 4, 2][ev.button];
        if (ev.pointerType === 'mouse' && held && (ev.buttons & held)) press(ev);
      });
      var prevent = function (ev) { ev.preventDefault(); };
      canvas.addEventListener('contextmenu', prevent);
      canvas.addEventListener('auxclick', prevent);
      canvas.addEventListener('mousedown', prevent);  // no middle-click scrolling
    } else if (kind === 3) {
      e.type = 'button';
      e.tabIndex = -1;
      e.addEventListener('click', function () {
        VeldamoPage.wakeAudio();
        _veldamo_web_click(id);
      });
    } else if (kind === 4) {
      e.setAttribute('role', 'none');
    }
    return id;
  },

  veldamo_page_name__deps: ['$VeldamoPage'],
  veldamo_page_name: function (id, name) { VeldamoPage.elements[id].id = UTF8ToString(name); },

  veldamo_page_bounds__deps: ['$VeldamoPage'],
  veldamo_page_bounds: function (id, left, top, width, height) {
    var s = VeldamoPage.elements[id].style;
    s.left = left + 'px';
    s.top = top + 'px';
    s.width = width + 'px';
    s.height = height + 'px';
  },

  veldamo_page_title: function (title) { document.title = UTF8ToString(title); },

  veldamo_page_font__deps: ['$VeldamoPage'],
  veldamo_page_font: function (id, face, height, italic, color) {
    var e = VeldamoPage.elements[id];
    e.style.font = VeldamoPage.cssFont(UTF8ToString(face), height, italic);
    e.style.lineHeight = height + 'px';
    e.style.color = VeldamoPage.colour(color >>> 0);
  },

  veldamo_page_background__deps: ['$VeldamoPage'],
  veldamo_page_background: function (id, color) {
    VeldamoPage.elements[id].style.background = VeldamoPage.colour(color >>> 0);
  },

  veldamo_page_panel_caption__deps: ['$VeldamoPage'],
  veldamo_page_panel_caption: function (id, caption) {
    VeldamoPage.elements[id].firstChild.textContent = UTF8ToString(caption);
  },

  veldamo_page_panel_edges__deps: ['$VeldamoPage'],
  veldamo_page_panel_edges: function (id, edges, count) {
    var e = VeldamoPage.elements[id];
    e.querySelectorAll(':scope > .v-edge').forEach(function (old) { old.remove(); });
    for (var i = 0; i < count; ++i) {
      var q = (edges >> 2) + i * 5;
      var d = document.createElement('div');
      d.className = 'v-edge ' + (HEAP32[q + 4] ? 'v-light' : 'v-dark');
      d.style.left = HEAP32[q] + 'px';
      d.style.top = HEAP32[q + 1] + 'px';
      d.style.width = HEAP32[q + 2] + 'px';
      d.style.height = HEAP32[q + 3] + 'px';
      e.insertBefore(d, e.firstChild.nextSibling);
    }
  },

  veldamo_page_button_caption__deps: ['$VeldamoPage'],
  veldamo_page_button_caption: function (id, before, letter, after, shortcut) {
    var e = VeldamoPage.elements[id];
    e.textContent = '';
    e.appendChild(document.createTextNode(UTF8ToString(before)));
    var u = document.createElement('u');
    u.textContent = UTF8ToString(letter);
    e.appendChild(u);
    e.appendChild(document.createTextNode(UTF8ToString(after)));
    var keys = UTF8ToString(shortcut);
    if (keys) e.setAttribute('aria-keyshortcuts', keys); else e.removeAttribute('aria-keyshortcuts');
  },

  veldamo_page_tab_stop__deps: ['$VeldamoPage'],
  veldamo_page_tab_stop: function (id) { VeldamoPage.elements[id].tabIndex = 0; },

  veldamo_page_label_clear__deps: ['$VeldamoPage'],
  veldamo_page_label_clear: function (id) { VeldamoPage.elements[id].textContent = ''; },

  veldamo_page_label_run__deps: ['$VeldamoPage'],
  veldamo_page_label_run: function (id, x, top, text) {
    var e = VeldamoPage.elements[id];
    // Each line is a block of its own for screen readers; the runs of a line
    // sit side by side in it.
    var line = e.lastChild;
    if (!line || line.dataset.top !== String(top)) {
      line = document.createElement('div');
      line.className = 'v-line';
      line.dataset.top = String(top);
      line.style.top = top + 'px';
      e.appendChild(line);
    }
    var run = document.createElement('span');
    run.style.left = x + 'px';
    run.textContent = UTF8ToString(text);
    line.appendChild(run);
  },

  veldamo_page_measure__deps: ['$VeldamoPage'],
  veldamo_page_measure: function (face, height, italic, text) {
    if (!VeldamoPage.measurer) VeldamoPage.measurer = document.createElement('canvas').getContext('2d');
    var g = VeldamoPage.measurer;
    g.font = VeldamoPage.cssFont(UTF8ToString(face), height, italic);
    return Math.round(g.measureText(UTF8ToString(text)).width);
  },

  veldamo_page_image_put__deps: ['$VeldamoPage'],
  veldamo_page_image_put: function (id, rgba, left, top, right, bottom) {
    var canvas = VeldamoPage.elements[id].firstChild;
    var pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, canvas.width * canvas.height * 4);
    canvas.getContext('2d').putImageData(new ImageData(pixels, canvas.width, canvas.height), 0, 0,
                                         left, top, right - left, bottom - top);
  },

  veldamo_page_cursor__deps: ['$VeldamoPage'],
  veldamo_page_cursor: function (id, keyword, argb, hotX, hotY) {
    var css = UTF8ToString(keyword);
    var canvas = VeldamoPage.elements[id].firstChild;
    var set = String(++VeldamoPage.cursorsSet);
    canvas.style.cursor = css;
    canvas.dataset.cursorSet = set;
    if (argb) {
      VeldamoPage.imageUrl(argb, function (url) {
        // Only if no other cursor was set meanwhile.
        if (canvas.dataset.cursorSet !== set) return;
        canvas.style.cursor = 'url(' + url + ') ' + hotX + ' ' + hotY + ', ' + css;
      });
    }
  },

  veldamo_page_icon__deps: ['$VeldamoPage'],
  veldamo_page_icon: function (argb) {
    VeldamoPage.imageUrl(argb, function (url) {
      var link = document.querySelector('link[rel="icon"]') || document.createElement('link');
      link.rel = 'icon';
      link.type = 'image/png';
      link.href = url;
      document.head.appendChild(link);
    });
  },

  veldamo_page_picture_name__deps: ['$VeldamoPage'],
  veldamo_page_picture_name: function (image, name) {
    VeldamoPage.elements[image].setAttribute('aria-label', UTF8ToString(name));
  },

  veldamo_page_part__deps: ['$VeldamoPage'],
  veldamo_page_part: function (image, cell, x, y, name) {
    var group = VeldamoPage.elements[image];
    var part = group.querySelector('[data-cell="' + cell + '"]');
    if (!part) {
      part = document.createElement('button');
      part.type = 'button';
      part.className = 'v-part';
      part.tabIndex = -1;
      part.dataset.cell = String(cell);
      part.style.left = x + 'px';
      part.style.top = y + 'px';
      part.addEventListener('click', function () {
        VeldamoPage.wakeAudio();
        _veldamo_web_part(image, cell);
      });
      group.appendChild(part);
    }
    part.textContent = UTF8ToString(name);
  },

  veldamo_page_status_area__deps: ['$VeldamoPage'],
  veldamo_page_status_area: function (id) {
    var live = document.createElement('div');
    live.className = 'v-live';
    live.setAttribute('role', 'status');
    live.setAttribute('aria-live', 'polite');
    live.setAttribute('aria-atomic', 'true');
    VeldamoPage.elements[id].appendChild(live);
    // Screen readers speak a live region's changes, not what it held when
    // they first met it: the region starts empty, and is ready for words
    // once it has been drawn and a quarter second has passed.
    VeldamoPage.afterFrame(250, function () { _veldamo_web_status_ready(id); });
  },

  veldamo_page_announce__deps: ['$VeldamoPage'],
  veldamo_page_announce: function (id, words) {
    var live = VeldamoPage.elements[id].querySelector('.v-live');
    if (live) VeldamoPage.say(live, UTF8ToString(words));
  },

  veldamo_page_alert__deps: ['$VeldamoPage'],
  veldamo_page_alert: function () {
    var c = VeldamoPage.wakeAudio();
    if (!c) return;
    var t = c.currentTime;
    var tone = c.createOscillator();
    var gain = c.createGain();
    tone.frequency.value = 880;
    gain.gain.setValueAtTime(0.2, t);
    gain.gain.exponentialRampToValueAtTime(0.001, t + 0.15);
    tone.connect(gain);
    gain.connect(c.destination);
    tone.start(t);
    tone.stop(t + 0.15);
  },

  veldamo_page_decimal_separator: function (out, size) {
    var separator = '.';
    try {
      var parts = new Intl.NumberFormat().formatToParts(1.5);
      for (var i = 0; i < parts.length; ++i) {
        if (parts[i].type === 'decimal') separator = parts[i].value;
      }
    } catch (e) {}
    stringToUTF8(separator, out, size);
  },

  veldamo_page_languages: function (out, size) {
    var wanted = [];
    try {
      var asked = new URLSearchParams(location.search).get('lang');
      if (asked) wanted.push(asked);
    } catch (e) {}
    var browser = navigator.languages && navigator.languages.length ? navigator.languages
                                                                     : [navigator.language || ''];
    stringToUTF8(wanted.concat(Array.prototype.slice.call(browser)).join('\n'), out, size);
  },

  veldamo_page_fetch_catalog__deps: ['$VeldamoPage'],
  veldamo_page_fetch_catalog: function (language) {
    var name = UTF8ToString(language);
    var deliver = function (bytes) {
      if (!bytes) {
        _veldamo_web_catalog(-1);
        return;
      }
      var room = _veldamo_web_catalog_room(bytes.length);
      HEAPU8.set(bytes, room);
      _veldamo_web_catalog(bytes.length);
    };
    // The single page carries its catalogs; the site fetches the one chosen,
    // and the font of its script meanwhile, so the first frame has both.
    var inline = document.getElementById('veldamo-catalog-' + name);
    if (inline) {
      var text = atob(inline.textContent.trim());
      var bytes = new Uint8Array(text.length);
      for (var i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
      deliver(bytes);
      return;
    }
    var catalog = fetch('lang/' + name + '.mo').then(function (answer) {
      if (!answer.ok) throw new Error(answer.status);
      return answer.arrayBuffer();
    });
    var script = VeldamoPage.scriptGothics[name.replace('_', '-')];
    var font = script && document.fonts ?
        document.fonts.load('16px "' + script[1] + '"', script[2]).catch(function () {}) : null;
    Promise.all([catalog, font]).then(function (got) { deliver(new Uint8Array(got[0])); },
                                      function () { deliver(null); });
  },

  veldamo_page_warn: function (message) {
    console.warn(UTF8ToString(message));
  },

  veldamo_page_language__deps: ['$VeldamoPage'],
  veldamo_page_language: function (tag) {
    var language = UTF8ToString(tag);
    document.documentElement.lang = language;
    var script = VeldamoPage.scriptGothics[language];
    if (script) VeldamoPage.gothic = '"' + script[0] + '", "' + script[1] + '", ' + VeldamoPage.gothic;
  },

  veldamo_page_error__deps: ['$VeldamoPage'],
  veldamo_page_error: function (message) {
    var text = UTF8ToString(message);
    console.error(text);
    var shown = document.createElement('p');
    shown.className = 'v-ended';
    shown.setAttribute('role', 'alert');
    shown.textContent = text;
    var main = document.getElementById('veldamo') || document.body;
    main.textContent = '';
    main.appendChild(shown);
  },

  veldamo_page_quit__deps: ['$VeldamoPage'],
  veldamo_page_quit: function (endedText, againText) {
    VeldamoPage.listeners.forEach(function (l) { l[0].removeEventListener(l[1], l[2], l[3]); });
    VeldamoPage.listeners = [];
    VeldamoPage.pending.forEach(function (entry) {
      cancelAnimationFrame(entry.frame);
      clearTimeout(entry.timer);
    });
    VeldamoPage.pending = [];
    if (VeldamoPage.audio) VeldamoPage.audio.close();
    VeldamoPage.audio = null;
    var form = VeldamoPage.form;
    VeldamoPage.elements = [];
    VeldamoPage.form = null;
    // A tab the page did not open stays open: then the page says the game
    // ended and offers a new one.
    window.close();
    var ended = document.createElement('div');
    ended.className = 'v-ended';
    ended.id = 'ended';
    var words = document.createElement('p');
    words.setAttribute('role', 'status');
    words.textContent = UTF8ToString(endedText);
    var again = document.createElement('button');
    again.type = 'button';
    again.textContent = UTF8ToString(againText);
    again.addEventListener('click', function () { location.reload(); });
    ended.appendChild(words);
    ended.appendChild(again);
    if (form) form.replaceWith(ended); else document.body.appendChild(ended);
    again.focus();
  },
});
