#!/usr/bin/env python3
"""The page's picture against the desktop window's, pixel for pixel: the
desktop program on an X server of its own and the site in headless
Chromium, both at scale 1, shown at start and after the same presses (left,
right and middle buttons on the same points of the picture).

    same_as_desktop.py SITE_DIR DESKTOP_PROGRAM

Exits 77 (skipped) when the desktop program is not built or a tool is
missing, unless VELDAMO_REQUIRE_DESKTOP=1 (CI) makes that a failure.
"""

import base64
import os
import shutil
import subprocess
import sys
import tempfile
import time

from chromium import Browser, serve
from images import read_png

SITE, DESKTOP = (os.path.abspath(a) for a in sys.argv[1:3])
TITLE = "VELDAMO ver0.1"
WIDTH, HEIGHT = 200, 300
# (cell, button) pressed in turn on both.
PRESSES = [(3, "left"), (6, "right"), (1, "middle"), (11, "left"), (3, "left")]
X_BUTTONS = {"left": "1", "middle": "2", "right": "3"}


def skip(why):
    if os.environ.get("VELDAMO_REQUIRE_DESKTOP") == "1":
        print(f"FAIL: {why}", file=sys.stderr)
        sys.exit(1)
    print(f"SKIP: {why}")
    sys.exit(77)


class Desktop:
    """The desktop program on Xvfb, without a window manager."""

    def __init__(self, work):
        self.work = work
        read, write = os.pipe()
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24",
                                      "-nolisten", "tcp"], pass_fds=[write],
                                     stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as f:
            self.env = dict(os.environ, DISPLAY=":" + f.readline().strip(), QT_QPA_PLATFORM="xcb",
                            LANG="C.UTF-8")
        for name in ("QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "WAYLAND_DISPLAY"):
            self.env.pop(name, None)
        self.program = subprocess.Popen([DESKTOP], env=self.env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        self.window = self.wait_window()
        self.client = self.client_origin()

    def run(self, *command):
        return subprocess.run(command, env=self.env, capture_output=True, text=True)

    def wait_window(self):
        end = time.monotonic() + 30
        while time.monotonic() < end:
            found = self.run("xdotool", "search", "--onlyvisible", "--name", f"^{TITLE}$").stdout.split()
            if found:
                return found[0]
            time.sleep(0.1)
        raise AssertionError("the desktop window did not appear")

    def client_origin(self):
        info = self.run("xwininfo", "-id", self.window).stdout
        value = {line.split(":")[0].strip(): line.split(":")[1].strip()
                 for line in info.splitlines() if ":" in line}
        return int(value["Absolute upper-left X"]), int(value["Absolute upper-left Y"])

    def view(self, left, top):
        """The 200 x 300 pixels at (left, top) of the client area."""
        shot = os.path.join(self.work, "desktop.png")
        subprocess.run(["import", "-window", "root", f"png24:{shot}"], env=self.env, check=True)
        with open(shot, "rb") as f:
            rows = read_png(f.read())
        x, y = self.client[0] + left, self.client[1] + top
        return [row[x:x + WIDTH] for row in rows[y:y + HEIGHT]]

    def press(self, x, y, button):
        subprocess.run(["xdotool", "mousemove", str(self.client[0] + x), str(self.client[1] + y),
                        "click", X_BUTTONS[button]], env=self.env, check=True)

    def close(self):
        for p in (self.program, self.xvfb):
            p.terminate()
            p.wait()


def differences(a, b):
    return [(x, y, a[y][x], b[y][x]) for y in range(HEIGHT) for x in range(WIDTH) if a[y][x] != b[y][x]]


def main():
    if not os.access(DESKTOP, os.X_OK):
        skip(f"no desktop program at {DESKTOP} (tools/setup.sh --test builds it)")
    for tool in ("Xvfb", "xdotool", "xwininfo", "import"):
        if shutil.which(tool) is None:
            skip(f"{tool} is not installed")
    work = tempfile.mkdtemp(prefix="veldamo-same-")
    server = serve(SITE)
    browser = Browser()
    desktop = None
    try:
        page = browser.page()
        page.size(520, 400)
        page.navigate(f"http://127.0.0.1:{server.server_address[1]}/index.html")
        page.wait_for("document.querySelectorAll('.v-part').length == 11")
        # The picture's place in the form, and each part's own point in it.
        left, top, form_x, form_y = page.evaluate("""(() => {
          const c = document.querySelector('#Image1 canvas').getBoundingClientRect();
          const f = document.getElementById('Form1').getBoundingClientRect();
          return [c.left - f.left, c.top - f.top, f.left, f.top]; })()""")
        parts = {cell: (x, y) for cell, x, y in page.evaluate(
            "[...document.querySelectorAll('.v-part')].map(p => [Number(p.dataset.cell), p.offsetLeft, p.offsetTop])")}

        def page_view():
            data = page.send("Page.captureScreenshot", format="png", clip={
                "x": form_x + left, "y": form_y + top, "width": WIDTH, "height": HEIGHT, "scale": 1})
            return read_png(base64.b64decode(data["data"]))

        desktop = Desktop(work)
        steps = [("at start", None)] + [(f"after a {b} press on part {c}", (c, b)) for c, b in PRESSES]
        before = None
        for what, press in steps:
            if press is not None:
                cell, button = press
                x, y = parts[cell]
                page.mouse(form_x + left + x + 0.5, form_y + top + y + 0.5, button)
                desktop.press(left + x, top + y, button)
            shown = page_view()
            if before is not None and not differences(before, shown):
                print(f"FAIL: the page's picture did not change {what}", file=sys.stderr)
                return 1
            before = shown
            # The desktop repaints on its own time: look again for a while.
            end = time.monotonic() + 10
            while True:
                found = differences(shown, desktop.view(left, top))
                if not found or time.monotonic() > end:
                    break
                time.sleep(0.1)
            if found:
                print(f"FAIL: {what}, {len(found)} pixels differ; the first: {found[:5]}", file=sys.stderr)
                return 1
            print(f"same {WIDTH} x {HEIGHT} pixels {what}")
        browser.close_page(page)
    finally:
        if desktop is not None:
            desktop.close()
        browser.quit()
        server.shutdown()
        shutil.rmtree(work, ignore_errors=True)
    print("PASS")
    return 0


if __name__ == "__main__":
    sys.exit(main())
