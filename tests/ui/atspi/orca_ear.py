"""Playing by ear with Orca: its debug log read as it grows, the keys a
player presses, and the words the game's announcements are made of. Shared
by the players that win a game with Orca on the desktop (orca_play.py) and
in the browser (tests/web/orca_page.py)."""
import os
import re
import subprocess
import time

from panda import PROPER, ROWS, Failure, check
from words import ORIGINAL, spoken

WAIT = 30.0  # seconds for anything to be spoken
# An utterance in the log: the words, then the voice Orca chose, if any
# (after a space for the echo of a key). Words with a line feed go on over
# the next lines, indented.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'( ?\[?\{[^\n]*| voice=[^\n]*|)$", re.M | re.S)
INDENT = "\n" + " " * 18
FLOOD = "Not processing this event due to flood"
sentences = ORIGINAL.sentences


def as_logged(words):
    """Words as OrcaLog.said gives them: without one full stop at the end,
    since Orca ends some utterances with one of its own (a text that ends
    in one, "..." say, keeps it)."""
    return words.removesuffix(".")


class OrcaLog:
    """Orca's debug log, read as it grows."""

    def __init__(self, path):
        self.path = path

    def text(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def mark(self):
        return len(self.text())

    def said(self, start=0):
        found = []
        for m in SPOKEN.finditer(self.text(), start):
            found.append(as_logged(m.group(1).replace(INDENT, "\n")))
        return found

    def wait_said(self, what, found, start):
        """Waits until something spoken since the mark satisfies found(text)."""
        end = time.monotonic() + WAIT
        while True:
            for text in self.said(start):
                if found(text):
                    return text
            if time.monotonic() > end:
                heard = "\n".join(f"  {t!r}" for t in self.said(start)[-15:])
                raise Failure(f"Orca did not say {what}; it said:\n{heard}")
            time.sleep(0.05)

    def floods(self, start=0):
        return self.text()[start:].count(FLOOD)


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)


def wait_window(name):
    """The first X window whose whole title matches the pattern `name`."""
    end = time.monotonic() + WAIT
    while time.monotonic() < end:
        found = subprocess.run(["xdotool", "search", "--name", f"^{name}$"],
                               capture_output=True, text=True)
        if found.returncode == 0 and found.stdout.split():
            return found.stdout.split()[0]
        time.sleep(0.1)
    raise Failure("the window did not appear")


def part_said(text, words=ORIGINAL):
    """(cell, shade) when the text names a part with its shade: 「左耳 黒」."""
    return words.part_said(text)


def status_after(shades, level, words=ORIGINAL):
    """The status text a press leaves on a running advanced game's board."""
    if shades == PROPER:
        return None  # the win
    if level == 1 and all(s == 0 for s in shades):
        return words.all_black
    if level == 1 and all(s == 1 for s in shades):
        return words.all_white
    return words.mixed


def press_words(shades, cell, status, words=ORIGINAL):
    """What a press on `cell` makes the game say on a running advanced game
    showing `shades` and `status`: the changed parts in cell order, then the
    status if it changed. Updates `shades`; returns the words (only their
    beginning for the win, whose time is not known) and the new status
    (None for the win)."""
    changed = sorted(ROWS[cell])
    for c in changed:
        shades[c - 1] = (shades[c - 1] + 1) % 3
    parts = words.parts([words.part(c, shades[c - 1]) for c in changed])
    new_status = status_after(shades, 1, words)
    if new_status is None:
        return words.sentences(parts, words.win_start), None
    return words.sentences(parts, spoken(new_status) if new_status != status else ""), new_status


def start_advanced_game(log, timings, words=ORIGINAL):
    """Alt+B, then the level and the restore request heard; returns the
    log's mark from before the key."""
    began = time.monotonic()
    game_start = log.mark()
    key("alt+b")
    restore = as_logged(words.sentences(words.level_advanced, spoken(words.restore_please)))
    log.wait_said("the level and the restore request", lambda t: t == restore, game_start)
    timings["Alt+B until the restore request is spoken"] = time.monotonic() - began
    return game_start


def press_heard(log, press_key, shades, cell, status, press_times, words=ORIGINAL):
    """Presses `cell` (the player's caret on it) with `press_key` and waits
    until Orca says what the press changed; returns the new status and,
    for the win, the words' match of their win pattern."""
    want, new_status = press_words(shades, cell, status, words)
    want = as_logged(want)
    began = time.monotonic()
    mark = log.mark()
    key(press_key)
    won = None
    if new_status is None:
        heard = log.wait_said("the win", lambda t: t.startswith(want), mark)
        won = words.win.search(heard)
        check(won is not None, f"the win said as {heard!r}")
    else:
        log.wait_said(repr(want), lambda t: t == want, mark)
    press_times.append(time.monotonic() - began)
    return new_status, won


def check_won(won, log, game_start, press_times, timings, press_key):
    """The game ended in a win with a time above 0, heard with no event
    dropped; the presses' timings noted."""
    check(won is not None, "the game was not won")
    seconds = f"{won.group(1)}.{won.group(2)}"
    check(float(seconds) > 0, f"the time taken is {seconds}")
    print(f"win by ear, in {seconds} s")
    timings["presses"] = len(press_times)
    timings[f"{press_key} until the changed parts are spoken, median"] = \
        sorted(press_times)[len(press_times) // 2]
    timings["... slowest"] = max(press_times)
    floods = log.floods(game_start)
    check(floods == 0, f"Orca dropped {floods} events for a flood")


def start_orca(log, work):
    """Orca with its settings in the work folder's home, logging to `log`;
    returns once it has said that it is on."""
    orca = subprocess.Popen(["orca", "--debug-file", log.path,
                             "-u", os.path.join(work, "home", "orca")],
                            stdout=open(os.path.join(work, "orca.out.log"), "w"),
                            stderr=subprocess.STDOUT)
    log.wait_said("that it is on", lambda t: t == "Screen reader on", 0)
    return orca


def stop(*processes):
    for p in processes:
        if p is not None and p.poll() is None:
            p.terminate()
            try:
                p.wait(timeout=5)
            except subprocess.TimeoutExpired:
                p.kill()
