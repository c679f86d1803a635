#!/usr/bin/env python3
"""Plays one advanced game of VELDAMO in the browser by ear, with the real
screen reader and the keyboard alone: Chromium or Firefox as a user starts
it, with Orca running, and what the player knows is what Orca said.

The page's start-up words come through its live region; Alt+B starts a
game; Orca's browse-mode key B (next button) and Shift+B walk the page's
buttons, among them the picture's eleven parts named with their shades,
which give the board; Enter on a part presses it. After each step the words
Orca spoke are read from its debug log and checked, as on the desktop: the
changed parts after each press, the status when it changed, and the win
with its time. Alt+X then closes the tab, and with it the browser.

    usage: orca_page.py <site folder> <work folder> [chromium | firefox]

Run it inside a session bus with an X server and a window manager in
DISPLAY (tests/ui/atspi/orca.sh). Prints what was spoken and the timings.
"""
import json
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../ui/atspi"))
from chromium import CHROMIUM, serve  # noqa: E402
from orca_ear import (OrcaLog, check_won, key, part_said, press_heard, sentences,  # noqa: E402
                      spoken, start_advanced_game, start_orca, stop, wait_window)
from panda import (GREETING, LEVEL_BEGINNER, RESTORE_PLEASE, Failure,  # noqa: E402
                   check, print_timings, run_player, set_screen_reader, solve)

TITLE = "VELDAMO ver0.1"
FIREFOX = os.environ.get("VELDAMO_FIREFOX", "/usr/bin/firefox-esr")
BUTTONS = ("初級開始(A)", "上級開始(B)", "やめる(X)")


def start_chromium(url, work):
    """Chromium with a fresh profile that offers no translation of the
    Japanese page (its question would be spoken too)."""
    profile = os.path.join(work, "chromium")
    os.makedirs(os.path.join(profile, "Default"))
    with open(os.path.join(profile, "Default", "Preferences"), "w") as f:
        json.dump({"translate": {"enabled": False}, "intl": {"accept_languages": "ja"}}, f)
    return subprocess.Popen(
        [CHROMIUM, "--no-sandbox", "--no-first-run", "--disable-gpu", "--password-store=basic",
         "--disable-background-networking", "--disable-component-update", "--disable-sync",
         "--lang=ja-JP", "--accept-lang=ja", f"--user-data-dir={profile}", url],
        stdout=open(os.path.join(work, "chromium.log"), "w"), stderr=subprocess.STDOUT)


def start_firefox(url, work):
    """Firefox with a fresh profile that opens the page alone: no first-run
    or privacy tabs beside it, which would fail with no network."""
    profile = os.path.join(work, "firefox")
    os.makedirs(profile)
    with open(os.path.join(profile, "user.js"), "w") as f:
        for pref, value in (("intl.accept_languages", '"ja"'),
                            ("browser.startup.homepage_override.mstone", '"ignore"'),
                            ("startup.homepage_welcome_url", '""'),
                            ("datareporting.policy.firstRunURL", '""'),
                            ("datareporting.policy.dataSubmissionEnabled", "false"),
                            ("browser.aboutwelcome.enabled", "false"),
                            ("app.update.enabled", "false"),
                            ("browser.shell.checkDefaultBrowser", "false")):
            f.write(f"user_pref(\"{pref}\", {value});\n")
    return subprocess.Popen([FIREFOX, "--no-remote", "--profile", profile, url],
                            stdout=open(os.path.join(work, "firefox.log"), "w"),
                            stderr=subprocess.STDOUT)


# How each browser is started, and the end of its window's title.
BROWSERS = {"chromium": (start_chromium, " - Chromium"), "firefox": (start_firefox, " — Mozilla Firefox")}


def button_said(text):
    """The page's button a browse-mode step landed on: a part's cell (1-11)
    with its shade, or one of the three buttons' names."""
    part = part_said(text)
    if part is not None:
        return part
    return next((b for b in BUTTONS if text.startswith(b)), None)


def wait_settled(log, loaded, quiet=3.0, limit=30.0):
    """Chromium tells Orca again that the document finished loading, up to
    a few seconds after it did, and each time Orca goes back to the top of
    the page: waits until Orca has not said so for `quiet` seconds."""
    end = time.monotonic() + limit
    count, since = log.said(0).count(loaded), time.monotonic()
    while time.monotonic() < end:
        now = log.said(0).count(loaded)
        if now != count:
            count, since = now, time.monotonic()
        elif time.monotonic() - since >= quiet:
            return
        time.sleep(0.1)
    raise Failure("Orca kept hearing that the page finished loading")


def play(site, work, browser_name="chromium"):
    start_browser, title_end = BROWSERS[browser_name]
    timings = {}
    log = OrcaLog(os.path.join(work, "orca.log"))
    set_screen_reader(True)
    server = serve(site)
    orca = browser = None
    try:
        orca = start_orca(log, work)
        began = time.monotonic()
        browser = start_browser(f"http://127.0.0.1:{server.server_address[1]}/index.html", work)
        wait_window(TITLE + title_end)
        loaded = log.wait_said("that the page loaded", lambda t: t == f"Finished loading {TITLE}", 0)
        greeting = sentences(LEVEL_BEGINNER, spoken(GREETING))
        log.wait_said("the level and the greeting", lambda t: t == greeting, 0)
        said = log.said(0)
        check(said.index(loaded) < said.index(greeting), f"the greeting came before the page: {said}")
        timings["start until the greeting is spoken"] = time.monotonic() - began
        wait_settled(log, loaded)

        game_start = start_advanced_game(log, timings)

        # B goes round the page's buttons from wherever Orca's reading of the
        # page left off: learn their order and the board.
        ring = []
        shades = [None] * 11
        while True:
            mark = log.mark()
            key("b")
            heard = button_said(log.wait_said("a button", lambda t: button_said(t) is not None, mark))
            name = heard[0] if isinstance(heard, tuple) else heard
            if name in ring:
                break
            ring.append(name)
            if isinstance(heard, tuple):
                shades[heard[0] - 1] = heard[1]
        check(sorted(n for n in ring if isinstance(n, int)) == list(range(1, 12)) and
              all(b in ring for b in BUTTONS) and len(ring) == 14,
              f"B went round {ring}, not the eleven parts and the three buttons")
        at = ring.index(name)
        print(f"buttons in order: {ring}")
        print(f"board by ear: {shades}")

        presses = solve(shades, 3)
        check(presses is not None, f"an advanced board that cannot be solved: {shades}")
        order = [cell for cell in range(1, 12) for _ in range(presses[cell - 1])]
        print(f"{len(order)} presses: {order}")

        status = RESTORE_PLEASE
        press_times = []
        won = None
        for cell in order:
            # The shorter way round the ring to the part, from where Orca
            # says its caret is.
            steps = 0
            while ring[at] != cell:
                steps += 1
                check(steps <= len(ring), f"B and Shift+B did not reach part {cell}")
                ahead = (ring.index(cell) - at) % len(ring)
                step = "b" if ahead <= len(ring) // 2 else "shift+b"
                mark = log.mark()
                key(step)
                heard = button_said(log.wait_said("a button", lambda t: button_said(t) is not None, mark))
                name = heard[0] if isinstance(heard, tuple) else heard
                if isinstance(heard, tuple):
                    check(heard[1] == shades[name - 1], f"part {name} in shade {shades[name - 1]} "
                                                        f"said in shade {heard[1]}")
                at = ring.index(name)
            status, won = press_heard(log, "Return", shades, cell, status, press_times)
        check_won(won, log, game_start, press_times, timings, "Enter")

        # Alt+X ends the game: the tab closes, as the browser lets a page
        # close the tab it was opened in, and with it this browser.
        key("alt+x")
        try:
            browser.wait(timeout=30)
        except subprocess.TimeoutExpired:
            raise Failure("Alt+X did not close the tab") from None

        print("spoken since the game's start:")
        for text in log.said(game_start):
            print(f"  {text}")
        print_timings(timings)
    except Failure:
        print("Orca said:")
        for text in log.said(0):
            print(f"  {text}")
        raise
    finally:
        stop(browser, orca)
        server.shutdown()


if __name__ == "__main__":
    sys.exit(run_player(play, __doc__, 2, optional=1))
