#!/usr/bin/env python3
"""Plays one advanced game of VELDAMO by ear, with the real screen reader
and the keyboard alone: what the player knows is what Orca said.

The session is told that a screen reader runs, Orca starts, then the
program (with no accessibility forced on). Alt+B starts a game; Tab goes
past the buttons to the picture; the arrow keys walk the eleven parts, and
Orca's words for each give the board; Space presses. After each step the
words Orca spoke are read from its debug log and checked: the level and
greeting at start-up, the level and restore request at the game's start,
the changed parts with their shades after each press, then the status when
it changed, the win with its time; and nothing dropped for a flood.

    usage: orca_play.py <veldamo program> <work folder> [<locale> <catalog.po>]

With a locale and its language's catalog, the program is started in that
locale (LANG, the others unset) and the words expected are the catalog's;
Orca itself keeps the session's language. Without, the original Japanese.

Run it inside a session bus with an X server and a window manager in
DISPLAY. Prints what was spoken and the timings.
"""
import os
import subprocess
import sys
import time

from orca_ear import (WAIT, OrcaLog, as_logged, check_won, key, press_heard, start_advanced_game,
                      start_orca, stop, wait_window)
from panda import PROPER, check, print_timings, run_player, set_screen_reader, solve
from words import ORIGINAL, Words, spoken

WINDOW_NAME = "VELDAMO ver0.1"


def play(program, work, locale=None, catalog=None):
    words = Words.read(catalog) if catalog else ORIGINAL
    part_said = words.part_said
    timings = {}
    log = OrcaLog(os.path.join(work, "orca.log"))
    set_screen_reader(True)
    orca = None
    proc = None
    try:
        began = time.monotonic()
        orca = start_orca(log, work)
        timings["Orca ready"] = time.monotonic() - began

        # The program as a user starts it: nothing forced on.
        began = time.monotonic()
        env = {k: v for k, v in os.environ.items() if k != "QT_LINUX_ACCESSIBILITY_ALWAYS_ON"}
        if locale:
            env = {k: v for k, v in env.items() if k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES")}
            env["LANG"] = locale
        proc = subprocess.Popen([program], env=env, stdout=open(
            os.path.join(work, "veldamo.log"), "w"), stderr=subprocess.STDOUT)
        wait_window(WINDOW_NAME)
        start = 0
        frame = log.wait_said("the window's title", lambda t: t.startswith(WINDOW_NAME), start)
        button = words.beginner_button
        log.wait_said("the focused button", lambda t: t.startswith(button), start)
        greeting = as_logged(words.sentences(words.level_beginner, spoken(words.greeting)))
        log.wait_said("the level and the greeting", lambda t: t == greeting, start)
        said = log.said(start)
        check(said.index(frame) < said.index(greeting) and
              said.index(next(t for t in said if t.startswith(button))) < said.index(greeting),
              f"the greeting came before the window and the button: {said}")
        check(said.count(greeting) == 1, f"the greeting said {said.count(greeting)} times")
        timings["start-up until the greeting is spoken"] = time.monotonic() - began

        # Alt+B: an advanced game.
        game_start = start_advanced_game(log, timings, words)

        # Tab past the three buttons to the picture: Orca names the first part.
        mark = log.mark()
        for _ in range(3):
            key("Tab")
        first = log.wait_said("the first part", lambda t: part_said(t) is not None, mark)
        check(part_said(first)[0] == 1, f"the picture's first part: {first!r}")

        # Walk the parts with the right arrow: the board, by ear.
        shades = [part_said(first)[1]] + [None] * 10
        for cell in range(2, 12):
            mark = log.mark()
            key("Right")
            heard = log.wait_said(f"part {cell}", lambda t: part_said(t) is not None, mark)
            check(part_said(heard)[0] == cell, f"Right to part {cell} said {heard!r}")
            shades[cell - 1] = part_said(heard)[1]
        mark = log.mark()
        key("Right")  # round to the first part again
        heard = log.wait_said("the first part again", lambda t: part_said(t) is not None, mark)
        check(part_said(heard)[0] == 1, f"Right from the last part said {heard!r}")
        print(f"board by ear: {shades}")

        presses = solve(shades, 3)
        check(presses is not None, f"an advanced board that cannot be solved: {shades}")
        order = [cell for cell in range(1, 12) for _ in range(presses[cell - 1])]
        print(f"{len(order)} presses: {order}")

        at = 1
        status = words.restore_please
        press_times = []
        won = None
        for cell in order:
            while at != cell:
                mark = log.mark()
                key("Right")
                at = at % 11 + 1
                heard = log.wait_said(f"part {at}", lambda t: part_said(t) is not None, mark)
                check(part_said(heard) == (at, shades[at - 1]),
                      f"part {at} in shade {shades[at - 1]} said {heard!r}")
            status, won = press_heard(log, "space", shades, cell, status, press_times, words)
        check_won(won, log, game_start, press_times, timings, "Space")

        # Flat review reads the focused part with its shade too.
        mark = log.mark()
        key("KP_Up")
        tail = words.part(at, PROPER[at - 1])
        review = log.wait_said(f"{tail} in flat review", lambda t: tail in t, mark)
        print(f"flat review line: {review!r}")

        # Alt+X ends the program cleanly.
        key("alt+x")
        code = proc.wait(timeout=WAIT)
        check(code == 0, f"exit code {code}")

        print("spoken since the game's start:")
        for text in log.said(game_start):
            print(f"  {text}")
        print_timings(timings)
    finally:
        stop(proc, orca)


if __name__ == "__main__":
    sys.exit(run_player(play, __doc__, 2, optional=2))
