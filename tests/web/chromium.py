"""Headless Chromium driven over the DevTools protocol, for the page's tests.

Browser() starts Debian's chromium with a fresh profile and no network of its
own; Browser.page() gives a Page whose send() calls a protocol method and
waits for its answer, keeping the events that arrive meanwhile; serve()
serves a folder over HTTP.
"""

import base64
import functools
import http.server
import json
import os
import shutil
import subprocess
import tempfile
import threading
import time
import urllib.request

import websocket

CHROMIUM = os.environ.get("VELDAMO_CHROMIUM", "/usr/bin/chromium")


def read(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def wait_for(evaluate, expression, timeout=20):
    """Waits until the expression is true in a page whose `evaluate` gives
    its values; returns its value."""
    deadline = time.monotonic() + timeout
    while True:
        value = evaluate(expression)
        if value:
            return value
        if time.monotonic() > deadline:
            raise TimeoutError(f"still false after {timeout} s: {expression}")
        time.sleep(0.05)


class ProtocolError(RuntimeError):
    pass


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve(folder):
    """A static server of `folder` on a free local port, in a thread."""
    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", 0), functools.partial(QuietHandler, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


class Page:
    def __init__(self, url):
        self.ws = websocket.create_connection(url, timeout=60, suppress_origin=True)
        self.next_id = 0
        self.events = []

    def send(self, method, **params):
        self.next_id += 1
        self.ws.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.ws.recv())
            if message.get("id") == self.next_id:
                if "error" in message:
                    raise ProtocolError(f"{method}: {message['error']}")
                return message.get("result", {})
            if "method" in message:
                self.events.append(message)

    def wait_event(self, method, timeout=30):
        """The first kept or coming event named `method`, removed from the kept ones."""
        deadline = time.monotonic() + timeout
        while True:
            for i, event in enumerate(self.events):
                if event["method"] == method:
                    return self.events.pop(i)
            left = deadline - time.monotonic()
            if left <= 0:
                raise TimeoutError(f"no {method} within {timeout} s")
            self.ws.settimeout(left)
            try:
                message = json.loads(self.ws.recv())
            finally:
                self.ws.settimeout(60)
            if "method" in message:
                self.events.append(message)

    def evaluate(self, expression):
        """The value of a JavaScript expression in the page (promises awaited)."""
        result = self.send("Runtime.evaluate", expression=expression, returnByValue=True,
                           awaitPromise=True)
        if "exceptionDetails" in result:
            raise ProtocolError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def wait_for(self, expression, timeout=20):
        return wait_for(self.evaluate, expression, timeout)

    def size(self, width, height, scale=1):
        self.send("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=scale, mobile=False)

    def navigate(self, url):
        self.send("Page.navigate", url=url)
        self.wait_event("Page.loadEventFired")

    def mouse(self, x, y, button="left", clicks=1):
        for kind in ("mousePressed", "mouseReleased"):
            self.send("Input.dispatchMouseEvent", type=kind, x=x, y=y, button=button,
                      buttons={"left": 1, "right": 2, "middle": 4}[button] if kind == "mousePressed" else 0,
                      clickCount=clicks)

    def key(self, key, code, modifiers=0, text=None):
        """A key pressed and released: modifiers 1 Alt, 2 Ctrl, 4 Meta, 8 Shift."""
        down = {"type": "keyDown" if text else "rawKeyDown", "key": key, "code": code,
                "modifiers": modifiers, "windowsVirtualKeyCode": ord(key.upper()) if len(key) == 1 else 0}
        if text:
            down["text"] = text
        if key == "Tab":
            down["windowsVirtualKeyCode"] = 9
        self.send("Input.dispatchKeyEvent", **down)
        self.send("Input.dispatchKeyEvent", type="keyUp", key=key, code=code, modifiers=modifiers,
                  windowsVirtualKeyCode=down["windowsVirtualKeyCode"])

    def screenshot(self):
        """PNG bytes of the viewport."""
        return base64.b64decode(self.send("Page.captureScreenshot", format="png")["data"])

    def close(self):
        self.ws.close()


class Browser:
    def __init__(self, env=None, lang="ja-JP"):
        """`lang` is the browser's language, which the page's language
        follows unless the address asks for another."""
        self.profile = tempfile.mkdtemp(prefix="veldamo-chromium-")
        self.process = subprocess.Popen(
            [CHROMIUM, "--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
             "--disable-background-networking", "--disable-component-update", "--disable-sync",
             "--autoplay-policy=user-gesture-required", f"--lang={lang}", f"--accept-lang={lang}",
             f"--user-data-dir={self.profile}", "--remote-debugging-port=0", "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.monotonic() + 30
        while not (os.path.exists(port_file) and read(port_file).count("\n") >= 1):
            if time.monotonic() > deadline or self.process.poll() is not None:
                self.quit()
                raise RuntimeError("chromium did not start")
            time.sleep(0.05)
        self.port = int(read(port_file).split("\n")[0])

    def page(self):
        """A fresh tab, its page and runtime events on."""
        request = urllib.request.Request(f"http://127.0.0.1:{self.port}/json/new?about:blank",
                                         method="PUT")
        with urllib.request.urlopen(request, timeout=30) as answer:
            target = json.load(answer)
        page = Page(target["webSocketDebuggerUrl"])
        page.target_id = target["id"]
        page.send("Page.enable")
        page.send("Runtime.enable")
        return page

    def close_page(self, page):
        page.close()
        with urllib.request.urlopen(f"http://127.0.0.1:{self.port}/json/close/{page.target_id}",
                                    timeout=30) as answer:
            answer.read()

    def quit(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)
