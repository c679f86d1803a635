"""The page as an app in a real headless Chromium, over the DevTools
protocol: installable with its manifest and icons, played offline once
visited, a new build taking the old one's place whole, the game kept across
a reload, a visit elsewhere and a freeze (with the time away on the
stopwatch), damaged kept games ignored, and a phone in both orientations
shown in whole device pixels and won by taps.

    app_test.py SITE_DIR SOURCE_DIR [unittest options]

Each test serves its own copy of the site on a port of its own, so each is
an origin of its own, with its own worker, caches and session.
"""

import base64
import json
import os
import re
import shutil
import sys
import tempfile
import time
import unittest

from chromium import Browser, serve
from game import PROPER, Game
from images import read_bmp, read_png

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../ui/atspi"))
from panda import GREETING, LEVEL_ADVANCED, LEVEL_BEGINNER, solve  # noqa: E402

SITE, SOURCE = (os.path.abspath(a) for a in sys.argv[1:3])
del sys.argv[1:3]

KEY = "veldamo-game"
WIN = re.compile(r"おめでとうございます！\nパンダは元に戻りました\n所要時間\[ (\d+\.\d) 秒\]")
READY = "document.querySelectorAll('.v-part').length == 11"
# Once the worker controls the page and its cache holds the whole site.
# Every file of the site but the worker itself, the catalogs in lang/ too,
# and the site's address alone.
KEPT = sum(len(files) for _, _, files in os.walk(SITE)) - 1 + 1
CACHED = """(async () => {
  if (!navigator.serviceWorker.controller) return false;
  const keys = await caches.keys();
  if (keys.length != 1) return false;
  const cache = await caches.open(keys[0]);
  return (await cache.keys()).length == %d && keys[0];
})()""" % KEPT


def setUpModule():
    global browser
    browser = Browser()


def tearDownModule():
    browser.quit()


def fnv1a(text):
    value = 2166136261
    for byte in text.encode():
        value = ((value ^ byte) * 16777619) & 0xFFFFFFFF
    return f"{value:08x}"


def signed(text):
    """A kept game's text with its check line made anew for its body."""
    body = text[:text.rindex("check ")]
    return body + f"check {fnv1a(body)}\n"


class Site:
    """A copy of the site served on a port of its own, which can be stopped
    and changed."""

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="veldamo-site-")
        shutil.copytree(SITE, self.folder, dirs_exist_ok=True)
        self.server = serve(self.folder)
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/"

    def stop(self):
        if self.server:
            self.server.shutdown()
            self.server.server_close()
            self.server = None

    def close(self):
        self.stop()
        shutil.rmtree(self.folder, ignore_errors=True)


class AppTest(unittest.TestCase):
    def setUp(self):
        self.site = Site()
        self.pages = []

    def tearDown(self):
        for page in self.pages:
            errors = [e for e in page.events if e["method"] == "Runtime.exceptionThrown"]
            browser.close_page(page)
            self.assertEqual(errors, [], "the page threw")
        self.site.close()

    def open(self, url=None, width=520, height=400, scale=1, mobile=False, script=None):
        page = browser.page()
        if not self.pages:
            # A port the system gave an earlier test again: nothing of its
            # worker, caches or session is left.
            page.send("Storage.clearDataForOrigin", origin=self.site.url.rstrip("/"), storageTypes="all")
        self.pages.append(page)
        if script:
            page.send("Page.addScriptToEvaluateOnNewDocument", source=script)
        page.send("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=scale, mobile=mobile)
        if mobile:
            page.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        page.navigate(url or self.site.url)
        page.wait_for(READY)
        return page

    def reload(self, page):
        page.send("Page.reload")
        page.wait_event("Page.loadEventFired")
        page.wait_for(READY)

    def win(self, game, shade_count=3):
        presses = solve(game.shades(), shade_count)
        self.assertIsNotNone(presses)
        for cell, times in enumerate(presses, start=1):
            for _ in range(times):
                game.press(cell)
        status = game.status()
        won = WIN.fullmatch(status)
        self.assertTrue(won, status)
        return float(won.group(1))


class InstallTest(AppTest):
    def test_installable_with_its_manifest(self):
        page = self.open()
        page.wait_for(CACHED)
        self.assertEqual(page.send("Page.getInstallabilityErrors")["installabilityErrors"], [])
        manifest = page.send("Page.getAppManifest")
        self.assertEqual(manifest["errors"], [])
        self.assertTrue(manifest["url"].endswith("/veldamo.webmanifest"))
        data = json.loads(manifest["data"])
        self.assertEqual((data["name"], data["short_name"], data["lang"], data["display"]),
                         ("VELDAMO", "VELDAMO", "ja", "standalone"))
        self.assertEqual((data["start_url"], data["scope"], data["orientation"]), ("./", "./", "any"))
        self.assertEqual((data["theme_color"], data["background_color"]), ("#f0f0f0", "#f0f0f0"))
        self.assertRegex(data["description"], r"パンダ.*panda")
        self.assertEqual(sorted((i["sizes"], i["purpose"]) for i in data["icons"]),
                         [("192x192", "any"), ("192x192", "maskable"), ("512x512", "any"),
                          ("512x512", "maskable")])

    def test_icons_are_the_programs_in_whole_blocks(self):
        page = self.open()
        # The page's own icon: the program's, 32 x 32, as the page encodes it.
        icon_url = page.wait_for(
            "(l => l && l.href.startsWith('data:image/png') && l.href)(document.querySelector('link[rel=icon]'))")
        icon = read_png(base64.b64decode(icon_url.split(",", 1)[1]), alpha=True)
        face = (240, 240, 240, 255)
        for name, size, factor in (("icon-192.png", 192, 6), ("icon-512.png", 512, 16),
                                   ("icon-maskable-192.png", 192, 3), ("icon-maskable-512.png", 512, 9)):
            with self.subTest(icon=name):
                with open(os.path.join(SITE, name), "rb") as f:
                    shown = read_png(f.read(), alpha=True)
                self.assertEqual((len(shown), len(shown[0])), (size, size))
                margin = (size - 32 * factor) // 2
                maskable = "maskable" in name
                expected = [[face] * size for _ in range(size)] if maskable else \
                    [[(0, 0, 0, 0)] * size for _ in range(size)]
                for y in range(32 * factor):
                    for x in range(32 * factor):
                        p = icon[y // factor][x // factor]
                        expected[margin + y][margin + x] = face if maskable and p[3] == 0 else p
                self.assertTrue(shown == expected, f"{name} is not the icon in {factor} x {factor} blocks")
                if maskable:
                    # The whole icon inside the circle a launcher's mask keeps (radius 40%).
                    corner = (32 * factor / 2) * 2 ** 0.5
                    self.assertLessEqual(corner, 0.4 * size)


class OfflineTest(AppTest):
    def test_reload_and_win_with_the_server_stopped(self):
        page = self.open()
        page.wait_for(CACHED)
        self.site.stop()
        page.navigate(self.site.url)
        page.wait_for(READY)
        self.assertEqual(page.evaluate("fetch('nowhere.txt').then(() => 'reached', () => 'offline')"),
                         "offline")
        game = Game(page)
        game.click("Button2")
        time.sleep(0.2)
        self.assertGreater(self.win(game), 0.0)
        # The same from the page's other address.
        page.navigate(self.site.url + "index.html?from=home")
        page.wait_for(READY)


class UpdateTest(AppTest):
    def test_a_new_build_takes_the_old_ones_place_whole(self):
        page = self.open()
        old = page.wait_for(CACHED)
        # A new build: another page, and so another worker naming another cache.
        folder = self.site.folder
        with open(os.path.join(folder, "index.html"), encoding="utf-8") as f:
            html = f.read()
        with open(os.path.join(folder, "index.html"), "w", encoding="utf-8") as f:
            f.write(html.replace("</body>", "<!-- the next build -->\n</body>"))
        with open(os.path.join(folder, "veldamo-worker.js"), encoding="utf-8") as f:
            worker = f.read()
        new = "veldamo-" + fnv1a(html) * 2
        with open(os.path.join(folder, "veldamo-worker.js"), "w", encoding="utf-8") as f:
            f.write(worker.replace(old, new))
        # Published later than the first visit: the server's dates are in
        # whole seconds, and a date no later would answer "not modified".
        later = time.time() + 60
        for name in ("index.html", "veldamo-worker.js"):
            os.utime(os.path.join(folder, name), (later, later))
        # The next visit finds the new worker, which takes over with the new cache only.
        page.navigate(self.site.url)
        page.wait_for(READY)
        try:
            page.wait_for(f"""navigator.serviceWorker.getRegistration()
              .then(r => r.installing || r.waiting || r.update()).then(() => caches.keys())
              .then(k => k.length == 1 && k[0] == '{new}')""")
        except TimeoutError:
            self.fail(page.evaluate("""Promise.all([caches.keys(), navigator.serviceWorker.getRegistration()
              .then(r => [r.installing, r.waiting, r.active].map(w => w && [w.state, w.scriptURL]))])
              .then(JSON.stringify)"""))
        # The visit after: the new page, which plays.
        page.navigate(self.site.url)
        page.wait_for(READY)
        self.assertTrue(page.evaluate("document.body.innerHTML.includes('the next build')"))
        self.assertEqual(page.evaluate(CACHED), new)
        game = Game(page)
        before = game.shades()
        game.press(1)
        self.assertNotEqual(game.shades(), before)


# Counts the kept games the page writes into its session.
COUNT_KEEPS = """
window.veldamoKeeps = 0;
(function () {
  const set = Storage.prototype.setItem;
  Storage.prototype.setItem = function (key) {
    if (key === 'veldamo-game') window.veldamoKeeps += 1;
    return set.apply(this, arguments);
  };
})();
"""


# The page's clock stands still while the page is frozen, as a device's
# monotonic clock does while it sleeps; the wall clock runs on.
SLEEPING_CLOCK = """
(function () {
  const now = performance.now.bind(performance);
  let lost = 0, frozen = 0;
  performance.now = () => now() - lost;
  document.addEventListener('freeze', () => { frozen = now(); });
  document.addEventListener('resume', () => { lost += now() - frozen; });
})();
"""


class KeptGameTest(AppTest):
    def start(self, page):
        game = Game(page)
        game.click("Button2")
        started = time.monotonic()
        game.press(1)
        game.press(6)
        return game, started, (game.shades(), game.level(), game.status())

    def test_kept_across_a_reload_and_a_visit_elsewhere(self):
        page = self.open()
        game, started, shown = self.start(page)
        self.reload(page)
        self.assertEqual((game.shades(), game.level(), game.status()), shown)
        # Away for two seconds, then back in the same tab: the stopwatch ran on.
        page.navigate("about:blank")
        time.sleep(2)
        page.navigate(self.site.url)
        page.wait_for(READY)
        self.assertEqual((game.shades(), game.level(), game.status()), shown)
        seconds = self.win(game)
        self.assertAlmostEqual(seconds, time.monotonic() - started, delta=0.8)
        self.assertGreater(seconds, 2.0)
        # Nothing is left in the session while the page is shown.
        self.assertIsNone(page.evaluate(f"sessionStorage.getItem('{KEY}')"))

    def test_kept_across_a_freeze(self):
        page = self.open(script=COUNT_KEEPS + SLEEPING_CLOCK)
        game, started, shown = self.start(page)
        page.send("Page.setWebLifecycleState", state="frozen")
        time.sleep(2)
        page.send("Page.setWebLifecycleState", state="active")
        self.assertGreaterEqual(page.evaluate("veldamoKeeps"), 1, "nothing kept on freezing")
        self.assertEqual((game.shades(), game.level(), game.status()), shown)
        seconds = self.win(game)
        self.assertAlmostEqual(seconds, time.monotonic() - started, delta=0.8)
        self.assertGreater(seconds, 2.0)

    def test_damaged_kept_games_start_afresh(self):
        # A real kept game, as the page writes it when it is left.
        page = self.open()
        self.start(page)
        page.evaluate("window.dispatchEvent(new PageTransitionEvent('pagehide'))")
        kept = page.evaluate(f"sessionStorage.getItem('{KEY}')")
        self.assertTrue(kept.startswith("VELDAMO kept game 1\nlevel 1\n"), kept)
        shades = re.search(r"shades (\d+)", kept).group(1)
        edited = "2" if shades[0] != "2" else "0"
        cases = [
            ("whole", kept, LEVEL_ADVANCED),
            ("truncated", kept[:len(kept) // 2], LEVEL_BEGINNER),
            ("wrong version", signed(kept.replace("game 1", "game 2")), LEVEL_BEGINNER),
            ("edited by hand", kept.replace("shades " + shades, "shades " + edited + shades[1:]), LEVEL_BEGINNER),
            ("edited and signed, a silver part at beginner level",
             signed(kept.replace("level 1", "level 0")), LEVEL_BEGINNER),
            ("no kept game at all", '{"level": 1}', LEVEL_BEGINNER),
        ]
        for name, text, level in cases:
            with self.subTest(name):
                page = self.open(script=f"sessionStorage.setItem('{KEY}', {json.dumps(text)});")
                game = Game(page)
                self.assertEqual(game.level(), level)
                if level == LEVEL_BEGINNER:
                    self.assertEqual(game.status(), GREETING)
                    self.assertEqual(game.shades(), PROPER)
                self.assertFalse(page.evaluate("!!document.querySelector('[role=alert], .v-ended')"))
                self.assertIsNone(page.evaluate(f"sessionStorage.getItem('{KEY}')"))


class PhoneTest(AppTest):
    def picture_blocks(self, page, ratio):
        """The picture as the screen shows it, and the device pixels per
        picture pixel."""
        x, y, width = page.evaluate("""(() => {
          const r = document.querySelector('#Image1 canvas').getBoundingClientRect();
          return [r.left, r.top, r.width]; })()""")
        blocks = round(width * ratio / 200)
        self.assertAlmostEqual(width * ratio, 200 * blocks, places=3)
        shot = page.send("Page.captureScreenshot", format="png", clip={
            "x": x, "y": y, "width": width, "height": width * 1.5, "scale": 1})["data"]
        return read_png(base64.b64decode(shot)), blocks

    def test_whole_device_pixels_centred_in_both_orientations(self):
        picture = [row[:200] for row in read_bmp(os.path.join(SOURCE, "resources/panda.bmp"))]
        # 360 pixels wide at 3 device pixels each: 1080, twice the form's 462
        # and more; on its side the form fits at 3.
        for width, height, expected in ((360, 780, 2), (780, 360, 3)):
            with self.subTest(f"{width} x {height}"):
                page = self.open(width=width, height=height, scale=3, mobile=True)
                page.wait_for("document.fonts.ready.then(() => new Promise(requestAnimationFrame)).then(() => true)")
                shown, blocks = self.picture_blocks(page, 3)
                self.assertEqual(blocks, expected)
                scaled = [[p for p in row for _ in range(blocks)] for row in picture for _ in range(blocks)]
                self.assertEqual((len(shown), len(shown[0])), (len(scaled), len(scaled[0])))
                wrong = sum(1 for a, b in zip(shown, scaled) for p, q in zip(a, b) if p != q)
                self.assertEqual(wrong, 0, "picture pixels that are no exact block")
                left, right, room, scroll = page.evaluate("""(() => {
                  const r = document.getElementById('Form1').getBoundingClientRect();
                  return [r.left, r.right, document.documentElement.clientWidth,
                          document.documentElement.scrollWidth]; })()""")
                self.assertLessEqual(scroll, room, "the page scrolls sideways")
                self.assertAlmostEqual(left, room - right, delta=1 / 3 + 1e-6)
                self.assertAlmostEqual(right - left, 462 * blocks / 3, places=3)
                # No waiting, zooming, selecting or menus for taps.
                self.assertEqual(page.evaluate("""[getComputedStyle(document.documentElement).touchAction,
                  getComputedStyle(document.querySelector('#Image1 canvas')).touchAction,
                  getComputedStyle(document.getElementById('Form1')).userSelect]"""),
                                 ["manipulation", "none", "none"])
                self.assertTrue(page.evaluate("""(() => {
                  const e = new MouseEvent('contextmenu', {bubbles: true, cancelable: true});
                  return !document.getElementById('Button1').dispatchEvent(e); })()"""))
                # Each button is a finger's target: 44 CSS pixels or more across and up.
                for button in ("Button1", "Button2", "Button3"):
                    reached = page.evaluate(f"""(() => {{
                      const b = document.getElementById('{button}');
                      const r = b.getBoundingClientRect();
                      const hits = (x, y) => b.contains(document.elementFromPoint(x, y));
                      let top = r.top, bottom = r.bottom;
                      while (hits(r.left + r.width / 2, top - 0.5)) top -= 0.5;
                      while (hits(r.left + r.width / 2, bottom + 0.5)) bottom += 0.5;
                      return [r.width, bottom - top, hits(r.left + 1, r.top + 1), hits(r.right - 1, r.bottom - 1)];
                    }})()""")
                    self.assertGreaterEqual(reached[0], 44, button)
                    self.assertGreaterEqual(reached[1], 44 - 1, button)
                    self.assertTrue(reached[2] and reached[3], button)

    def test_game_won_by_taps(self):
        page = self.open(width=360, height=780, scale=3, mobile=True)
        game = Game(page, touch=True)
        before = game.shades()
        game.press(3)
        self.assertNotEqual(game.shades(), before, "one tap, one press")
        game.press(3)
        self.assertEqual(game.shades(), before)
        game.click("Button2")
        self.assertEqual(game.level(), LEVEL_ADVANCED)
        time.sleep(0.2)
        self.assertGreater(self.win(game), 0.0)


if __name__ == "__main__":
    unittest.main(verbosity=2)
