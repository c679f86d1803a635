"""The browser build in Debian's Firefox ESR, headless, driven over WebDriver
BiDi: the form and the picture pixel for pixel, the accelerators with Alt
and Alt+Shift taken before Firefox's own menu keys, the three mouse buttons
on the picture, a beginner game won by presses, an advanced game kept across
a reload, quitting, and the single page from disk.

    firefox_test.py SITE_DIR SINGLE_PAGE SOURCE_DIR [unittest options]

Exits 77 (skipped) when Firefox is not installed.
"""

import base64
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

import websocket

from catalogs import Catalog, shown
from chromium import serve, wait_for
from form_layout import RECTS, departures
from images import read_bmp

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../ui/atspi"))
from panda import PART_NAMES, PROPER, SHADE_NAMES, solve  # noqa: E402

SITE, SINGLE, SOURCE = (os.path.abspath(a) for a in sys.argv[1:4])
del sys.argv[1:4]
FIREFOX = os.environ.get("VELDAMO_FIREFOX", "/usr/bin/firefox-esr")
ALT, SHIFT = "\uE00A", "\uE008"  # WebDriver's key values


class Firefox:
    """Firefox with a fresh profile, and one browsing context of it."""

    def __init__(self, languages="ja"):
        """`languages` are the browser's, which the page's language follows
        unless the address asks for another."""
        self.profile = tempfile.mkdtemp(prefix="veldamo-firefox-")
        with open(os.path.join(self.profile, "user.js"), "w") as f:
            f.write(f'user_pref("intl.accept_languages", "{languages}");\n')
            # No network of its own: no updates, experiments or reports.
            for pref in ("app.update.enabled", "app.normandy.enabled", "datareporting.policy.dataSubmissionEnabled",
                         "toolkit.telemetry.enabled", "browser.shell.checkDefaultBrowser"):
                f.write(f'user_pref("{pref}", false);\n')
        self.process = subprocess.Popen(
            [FIREFOX, "--headless", "--no-remote", "--profile", self.profile,
             "--remote-debugging-port=0", "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        address = None
        deadline = time.monotonic() + 60
        while address is None and time.monotonic() < deadline:
            line = self.process.stderr.readline()
            if not line:
                break
            found = re.search(r"WebDriver BiDi listening on (ws://\S+)", line)
            address = found and found.group(1)
        if address is None:
            self.quit()
            raise RuntimeError("Firefox did not offer WebDriver BiDi")
        # Firefox goes on writing to its standard error: keep it drained.
        self.drain = subprocess.Popen(["cat"], stdin=self.process.stderr, stdout=subprocess.DEVNULL)
        self.ws = websocket.create_connection(address + "/session", timeout=60, suppress_origin=True)
        self.next_id = 0
        self.send("session.new", capabilities={})
        self.context = self.send("browsingContext.getTree")["contexts"][0]["context"]

    def send(self, method, **params):
        self.next_id += 1
        self.ws.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.ws.recv())
            if message.get("id") == self.next_id:
                if message.get("type") == "error":
                    raise RuntimeError(f"{method}: {message.get('error')}: {message.get('message')}")
                return message["result"]

    def navigate(self, url):
        self.send("browsingContext.setViewport", context=self.context, viewport={"width": 520, "height": 400})
        self.send("browsingContext.navigate", context=self.context, url=url, wait="complete")

    def evaluate(self, expression):
        """A JSON-able value of the expression in the page (promises awaited)."""
        result = self.send("script.evaluate", expression=f"(async () => JSON.stringify(await ({expression})))()",
                           target={"context": self.context}, awaitPromise=True)
        if result["type"] == "exception":
            raise RuntimeError(f"{expression}: {result['exceptionDetails']['text']}")
        value = result["result"].get("value")
        return None if value is None else json.loads(value)

    def wait_for(self, expression, timeout=20):
        return wait_for(self.evaluate, expression, timeout)

    def keys(self, *values):
        """The keys pressed in order, then released in reverse: a chord."""
        actions = [{"type": "keyDown", "value": v} for v in values]
        actions += [{"type": "keyUp", "value": v} for v in reversed(values)]
        self.send("input.performActions", context=self.context,
                  actions=[{"type": "key", "id": "keyboard", "actions": actions}])

    def press(self, x, y, button=0):
        self.send("input.performActions", context=self.context, actions=[{
            "type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
            "actions": [{"type": "pointerMove", "x": int(x), "y": int(y), "origin": "viewport"},
                        {"type": "pointerDown", "button": button},
                        {"type": "pointerUp", "button": button}]}])
        self.send("input.releaseActions", context=self.context)

    def quit(self):
        if self.process.poll() is None:
            try:
                self.send("session.end")
            except Exception:
                pass
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)


def setUpModule():
    global firefox, server, site_url
    server = serve(SITE)
    site_url = f"http://127.0.0.1:{server.server_address[1]}/index.html"
    firefox = Firefox()


def tearDownModule():
    firefox.quit()
    firefox.drain.wait()
    server.shutdown()


class FirefoxTest(unittest.TestCase):
    url = None

    def setUp(self):
        # The tests share one tab, whose session would hand the game the
        # last test left to the next one: it goes once the page has kept it.
        firefox.evaluate("""(() => {
          const forget = () => { try { sessionStorage.clear(); } catch (e) {} };
          addEventListener('pagehide', forget);
          document.addEventListener('visibilitychange', forget);
          return true; })()""")
        firefox.navigate(self.url or site_url)
        firefox.wait_for("document.querySelectorAll('.v-part').length == 11")

    def shades(self):
        names = firefox.evaluate("[...document.querySelectorAll('.v-part')].map(p => p.textContent)")
        self.assertEqual([n.split(" ")[0] for n in names], PART_NAMES)
        return [SHADE_NAMES.index(n.split(" ")[1]) for n in names]

    def part_points(self):
        return {cell: (x, y) for cell, x, y in firefox.evaluate("""(() => {
          const r = document.querySelector('#Image1 canvas').getBoundingClientRect();
          return [...document.querySelectorAll('.v-part')].map(p =>
            [Number(p.dataset.cell), r.left + p.offsetLeft + 0.5, r.top + p.offsetTop + 0.5]); })()""")}

    def level(self):
        return firefox.evaluate("document.getElementById('Label1').innerText")

    def win_beginner_game(self):
        firefox.keys(ALT, "a")
        firefox.wait_for("document.getElementById('Label2').innerText.startsWith('このパンダを')")
        time.sleep(0.2)  # a player's pause: the stopwatch then shows a time above 0.0
        presses = solve(self.shades(), 2)
        points = self.part_points()
        for cell, times in enumerate(presses, start=1):
            for _ in range(times):
                firefox.press(*points[cell])
        self.assertEqual(self.shades(), PROPER)
        return firefox.wait_for("(t => t.startsWith('おめでとう') && t)(document.getElementById('Label2').innerText)")


class PageTest(FirefoxTest):
    def test_picture_pixel_for_pixel(self):
        data = firefox.evaluate("""(() => {
          const c = document.querySelector('#Image1 canvas');
          const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
          let s = ''; for (let i = 0; i < d.length; i += 4) s += String.fromCharCode(d[i], d[i + 1], d[i + 2]);
          return btoa(s); })()""")
        rgb = base64.b64decode(data)
        picture = read_bmp(os.path.join(SOURCE, "resources/panda.bmp"))
        shown = [[tuple(rgb[(y * 200 + x) * 3:(y * 200 + x) * 3 + 3]) for x in range(200)] for y in range(300)]
        self.assertTrue(shown == [row[:200] for row in picture], "the canvas differs from the picture")

    def test_controls_where_the_layout_puts_them(self):
        self.assertEqual(departures(firefox.evaluate(RECTS), SOURCE), [])

    def test_alt_and_alt_shift_letters(self):
        firefox.keys(ALT, "b")
        firefox.wait_for("document.getElementById('Label1').innerText == '難易度：上級'")
        firefox.keys(ALT, SHIFT, "A")
        firefox.wait_for("document.getElementById('Label1').innerText == '難易度：初級'")
        firefox.keys(ALT, SHIFT, "B")
        firefox.wait_for("document.getElementById('Label1').innerText == '難易度：上級'")

    def test_each_mouse_button_presses(self):
        point = self.part_points()[1]
        for button in (0, 1, 2):
            before = self.shades()
            firefox.press(*point, button=button)
            self.assertNotEqual(self.shades(), before, f"button {button}")

    def test_beginner_game_won_by_presses(self):
        won = self.win_beginner_game()
        seconds = float(re.search(r"([\d.]+) 秒", won).group(1))
        self.assertGreater(seconds, 0.0)

    def test_alt_x_ends_the_game(self):
        firefox.keys(ALT, "x")
        firefox.wait_for("!!document.getElementById('ended')")
        self.assertFalse(firefox.evaluate("!!document.getElementById('Form1')"))


class KeptGameTest(FirefoxTest):
    def shown(self):
        return self.shades(), self.level(), firefox.evaluate("document.getElementById('Label2').innerText")

    def test_game_kept_across_a_reload(self):
        firefox.keys(ALT, "b")
        firefox.wait_for("document.getElementById('Label1').innerText == '難易度：上級'")
        started = time.monotonic()
        firefox.press(*self.part_points()[1])
        shown = self.shown()
        time.sleep(1)
        firefox.send("browsingContext.reload", context=firefox.context, wait="complete")
        firefox.wait_for("document.querySelectorAll('.v-part').length == 11")
        self.assertEqual(self.shown(), shown)
        points = self.part_points()
        for cell, times in enumerate(solve(self.shades(), 3), start=1):
            for _ in range(times):
                firefox.press(*points[cell])
        won = firefox.wait_for("(t => t.startsWith('おめでとう') && t)(document.getElementById('Label2').innerText)")
        seconds = float(re.search(r"([\d.]+) 秒", won).group(1))
        self.assertAlmostEqual(seconds, time.monotonic() - started, delta=0.8)
        self.assertGreater(seconds, 1.0)


class SingleFileTest(FirefoxTest):
    url = "file://" + SINGLE

    def test_plays_from_disk(self):
        self.assertEqual(firefox.evaluate("location.protocol"), "file:")
        self.assertTrue(self.win_beginner_game().startswith("おめでとうございます！"))


class LanguageTest(unittest.TestCase):
    """The page in the browser's language, and in the address's."""

    @classmethod
    def setUpClass(cls):
        cls.german = Firefox(languages="de-DE, de")

    @classmethod
    def tearDownClass(cls):
        cls.german.quit()
        cls.german.drain.wait()

    def shows(self, url, language):
        self.german.navigate(url)
        self.german.wait_for("document.querySelectorAll('.v-part').length == 11")
        catalog = Catalog(SOURCE, language)
        self.assertEqual(self.german.evaluate("document.documentElement.lang"), language.replace("_", "-"))
        self.assertEqual(self.german.evaluate("document.getElementById('Button1').innerText"),
                         shown(catalog.tr("初級開始(&A)")))
        self.assertEqual(self.german.evaluate("document.getElementById('Label1').innerText"),
                         catalog.tr("難易度：初級"))

    def test_browser_language_then_the_address(self):
        self.shows(site_url, "de")
        self.shows(site_url + "?lang=ko", "ko")
        self.shows("file://" + SINGLE + "?lang=pt-BR", "pt_BR")


if __name__ == "__main__":
    if not os.access(FIREFOX, os.X_OK):
        print(f"SKIP: no Firefox at {FIREFOX}")
        sys.exit(77)
    unittest.main(verbosity=2)
