"""Benchmarks of the browser build in headless Chromium, each a ratio to a
floor page (floor.html) measured in the same browser run:

- the code's weight: the page (style and script inline) and .wasm, gzip -9 (the picture,
  cursor and icon are inside the .wasm); the whole first load adds the page's
  gothic, which a browser fetches only where the system has no gothic;
- navigation to the first frame that shows the picture, on a first visit
  (no worker) and on a repeat visit served by the site's worker;
- a press on the picture to the next frame, and the press's own handling.

    page_bench.py SITE_DIR SOURCE_DIR [RUNS]
"""

import gzip
import os
import shutil
import re
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../tests/web"))
from chromium import Browser  # noqa: E402

SITE, SOURCE = (os.path.abspath(a) for a in sys.argv[1:3])
RUNS = int(sys.argv[3]) if len(sys.argv) > 3 else 30

# Resolves with the time of the first frame whose canvas shows the picture
# (its top-left pixel no longer black or empty).
FIRST_FRAME = """
window.veldamoFirstFrame = new Promise(resolve => {
  const look = () => {
    const c = document.querySelector('canvas');
    if (c) {
      const p = c.getContext('2d').getImageData(2, 2, 1, 1).data;
      if (p[3] === 255 && (p[0] || p[1] || p[2])) return resolve(performance.now());
    }
    requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
});
"""

# One press at the picture's middle (the body): the press's own handling and
# the time to the next frame after it.
PRESS = """(async () => {
  const c = document.querySelector('canvas');
  const r = c.getBoundingClientRect();
  await new Promise(requestAnimationFrame);
  const start = performance.now();
  c.dispatchEvent(new PointerEvent('pointerdown', {clientX: r.left + 100, clientY: r.top + 150,
                                                   button: 0, buttons: 1, bubbles: true}));
  const handled = performance.now();
  await new Promise(requestAnimationFrame);
  return [handled - start, performance.now() - start];
})()"""


# The page in English: the browser's language is Japanese, the address asks.
ENGLISH = "index.html?lang=en"


def weight(folder, names):
    total = 0
    for name in names:
        with open(os.path.join(folder, name), "rb") as f:
            total += len(gzip.compress(f.read(), 9))
    return total


def static_server(folder):
    """Python's static server in a process of its own (not sharing this
    driver's interpreter), on a free port: the process and its address."""
    server = subprocess.Popen([sys.executable, "-u", "-m", "http.server", "--bind", "127.0.0.1",
                               "--directory", folder, "0"],
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    port = re.search(r"port (\d+)", server.stdout.readline()).group(1)
    return server, f"http://127.0.0.1:{port}/"


def main():
    root = tempfile.mkdtemp(prefix="veldamo-bench-")
    try:
        shutil.copytree(SITE, root, dirs_exist_ok=True)
        shutil.copy(os.path.join(os.path.dirname(os.path.abspath(__file__)), "floor.html"), root)
        shutil.copy(os.path.join(SOURCE, "resources/panda.bmp"), root)
        server, base = static_server(root)
        code = weight(root, ["index.html", "veldamo.wasm"])
        english = code + weight(root, ["lang/en.mo"])
        later = weight(root, ["veldamo-worker.js", "veldamo.webmanifest", "icon-192.png", "icon-512.png",
                              "icon-maskable-192.png", "icon-maskable-512.png"])
        font = weight(root, ["veldamo-gothic.woff2"])
        floor_code = weight(root, ["floor.html"])
        floor_load = floor_code + weight(root, ["panda.bmp"])
        browser = Browser()
        try:
            page = browser.page()
            page.send("Page.addScriptToEvaluateOnNewDocument", source=FIRST_FRAME)
            page.size(520, 400)
            frames = {"index.html": [], ENGLISH: [], "floor.html": []}
            presses = {"index.html": [], ENGLISH: [], "floor.html": []}
            page.send("Network.enable")
            page.send("Network.setCacheDisabled", cacheDisabled=True)
            # First visits: the worker the page registers is passed by.
            page.send("Network.setBypassServiceWorker", bypass=True)
            for _ in range(RUNS):
                for name in frames:
                    page.navigate(base + name)
                    frames[name].append(page.evaluate("window.veldamoFirstFrame"))
            # Repeat visits: the worker serves the site from its cache.
            page.send("Network.setBypassServiceWorker", bypass=False)
            page.navigate(base + "index.html")
            page.wait_for("navigator.serviceWorker.controller && caches.keys().then(k => k.length == 1)")
            repeats = []
            for _ in range(RUNS):
                page.navigate(base + "index.html")
                repeats.append(page.evaluate("window.veldamoFirstFrame"))
            page.send("Network.setBypassServiceWorker", bypass=True)
            for name in presses:
                page.navigate(base + name)
                page.evaluate("window.veldamoFirstFrame")
                for _ in range(RUNS * 4):
                    presses[name].append(page.evaluate(PRESS))
            browser.close_page(page)
        finally:
            browser.quit()
            server.terminate()
            server.wait()
    finally:
        shutil.rmtree(root, ignore_errors=True)

    def median(values):
        return statistics.median(values)

    first, floor_first = median(frames["index.html"]), median(frames["floor.html"])
    first_english = median(frames[ENGLISH])
    frame_english = median([p[1] for p in presses[ENGLISH]])
    repeat = median(repeats)
    handle = median([p[0] for p in presses["index.html"]])
    floor_handle = median([p[0] for p in presses["floor.html"]])
    frame = median([p[1] for p in presses["index.html"]])
    floor_frame = median([p[1] for p in presses["floor.html"]])
    print("| Measure | VELDAMO | Floor page | Ratio | Goal | Met |")
    print("|---|---|---|---|---|---|")
    print(f"| Code weight, gzip (page, style, script, .wasm with the picture) | {code / 1024:.1f} KiB "
          f"| | | ≤ 48 KiB | {'yes' if code <= 48 * 1024 else 'no'} |")
    print(f"| Code weight in English, with its catalog (lang/en.mo) | {english / 1024:.1f} KiB "
          f"| | | ≤ 48 KiB | {'yes' if english <= 48 * 1024 else 'no'} |")
    print(f"| Whole first load, gzip: the code and, without a gothic on the system, the font "
          f"| {code / 1024:.1f} KiB, {(code + font) / 1024:.1f} KiB with the font "
          f"| {floor_load / 1024:.1f} KiB (page and BMP) | {code / floor_load:.1f}×, "
          f"{(code + font) / floor_load:.1f}× | | |")
    print(f"| Navigation to the first frame with the panda | {first:.1f} ms | {floor_first:.1f} ms "
          f"| {first / floor_first:.2f}× | ≤ 1.25× | {'yes' if first / floor_first <= 1.25 else 'no'} |")
    print(f"| The same in English (?lang=en), its catalog fetched | {first_english:.1f} ms "
          f"| {floor_first:.1f} ms | {first_english / floor_first:.2f}× | ≤ 1.25× "
          f"| {'yes' if first_english / floor_first <= 1.25 else 'no'} |")
    print(f"| Repeat visit served by the worker, to the first frame | {repeat:.1f} ms "
          f"| first visit {first:.1f} ms | {repeat / first:.2f}× | ≤ 1.0× "
          f"| {'yes' if repeat <= first else 'no'} |")
    print(f"| Installing, after the first frame: worker, manifest and icons, gzip "
          f"| {later / 1024:.1f} KiB | | | | |")
    print(f"| Press to the next frame | {frame:.2f} ms | {floor_frame:.2f} ms "
          f"| {frame / floor_frame:.2f}× | ≤ 1.25× | {'yes' if frame / floor_frame <= 1.25 else 'no'} |")
    print(f"| Press to the next frame in English | {frame_english:.2f} ms | {floor_frame:.2f} ms "
          f"| {frame_english / floor_frame:.2f}× | ≤ 1.25× "
          f"| {'yes' if frame_english / floor_frame <= 1.25 else 'no'} |")
    print(f"| Press handling alone | {handle:.3f} ms | {floor_handle:.3f} ms "
          f"| {handle / floor_handle:.2f}× | | |")


if __name__ == "__main__":
    main()
