"""The page in each language of po/, in a real headless Chromium: chosen by
the address (?lang=) and by the browser's language, every text shown in it
and fitting its room with the page's own fonts, a game won in it, the
single page from disk, and a catalog missing or damaged on the server.

    language_test.py SITE_DIR SINGLE_PAGE SOURCE_DIR [unittest options]
"""

import os
import shutil
import sys
import tempfile
import unittest

from catalogs import Catalog, languages, shown
from chromium import Browser, serve
from game import PROPER, Game

SITE, SINGLE, SOURCE = (os.path.abspath(a) for a in sys.argv[1:4])
del sys.argv[1:4]

CAPTIONS = {"Button1": "初級開始(&A)", "Button2": "上級開始(&B)", "Button3": "やめる(&X)"}
LEVEL_BEGINNER, LEVEL_ADVANCED = "難易度：初級", "難易度：上級"
GREETING = "陰極まれば陽に転じ\n 陽極まれば陰に転ず\n  陰陽和して大極に至る"
WIN_HEAD, WIN_TAIL = "おめでとうございます！\nパンダは元に戻りました\n所要時間[ ", " 秒]"

# Each line's width in the status label's font, once the page's fonts are in.
MEASURE = """(async lines => {
  await document.fonts.ready;
  const g = document.createElement('canvas').getContext('2d');
  g.font = document.getElementById('Label2').style.font;
  return lines.map(line => g.measureText(line).width);
})(%s)"""


def tag(language):
    return language.replace("_", "-")


class LanguageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = serve(SITE)
        cls.base = f"http://127.0.0.1:{cls.server.server_address[1]}/"
        cls.browser = Browser()

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        cls.server.shutdown()

    def open(self, url, browser=None):
        browser = browser or self.browser
        page = browser.page()
        page.send("Emulation.setDeviceMetricsOverride", width=520, height=400,
                  deviceScaleFactor=1, mobile=False)
        page.navigate(url)
        page.wait_for("document.querySelectorAll('.v-part').length == 11")
        self.addCleanup(browser.close_page, page)
        return page

    def assertNoError(self, page):
        thrown = [e for e in page.events if e["method"] == "Runtime.exceptionThrown"]
        errors = [e for e in page.events if e["method"] == "Runtime.consoleAPICalled"
                  and e["params"]["type"] == "error"]
        self.assertEqual(thrown + errors, [])

    def warnings(self, page):
        return [" ".join(str(a.get("value")) for a in e["params"]["args"]) for e in page.events
                if e["method"] == "Runtime.consoleAPICalled" and e["params"]["type"] == "warning"]

    def assertShows(self, page, catalog):
        """The page's language and the texts shown at start-up."""
        self.assertEqual(page.evaluate("document.documentElement.lang"),
                         "ja" if catalog.language == "ja" else tag(catalog.language))
        for control, caption in CAPTIONS.items():
            self.assertEqual(page.evaluate(f"document.getElementById('{control}').innerText"),
                             shown(catalog.tr(caption)), control)
        game = Game(page)
        self.assertEqual(game.level(), catalog.tr(LEVEL_BEGINNER))
        self.assertEqual(game.status(), catalog.tr(GREETING))

    def test_every_language_shown_and_fitting_its_room(self):
        for language in ["ja"] + languages(SOURCE):
            with self.subTest(language=language):
                catalog = Catalog(SOURCE, language)
                page = self.open(f"{self.base}index.html?lang={tag(language)}")
                self.assertShows(page, catalog)
                # Every message with a room, measured whole: the win text
                # with the longest time.
                measured = []
                for original, context, lines, pixels in catalog.rooms:
                    text = catalog.tr(original, context)
                    if original == WIN_HEAD:
                        separator = catalog.tr(".", "decimal separator")
                        text += "9999" + separator + "9" + catalog.tr(WIN_TAIL)
                    measured.append((shown(text).split("\n"), lines, pixels))
                all_lines = [line for text_lines, _, _ in measured for line in text_lines]
                widths = iter(page.evaluate(MEASURE % repr(all_lines)))
                overflows = []
                for text_lines, lines, pixels in measured:
                    if len(text_lines) > lines:
                        overflows.append(f"{len(text_lines)} lines, room for {lines}: {text_lines}")
                    for line in text_lines:
                        width = next(widths)
                        if width > pixels:
                            overflows.append(f"\"{line}\" is {width:.1f} px, "
                                             f"{width - pixels:.1f} px over its {pixels} px")
                self.assertEqual(overflows, [], f"{language}: " + "; ".join(overflows))
                self.assertNoError(page)

    def test_the_browsers_language_and_a_game_won_in_it(self):
        browser = Browser(lang="fr-FR")
        self.addCleanup(browser.quit)
        catalog = Catalog(SOURCE, "fr")
        page = self.open(self.base + "index.html", browser)
        self.assertShows(page, catalog)
        game = Game(page, part_labels=catalog.part_labels())
        neighbours = game.learn_neighbours()
        game.click("Button1")
        self.assertEqual(game.level(), catalog.tr(LEVEL_BEGINNER))
        game.play_to(PROPER, neighbours, 2)
        won = game.status()
        self.assertTrue(won.startswith(catalog.tr(WIN_HEAD)), won)
        self.assertTrue(won.endswith(catalog.tr(WIN_TAIL)), won)
        self.assertIn(",", won[len(catalog.tr(WIN_HEAD)):])  # « 12,3 s »
        self.assertNoError(page)
        # The address's choice goes before the browser's: the original.
        self.assertShows(self.open(self.base + "index.html?lang=ja", browser), Catalog(SOURCE, "ja"))

    def test_the_single_page_from_disk(self):
        page = self.open(f"file://{SINGLE}?lang=de")
        self.assertShows(page, Catalog(SOURCE, "de"))
        self.assertNoError(page)

    def test_a_missing_or_damaged_catalog_keeps_the_original(self):
        copy = tempfile.mkdtemp(prefix="veldamo-site-")
        self.addCleanup(shutil.rmtree, copy, True)
        shutil.copytree(SITE, copy, dirs_exist_ok=True)
        os.remove(os.path.join(copy, "lang", "ko.mo"))
        with open(os.path.join(copy, "lang", "fr.mo"), "wb") as f:
            f.write(b"\x95\x04\x12\xde" + b"\xff" * 40)
        server = serve(copy)
        self.addCleanup(server.shutdown)
        base = f"http://127.0.0.1:{server.server_address[1]}/index.html"
        for language, said in (("ko", "could not be fetched"), ("fr", "cannot be read")):
            with self.subTest(language=language):
                page = self.open(f"{base}?lang={language}")
                self.assertShows(page, Catalog(SOURCE, "ja"))
                self.assertTrue(any(said in w for w in self.warnings(page)), self.warnings(page))
                self.assertEqual([e for e in page.events if e["method"] == "Runtime.exceptionThrown"],
                                 [])


if __name__ == "__main__":
    unittest.main()
