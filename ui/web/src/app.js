// The page as an app. The game in progress is kept in the tab's session
// storage whenever the page is hidden, frozen or left, and taken up again
// when the page comes back after a reload or a discard; nothing leaves the
// tab. On a screen narrower than the form, the form is shown at the largest
// whole number of device pixels per picture pixel that fits, and each button
// reaches far enough to be a finger's target. The worker that keeps the site
// for offline play is registered once the first frame has been drawn.
mergeInto(LibraryManager.library, {
  $VeldamoApp__deps: ['$VeldamoPage'],
  $VeldamoApp: {
    key: 'veldamo-game',
    target: 44,  // CSS pixels, the least a button reaches on each axis
    // A browser may refuse storage (a setting, a private mode): nothing is
    // kept then.
    storage: function () {
      try { return window.sessionStorage; } catch (e) { return null; }
    },
    keep: function () {
      var store = VeldamoApp.storage();
      var text = UTF8ToString(_veldamo_web_keep(Date.now()));
      try { if (store && text) store.setItem(VeldamoApp.key, text); } catch (e) {}
    },
    // Takes the kept game up and out of the session: in a new page (after
    // a reload or a discard), or `back` in view in the same page, where the
    // stopwatch is set again for the time away. Nothing kept outlives the
    // page in view (after quitting, say).
    goOn: function (back) {
      var store = VeldamoApp.storage();
      var text = null;
      try {
        text = store && store.getItem(VeldamoApp.key);
        if (store) store.removeItem(VeldamoApp.key);
      } catch (e) {}
      if (typeof text !== 'string' || text.length > 4096) return;
      var size = lengthBytesUTF8(text) + 1;
      stringToUTF8(text, _veldamo_web_kept_room(size), size);
      _veldamo_web_go_on(Date.now(), back ? 1 : 0);
    },
    back: function () { VeldamoApp.goOn(true); },
    fit: function () {
      var form = VeldamoPage.form;
      if (!form) return;
      var main = form.parentNode;
      var ratio = window.devicePixelRatio || 1;
      var room = document.documentElement.clientWidth;
      var width = form.offsetWidth;
      var height = form.offsetHeight;
      var scale = 1;
      if (room < width) {
        var blocks = Math.max(1, Math.floor(room * ratio / width));
        scale = blocks / ratio;
        // Whole device pixels from the page's edge to the form's.
        var left = Math.floor((room * ratio - width * blocks) / 2) / ratio;
        var top = Math.round(4 * ratio) / ratio;
        main.classList.add('v-fit');
        main.style.height = (2 * top + height * scale) + 'px';
        form.style.left = left + 'px';
        form.style.top = top + 'px';
        form.style.transform = 'scale(' + scale + ')';
      } else if (main.classList.contains('v-fit')) {
        main.classList.remove('v-fit');
        main.style.height = form.style.left = form.style.top = form.style.transform = '';
      }
      VeldamoApp.reach(form, width, height, scale);
    },
    // Each button's target grows to the least a finger needs at this scale,
    // centred on the button, inside the form.
    reach: function (form, width, height, scale) {
      var least = VeldamoApp.target / scale;
      var grow = function (start, size, room) {
        var more = Math.max(0, least - size);
        var before = Math.min(start, Math.max(more / 2, more - (room - start - size)));
        return [before, Math.min(room - start - size, more - before)];
      };
      form.querySelectorAll('.v-button').forEach(function (b) {
        var x = grow(b.offsetLeft, b.offsetWidth, width);
        var y = grow(b.offsetTop, b.offsetHeight, height);
        // The target is placed from inside the button's border.
        var right = b.offsetWidth - b.clientWidth - b.clientLeft;
        var bottom = b.offsetHeight - b.clientHeight - b.clientTop;
        b.style.setProperty('--v-reach', -(y[0] + b.clientTop) + 'px ' + -(x[1] + right) + 'px ' +
                            -(y[1] + bottom) + 'px ' + -(x[0] + b.clientLeft) + 'px');
      });
    },
    register: function () {
      // The site names its manifest; the single page, which plays from
      // disk, has neither manifest nor worker.
      if (!('serviceWorker' in navigator) || !/^https?:$/.test(location.protocol) ||
          !document.querySelector('link[rel="manifest"]')) return;
      navigator.serviceWorker.register('veldamo-worker.js').catch(function () {});
    },
  },

  veldamo_page_app_start__deps: ['$VeldamoApp', '$VeldamoPage'],
  veldamo_page_app_start: function () {
    VeldamoApp.fit();
    VeldamoApp.goOn(false);
    var listen = VeldamoPage.listen;
    listen(window, 'resize', VeldamoApp.fit);
    listen(document, 'visibilitychange', function () {
      if (document.visibilityState === 'hidden') VeldamoApp.keep(); else VeldamoApp.back();
    });
    listen(window, 'pagehide', VeldamoApp.keep);
    listen(document, 'freeze', VeldamoApp.keep);
    listen(document, 'resume', VeldamoApp.back);
    listen(window, 'pageshow', function (e) { if (e.persisted) VeldamoApp.back(); });
    // Long presses and selections over the form bring no menu.
    listen(VeldamoPage.form, 'contextmenu', function (e) { e.preventDefault(); });
    VeldamoPage.afterFrame(0, VeldamoApp.register);
  },
});
