"""The browser build in a real headless Chromium, pressed and read over the
DevTools protocol: the layout, the picture, games won with the mouse, the
keys, the alert, quitting, the 2x picture, the accessibility tree, and the
single page from disk.

    page_test.py SITE_DIR SINGLE_PAGE SOURCE_DIR [unittest options]
"""

import base64
import os
import re
import shutil
import sys
import tempfile
import time
import unittest

from chromium import Browser, serve
from game import ALL_BLACK, PARTS, PROPER, Game
from form_layout import RECTS, departures
from images import read_bmp, read_png

SITE, SINGLE, SOURCE = (os.path.abspath(a) for a in sys.argv[1:4])
del sys.argv[1:4]

# Counts the tones the page starts: each alert is one oscillator started.
COUNT_TONES = """
window.veldamoTones = 0;
(function () {
  const make = AudioContext.prototype.createOscillator;
  AudioContext.prototype.createOscillator = function () {
    const tone = make.call(this);
    const start = tone.start;
    tone.start = function () { window.veldamoTones += 1; return start.apply(this, arguments); };
    return tone;
  };
  document.addEventListener('contextmenu', e => { window.veldamoMenuRefused = e.defaultPrevented; });
})();
"""


def setUpModule():
    global browser, server, site_url
    server = serve(SITE)
    site_url = f"http://127.0.0.1:{server.server_address[1]}/index.html"
    browser = Browser()


def tearDownModule():
    browser.quit()
    server.shutdown()


def open_page(url, width=520, height=400, scale=1):
    page = browser.page()
    page.send("Page.addScriptToEvaluateOnNewDocument", source=COUNT_TONES)
    page.size(width, height, scale)
    page.navigate(url)
    page.wait_for("document.querySelectorAll('.v-part').length == 11")
    return page


class PageTest(unittest.TestCase):
    """One page of the site for each test."""

    url = None

    def setUp(self):
        self.page = open_page(self.url or site_url)
        self.game = Game(self.page)

    def tearDown(self):
        errors = [e for e in self.page.events if e["method"] == "Runtime.exceptionThrown"]
        browser.close_page(self.page)
        self.assertEqual(errors, [], "the page threw")

    def win_advanced_game(self):
        neighbours = self.game.learn_neighbours()
        self.game.click("Button2")
        self.assertEqual(self.game.level(), "難易度：上級")
        self.assertEqual(self.game.status(), "このパンダを\n元に戻してください")
        time.sleep(0.2)  # a time above 0.0 s
        self.game.play_to(PROPER, neighbours, 3)
        return self.game.status()


class LayoutTest(PageTest):
    def test_controls_at_the_layout_positions(self):
        self.assertEqual(departures(self.page.evaluate(RECTS), SOURCE), [])

    def test_texts_title_and_lines(self):
        self.assertEqual(self.page.evaluate("document.title"), "VELDAMO ver0.1")
        buttons = self.page.evaluate(
            "[...document.querySelectorAll('button.v-button')].map(b => [b.id, b.textContent,"
            " b.querySelector('u').textContent])")
        self.assertEqual(buttons, [["Button1", "初級開始(A)", "A"], ["Button2", "上級開始(B)", "B"],
                                   ["Button3", "やめる(X)", "X"]])
        self.assertEqual(self.game.level(), "難易度：初級")
        self.assertEqual(self.game.status().split("\n"),
                         ["陰極まれば陽に転じ", " 陽極まれば陰に転ず", "  陰陽和して大極に至る"])
        for label, pitch in (("Label2", 16), ("Label3", 15)):
            tops = self.page.evaluate(
                f"[...document.querySelectorAll('#{label} .v-line')].map(l => l.offsetTop)")
            self.assertEqual(tops, [0, pitch, 2 * pitch], label)
            self.assertEqual(self.page.evaluate(f"document.getElementById('{label}').offsetHeight"),
                             3 * pitch)
        style = self.page.evaluate(
            "(() => { const s = getComputedStyle(document.getElementById('Label3'));"
            " return [s.fontStyle, s.color, s.fontSize]; })()")
        self.assertEqual(style, ["italic", "rgb(0, 0, 255)", "15px"])

    def test_cursor_and_icon_from_the_resources(self):
        # Both are encoded once the first frame is drawn.
        cursor = self.page.wait_for(
            "(c => c.startsWith('url') && c)(getComputedStyle(document.querySelector('#Image1 canvas')).cursor)")
        self.assertRegex(cursor, r'^url\("data:image/png;base64,[^"]+"\) 0 0, default$')
        icon = self.page.wait_for("(l => l && l.href)(document.querySelector('link[rel=icon]'))")
        self.assertTrue(icon.startswith("data:image/png;base64,"))
        self.assertEqual(self.page.evaluate("getComputedStyle(document.body).cursor"), "auto")


# Each of the window's texts drawn at its own size in the page's gothic and
# in the system's IPAGothic: the texts whose pixels differ.
TEXTS_DRAWN_APART = """(async () => {
  await document.fonts.load('12px "VELDAMO Gothic"', '初');
  const texts = [...document.querySelectorAll('.v-line > span, .v-button, .v-caption, .v-ended')]
    .filter(e => e.textContent.trim())
    .map(e => [e.textContent, getComputedStyle(e).fontSize]);
  const draw = (family, text, size) => {
    const c = document.createElement('canvas');
    c.width = 480;
    c.height = 40;
    const g = c.getContext('2d');
    g.font = size + ' ' + family;
    g.fillText(text, 0, 30);
    return Array.from(g.getImageData(0, 0, c.width, c.height).data).join();
  };
  return [texts.length, texts.filter(([t, size]) =>
    draw('"VELDAMO Gothic"', t, size) !== draw('"IPAGothic"', t, size)).map(([t]) => t)];
})()"""


class FontTest(PageTest):
    def test_own_gothic_draws_as_ipagothic(self):
        count, apart = self.page.evaluate(TEXTS_DRAWN_APART)
        self.assertGreaterEqual(count, 7)
        self.assertEqual(apart, [])
        self.game.click("Button3")  # the page's own words once the game ends
        self.page.wait_for("!!document.getElementById('ended')")
        count, apart = self.page.evaluate(TEXTS_DRAWN_APART)
        self.assertEqual(count, 1)
        self.assertEqual(apart, [])


class WithoutGothicTest(unittest.TestCase):
    """A browser whose system has no gothic (its fonts DejaVu alone) loads
    the page's own and shows the form as the others do, pixel for pixel,
    its labels sized alike."""

    def form_shot(self, a_browser, wait_font):
        page = a_browser.page()
        page.size(520, 400)
        page.navigate(site_url)
        page.wait_for("document.querySelectorAll('.v-part').length == 11")
        if wait_font:
            page.wait_for("[...document.fonts].some(f => f.status == 'loaded')")
        page.evaluate("document.fonts.ready.then(() => new Promise(requestAnimationFrame))")
        left, top, width, height = page.evaluate("""(() => {
          const r = document.getElementById('Form1').getBoundingClientRect();
          return [r.left, r.top, r.width, r.height]; })()""")
        shot = page.send("Page.captureScreenshot", format="png", clip={
            "x": left, "y": top, "width": width, "height": height, "scale": 1})["data"]
        loaded = page.evaluate("performance.getEntriesByType('resource').map(r => r.name.split('/').pop())")
        rects = page.evaluate(RECTS)
        a_browser.close_page(page)
        return shot, loaded, rects

    def test_own_gothic_loaded_and_form_alike(self):
        work = tempfile.mkdtemp(prefix="veldamo-fonts-")
        try:
            config = os.path.join(work, "fonts.conf")
            with open(config, "w") as f:
                # The system's rendering rules, DejaVu's folder alone.
                f.write('<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "fonts.dtd"><fontconfig>'
                        "<include>/etc/fonts/conf.d</include>"
                        "<dir>/usr/share/fonts/truetype/dejavu</dir>"
                        f"<cachedir>{work}/cache</cachedir></fontconfig>")
            bare = Browser(env=dict(os.environ, FONTCONFIG_FILE=config))
            try:
                without, loaded, bare_rects = self.form_shot(bare, True)
            finally:
                bare.quit()
        finally:
            shutil.rmtree(work, ignore_errors=True)
        self.assertIn("veldamo-gothic.woff2", loaded)
        with_gothic, loaded, rects = self.form_shot(browser, False)
        self.assertNotIn("veldamo-gothic.woff2", loaded)
        # The labels measured again in the late font: sized alike too.
        self.assertEqual(bare_rects, rects)
        self.assertTrue(read_png(base64.b64decode(without)) == read_png(base64.b64decode(with_gothic)),
                        "the form differs without the system's gothic")


class PhoneTest(PageTest):
    def test_page_fits_a_narrow_screen(self):
        self.page.send("Emulation.setDeviceMetricsOverride", width=360, height=640,
                       deviceScaleFactor=2, mobile=True)
        self.page.navigate(site_url)
        self.page.wait_for("document.querySelectorAll('.v-part').length == 11")
        width, right, scale = self.page.evaluate("""[document.documentElement.clientWidth,
          document.getElementById('Form1').getBoundingClientRect().right,
          visualViewport.scale]""")
        self.assertLessEqual(right, width)
        self.assertAlmostEqual(width * scale, 360, delta=1)


class PictureTest(PageTest):
    def assertSamePixels(self, shown, expected):
        """Rows of pixels alike; else how many differ and the first (a diff
        of the whole picture would take minutes)."""
        self.assertEqual((len(shown), len(shown[0])), (len(expected), len(expected[0])))
        wrong = [(x, y, shown[y][x], expected[y][x]) for y in range(len(expected))
                 for x in range(len(expected[0])) if shown[y][x] != expected[y][x]]
        if wrong:
            self.fail(f"{len(wrong)} pixels differ; the first (x, y, shown, expected): {wrong[0]}")

    def expected(self):
        return [row[:200] for row in read_bmp(os.path.join(SOURCE, "resources/panda.bmp"))]

    def test_canvas_holds_the_picture_pixel_for_pixel(self):
        pixels = self.page.evaluate("""Array.from(document.querySelector('#Image1 canvas')
          .getContext('2d').getImageData(0, 0, 200, 300).data)""")
        shown = [[tuple(pixels[(y * 200 + x) * 4: (y * 200 + x) * 4 + 3]) for x in range(200)]
                 for y in range(300)]
        self.assertSamePixels(shown, self.expected())

    def screen_picture(self, scale):
        x, y = self.page.evaluate("""(() => {
          const r = document.querySelector('#Image1 canvas').getBoundingClientRect();
          return [r.left, r.top]; })()""")
        screen = read_png(self.page.screenshot())
        return [[screen[int(y * scale) + j][int(x * scale) + i] for i in range(200 * scale)]
                for j in range(300 * scale)]

    def test_screen_shows_the_picture(self):
        self.assertSamePixels(self.screen_picture(1), self.expected())

    def test_each_pixel_a_2x2_block_at_twice_the_density(self):
        self.page.size(520, 400, 2)
        self.page.wait_for("devicePixelRatio == 2")
        time.sleep(0.3)
        expected = [[pixel for pixel in row for _ in (0, 1)] for row in self.expected() for _ in (0, 1)]
        self.assertSamePixels(self.screen_picture(2), expected)

    def test_never_blurred_at_a_fractional_density(self):
        self.page.size(520, 400, 1.5)
        self.page.wait_for("devicePixelRatio == 1.5")
        time.sleep(0.3)
        x, y = self.page.evaluate("""(() => {
          const r = document.querySelector('#Image1 canvas').getBoundingClientRect();
          return [r.left, r.top]; })()""")
        screen = read_png(self.page.screenshot())
        # Inside the canvas's edges every screen pixel is one of the picture's
        # colours: nearest neighbour, no blend of two.
        shown = {screen[j][i] for j in range(int(y * 1.5) + 1, int((y + 300) * 1.5) - 1)
                 for i in range(int(x * 1.5) + 1, int((x + 200) * 1.5) - 1)}
        colours = {pixel for row in self.expected() for pixel in row}
        blended = shown - colours
        if blended:
            self.fail(f"{len(blended)} colours not in the picture, such as {sorted(blended)[:3]}")


class PlayTest(PageTest):
    def test_advanced_game_won_by_mouse_presses(self):
        status = self.win_advanced_game()
        won = re.fullmatch(r"おめでとうございます！\nパンダは元に戻りました\n所要時間\[ (\d+\.\d) 秒\]",
                           status)
        self.assertTrue(won, status)
        self.assertGreater(float(won.group(1)), 0.0)

    def test_one_tone_per_remark_and_win_none_per_warning(self):
        neighbours = self.game.learn_neighbours()
        self.assertEqual(self.page.evaluate("veldamoTones"), 0)
        self.game.click("Button2")
        self.game.play_to(ALL_BLACK, neighbours, 3)
        self.assertEqual(self.game.status(), "これじゃ、ただのクマだよ")
        tones = self.page.evaluate("veldamoTones")
        self.assertEqual(tones, 1)
        # Away from all black: a warning, silent.
        self.game.press(1)
        self.assertEqual(self.game.status().split("\n")[0], "陰陽の気が乱れている")
        self.assertEqual(self.page.evaluate("veldamoTones"), 1)
        self.game.play_to(PROPER, neighbours, 3)
        self.assertTrue(self.game.status().startswith("おめでとうございます！"))
        self.assertEqual(self.page.evaluate("veldamoTones"), 2)

    def test_each_button_and_double_click_and_touch_count(self):
        cases = [("left", 1, 1), ("right", 1, 1), ("middle", 1, 1), ("left", 2, 2)]
        for button, clicks, presses in cases:
            with self.subTest(button=button, clicks=clicks):
                before = self.game.shades()
                self.game.press(3, clicks, button)
                after = self.game.shades()
                # Two shades before a game: an even number of presses undoes.
                self.assertEqual(before != after, presses % 2 == 1)
                if before != after:
                    self.game.press(3)
        self.assertTrue(self.page.evaluate("veldamoMenuRefused"))
        # Right pressed while left is held: two presses, the releases none.
        before = self.game.shades()
        x, y = self.game.parts()[3]
        for kind, button, held in (("mousePressed", "left", 1), ("mousePressed", "right", 3),
                                   ("mouseReleased", "right", 1), ("mouseReleased", "left", 0)):
            self.page.send("Input.dispatchMouseEvent", type=kind, x=x, y=y, button=button,
                           buttons=held, clickCount=1)
        self.assertEqual(self.game.shades(), before)
        before = self.game.shades()
        x, y = self.game.parts()[3]
        self.page.send("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
        self.page.send("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
        self.assertNotEqual(self.game.shades(), before, "one touch, one press")
        # Presses outside a game leave the greeting.
        self.assertTrue(self.game.status().startswith("陰極まれば"))


class KeysTest(PageTest):
    ALT, SHIFT = 1, 8

    def focused(self):
        return self.page.evaluate("document.activeElement.id || document.activeElement.tagName")

    def test_alt_letters_start_and_quit(self):
        self.page.key("b", "KeyB", self.ALT)
        self.assertEqual(self.game.level(), "難易度：上級")
        self.page.key("A", "KeyA", self.ALT | self.SHIFT)
        self.assertEqual(self.game.level(), "難易度：初級")
        self.assertTrue(self.game.status().startswith("このパンダを"))
        # Ctrl+Alt is no accelerator; a letter alone only while a button has the focus.
        self.page.key("b", "KeyB", self.ALT | 2)
        self.page.key("b", "KeyB", 0, text="b")
        self.assertEqual(self.game.level(), "難易度：初級")
        self.page.key("x", "KeyX", self.ALT)
        self.assertTrue(self.page.evaluate("!!document.getElementById('ended')"))

    def test_tab_moves_among_the_three_buttons_then_leaves(self):
        order = []
        for _ in range(4):
            self.page.key("Tab", "Tab")
            order.append(self.focused())
        self.assertEqual(order[:3], ["Button1", "Button2", "Button3"])
        self.assertNotIn(order[3], {"Button1", "Button2", "Button3"})
        self.assertEqual(self.page.evaluate("document.querySelectorAll('[tabindex=\"0\"]').length"), 3)
        # A letter alone, either case, while a button has the focus.
        self.page.key("Tab", "Tab")
        self.page.key("B", "KeyB", self.SHIFT, text="B")
        self.assertEqual(self.game.level(), "難易度：上級")
        self.page.key("a", "KeyA", 0, text="a")
        self.assertEqual(self.game.level(), "難易度：初級")


class QuitTest(PageTest):
    def test_quit_ends_the_game_in_the_page_and_starts_again(self):
        self.game.click("Button3")
        self.page.wait_for("!!document.getElementById('ended')")
        self.assertFalse(self.page.evaluate("!!document.getElementById('Form1')"))
        window = self.page.send("Runtime.evaluate", expression="window")["result"]["objectId"]
        listeners = self.page.send("DOMDebugger.getEventListeners", objectId=window)["listeners"]
        self.assertEqual([l["type"] for l in listeners if l["type"] == "keydown"], [])
        self.page.key("a", "KeyA", 1)
        self.assertFalse(self.page.evaluate("!!document.getElementById('Form1')"))
        self.game.click("ended")  # nothing there but the words and the button
        again = self.page.evaluate("""(() => { const r = document.querySelector('#ended button')
          .getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2]; })()""")
        self.page.send("Page.enable")
        self.page.mouse(*again)
        self.page.wait_event("Page.loadEventFired")
        self.page.wait_for("document.querySelectorAll('.v-part').length == 11")


# Presses Alt+X as soon as the form's parts are made, before the first frame.
QUIT_AT_ONCE = """
new MutationObserver((changes, observer) => {
  if (document.querySelectorAll('.v-part').length < 11) return;
  observer.disconnect();
  window.dispatchEvent(new KeyboardEvent('keydown', {key: 'x', code: 'KeyX', altKey: true}));
}).observe(document, {childList: true, subtree: true});
"""


class QuitAtOnceTest(unittest.TestCase):
    def test_nothing_left_to_run(self):
        page = browser.page()
        page.send("Page.addScriptToEvaluateOnNewDocument", source=QUIT_AT_ONCE)
        page.navigate(site_url)
        page.wait_for("!!document.getElementById('ended')")
        time.sleep(0.5)  # the start-up words and the icon would be done by now
        self.assertEqual(page.evaluate("document.querySelector('link[rel=icon]').href"), "data:,")
        self.assertEqual(page.evaluate("document.querySelectorAll('.v-live').length"), 0)
        browser.close_page(page)


class ClosedMidGameTest(unittest.TestCase):
    """The page left or closed in the middle of a game: nothing goes wrong on
    the way out."""

    def test_left_and_closed_mid_game_without_an_error(self):
        page = browser.page()
        page.send("Log.enable")
        page.navigate(site_url)
        page.wait_for("document.querySelectorAll('.v-part').length == 11")
        game = Game(page)
        game.click("Button2")
        game.press(6)
        page.wait_for("document.getElementById('Label2').textContent.length > 0")
        page.navigate("about:blank")
        page.navigate(site_url)
        page.wait_for("document.querySelectorAll('.v-part').length == 11")
        game.click("Button1")
        game.press(3)
        browser.close_page(page)
        problems = [e for e in page.events
                    if e["method"] == "Runtime.exceptionThrown"
                    or (e["method"] == "Runtime.consoleAPICalled" and e["params"]["type"] == "error")
                    or (e["method"] == "Log.entryAdded" and e["params"]["entry"]["level"] == "error")]
        self.assertEqual(problems, [], "the page said something went wrong")


class AccessibilityTest(PageTest):
    def tree(self):
        self.page.send("Accessibility.enable")
        nodes = self.page.send("Accessibility.getFullAXTree")["nodes"]
        return [(n.get("role", {}).get("value"), n.get("name", {}).get("value"),
                 {p["name"]: p["value"].get("value") for p in n.get("properties", [])})
                for n in nodes if not n.get("ignored")]

    def test_names_parts_and_live_status(self):
        tree = self.tree()
        names = {(role, name) for role, name, _ in tree}
        for button in ("初級開始(A)", "上級開始(B)", "やめる(X)"):
            self.assertIn(("button", button), names)
        self.assertIn(("group", "パンダ"), names)
        parts = [name for role, name, _ in tree if role == "button" and name and " " in name]
        self.assertEqual(parts, [f"{part} {shade}" for part, shade in
                                 zip(PARTS, ["黒", "黒", "白", "黒", "黒", "白", "黒", "黒", "黒", "黒", "白"])])
        status = [props for role, _, props in tree if role == "status"]
        self.assertEqual(len(status), 1)
        self.assertEqual(status[0].get("live"), "polite")
        # Written a moment after the page is drawn, as a change a screen
        # reader speaks.
        self.assertEqual(self.page.wait_for("document.querySelector('[role=status]').textContent"),
                         "難易度：初級。陰極まれば陽に転じ 陽極まれば陰に転ず 陰陽和して大極に至る")

    def test_a_part_activated_as_a_screen_reader_does(self):
        self.game.click("Button2")
        self.assertEqual(self.page.wait_for("document.querySelector('[role=status]').textContent"),
                         "難易度：上級。このパンダを 元に戻してください")
        before = self.game.shades()
        self.page.evaluate("document.querySelector('.v-part[data-cell=\"1\"]').click()")
        after = self.game.shades()
        self.assertNotEqual(before, after)
        told = self.page.evaluate("document.querySelector('[role=status]').textContent")
        changed = "、".join(f"{PARTS[c]} {'黒白銀'[after[c]]}" for c in range(11) if before[c] != after[c])
        self.assertTrue(told.startswith(changed), told)
        self.assertEqual(self.page.evaluate("document.querySelector('.v-part').tabIndex"), -1)


class SingleFileTest(PageTest):
    url = "file://" + SINGLE

    def test_plays_from_disk(self):
        self.assertEqual(self.page.evaluate("location.protocol"), "file:")
        self.assertEqual(self.page.evaluate(
            "document.fonts.load('12px \"VELDAMO Gothic\"', '初').then(f => f.map(x => x.status))"),
            ["loaded"])
        # One script to run; the rest are the catalogs, as data.
        self.assertEqual(self.page.evaluate(
            "[...document.scripts].map(s => s.type || 'script').sort()"),
            ["application/octet-stream"] * 7 + ["script"])
        self.assertFalse(self.page.evaluate("!!document.querySelector('script[src], link[href$=\".css\"]')"))
        # Nothing to install from disk: no manifest, no worker.
        self.assertFalse(self.page.evaluate(
            "!!document.querySelector('link[rel=manifest]') || !!(navigator.serviceWorker && navigator.serviceWorker.controller)"))
        self.assertTrue(self.win_advanced_game().startswith("おめでとうございます！"))


if __name__ == "__main__":
    unittest.main(verbosity=2)
