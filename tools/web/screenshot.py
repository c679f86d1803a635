"""Takes the README's picture of the game in the browser: the site's form
in headless Chromium, as a PNG.

    /usr/bin/python3 tools/web/screenshot.py build/web/site docs/browser.png
"""

import base64
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../tests/web"))
from chromium import Browser, serve  # noqa: E402


def main():
    site, out = sys.argv[1:3]
    server = serve(os.path.abspath(site))
    browser = Browser()
    try:
        page = browser.page()
        page.size(520, 380)
        page.navigate(f"http://127.0.0.1:{server.server_address[1]}/index.html")
        page.wait_for("document.querySelectorAll('.v-part').length == 11")
        x, y = page.evaluate("""(() => { const r = document.getElementById('Form1')
          .getBoundingClientRect(); return [r.left, r.top]; })()""")
        shot = page.send("Page.captureScreenshot", format="png",
                         clip={"x": x, "y": y, "width": 462, "height": 339, "scale": 1})
        with open(out, "wb") as f:
            f.write(base64.b64decode(shot["data"]))
        browser.close_page(page)
    finally:
        browser.quit()
        server.shutdown()


if __name__ == "__main__":
    main()
