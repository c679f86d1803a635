#!/usr/bin/env python3
"""Plays one advanced game of VELDAMO as a screen reader user would, through
the accessibility bus alone: no mouse and no key event is sent.

It finds the controls in the tree, starts the game through the advanced
button's action, reads every part's shade from its name (「左耳 黒」), works out
the presses, presses the parts through their actions and listens to what
the program announces, until the win text is read from the status label.

    usage: play.py <veldamo program>

Run it inside a session bus with an X server in DISPLAY. Prints the events
that arrived and the timings.
"""
import collections
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from panda import (Failure, GREETING, LEVEL_ADVANCED, LEVEL_BEGINNER, PART_NAMES, PRESS,
                   PROPER, RESTORE_PLEASE, ROWS, SHADE_NAMES, WIN_HEAD, WIN_TAIL, check,
                   print_timings, run_player, set_screen_reader, solve)

APP_NAME = "VELDAMO"
WINDOW_NAME = "VELDAMO ver0.1"
PICTURE_NAME = "パンダ"
WAIT = 20.0  # seconds for anything to turn up

EVENTS = ["object:text-changed", "object:property-change:accessible-name"]


class Listener:
    """Collects the events of the watched kinds as they arrive."""

    def __init__(self):
        self.events = []
        self.kinds = collections.Counter()
        pyatspi.Registry.registerEventListener(self.on_event, *EVENTS)

    def on_event(self, event):
        # The bridge sends the source with a property change, not the new
        # value: read that from the source, as a screen reader does.
        try:
            name = event.source.name
            role = event.source.getRoleName()
            if event.type.endswith("accessible-name"):
                value = name
            else:
                value = event.any_data
        except Exception:  # the source may be gone already
            name, role, value = None, None, None
        self.events.append((time.monotonic(), event.type, role, name, value))
        self.kinds[event.type] += 1

    def pump(self):
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass

    def wait_for(self, what, found, start=0):
        """Pumps events until found(event) holds for one from index start on."""
        end = time.monotonic() + WAIT
        while True:
            self.pump()
            for i in range(start, len(self.events)):
                if found(self.events[i]):
                    return i
            if time.monotonic() > end:
                seen = "\n".join(f"  {e[1]} {e[2]} {e[3]!r} {e[4]!r}"
                                 for e in self.events[start:][-20:])
                raise Failure(f"no event: {what}; the last events since:\n{seen}")
            time.sleep(0.005)


def wait_until(what, get):
    end = time.monotonic() + WAIT
    while True:
        value = get()
        if value:
            return value
        if time.monotonic() > end:
            raise Failure("timed out waiting for " + what)
        time.sleep(0.05)


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == APP_NAME:
            return app
    return None


def descendants(node):
    for child in node:
        yield child
        yield from descendants(child)


def find(root, role, name=None):
    found = [n for n in descendants(root)
             if n.getRoleName() == role and (name is None or n.name == name)]
    check(len(found) == 1, f"one {role} {name!r}, found {len(found)}")
    return found[0]


def press(node, action_name, only=False):
    """Runs the node's action of that name; with only, it must be its one action."""
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    check(action_name in names, f"{node.name}: no action {action_name!r} in {names}")
    check(not only or len(names) == 1, f"{node.name}: actions {names}")
    check(action.doAction(names.index(action_name)), f"{node.name}: the action failed")


def part_shade(part, cell):
    """The shade a part's name tells: 「左耳 黒」 is part 1 in black."""
    name, _, shade = part.name.partition(" ")
    check(name == PART_NAMES[cell - 1] and shade in SHADE_NAMES, f"part {cell}: {part.name!r}")
    return SHADE_NAMES.index(shade)


def label_text(label):
    return label.queryText().getText(0, -1)


def play(program):
    timings = {}
    began = time.monotonic()
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    env.pop("WAYLAND_DISPLAY", None)
    proc = subprocess.Popen([program], env=env)
    try:
        listener = Listener()
        app = wait_until("the program on the accessibility bus", find_app)
        frame = wait_until("the window", lambda: next(
            (n for n in app if n.getRoleName() == "frame"), None))
        timings["program on the bus"] = time.monotonic() - began

        check(frame.name == WINDOW_NAME, f"window name {frame.name!r}")
        find(frame, "push button", "初級開始(A)")
        advanced = find(frame, "push button", "上級開始(B)")
        quit_button = find(frame, "push button", "やめる(X)")
        picture = find(frame, "image", PICTURE_NAME)
        parts = list(picture)
        check([p.name.partition(" ")[0] for p in parts] == PART_NAMES,
              f"parts {[p.name for p in parts]}")
        labels = [n for n in descendants(frame) if n.getRoleName() == "label"]
        check(len(labels) == 3, f"{len(labels)} labels")
        level_label = labels[0]
        status_label = find(find(frame, "status bar"), "label")
        # Name and text are the caption, line feeds included.
        check(level_label.name == LEVEL_BEGINNER, f"level {level_label.name!r}")
        check(status_label.name == GREETING and label_text(status_label) == GREETING,
              f"greeting {label_text(status_label)!r}")
        check(len(label_text(labels[2]).split("\n")) == 3, "the credits' three lines")

        # The parts take the keyboard's focus only while a screen reader
        # runs, followed live.
        def focusable():
            return parts[0].getState().contains(pyatspi.STATE_FOCUSABLE)
        check(not focusable(), "a part takes the focus with no screen reader")
        t = time.monotonic()
        set_screen_reader(True)
        wait_until("the parts to take the focus", focusable)
        timings["screen reader on until the parts take the focus"] = time.monotonic() - t
        set_screen_reader(False)
        wait_until("the parts to take no focus", lambda: not focusable())

        def wait_status(text, start):
            return listener.wait_for(
                f"status {text!r}",
                lambda e: e[1] == "object:text-changed:insert" and e[3] == text
                and e[4] == text, start)

        # The start: level and status announced, the board scrambled.
        t0 = time.monotonic()
        mark = len(listener.events)
        press(advanced, "Press")
        listener.wait_for("level text",
                          lambda e: e[1] == "object:property-change:accessible-name"
                          and e[3] == LEVEL_ADVANCED, mark)
        wait_status(RESTORE_PLEASE, mark)
        timings["start through the button's action, level and status heard"] = time.monotonic() - t0
        check(level_label.name == LEVEL_ADVANCED, f"level label {level_label.name!r}")
        check(label_text(status_label) == RESTORE_PLEASE, "status after the start")

        shades = [part_shade(part, cell) for cell, part in enumerate(parts, 1)]
        presses = solve(shades, 3)
        check(presses is not None, f"an advanced board that cannot be solved: {shades}")
        order = [cell for cell in range(1, 12) for _ in range(presses[cell - 1])]
        print(f"board {shades}: {len(order)} presses {order}")

        press_times = []
        status = RESTORE_PLEASE
        for k, cell in enumerate(order):
            t = time.monotonic()
            mark = len(listener.events)
            press(parts[cell - 1], PRESS, only=True)
            # Every part the press changes tells its new shade.
            for changed in ROWS[cell]:
                shades[changed - 1] = (shades[changed - 1] + 1) % 3
                want = f"{PART_NAMES[changed - 1]} {SHADE_NAMES[shades[changed - 1]]}"
                listener.wait_for(f"{want}", lambda e: e[1] ==
                                  "object:property-change:accessible-name"
                                  and e[2] == "push button" and e[4] == want, mark)
            # Every new status text is told: the remarks while playing, the
            # win text at the end.
            if k + 1 == len(order):
                i = listener.wait_for("the win text", lambda e: e[1] == "object:text-changed:insert"
                                      and e[3] is not None and e[3].startswith(WIN_HEAD), mark)
                heard = listener.events[i][4]
            elif label_text(status_label) != status:
                status = label_text(status_label)
                wait_status(status, mark)
            press_times.append(time.monotonic() - t)
        timings["presses"] = len(order)
        timings["press through a part's action until its shades and status are heard, median"] = \
            sorted(press_times)[len(press_times) // 2]
        timings["... slowest"] = max(press_times)

        text = label_text(status_label)
        print("win text:", text.replace("\n", " / "))
        check(text == heard, f"read {text!r}, heard {heard!r}")
        check(text.startswith(WIN_HEAD) and text.endswith(WIN_TAIL), f"win text {text!r}")
        seconds = text[len(WIN_HEAD):-len(WIN_TAIL)]
        check(seconds.replace(".", "", 1).isdigit() and seconds[-2] == ".", f"time {seconds!r}")
        check([part_shade(p, cell) for cell, p in enumerate(parts, 1)] == PROPER,
              "the parts do not read as the proper pattern")

        t = time.monotonic()
        press(quit_button, "Press")
        code = proc.wait(timeout=WAIT)
        timings["quit through the button's action"] = time.monotonic() - t
        check(code == 0, f"exit code {code}")
        timings["whole game"] = time.monotonic() - began

        print("events heard:")
        for kind, count in sorted(listener.kinds.items()):
            print(f"  {kind}: {count}")
        print_timings(timings)
    finally:
        if proc.poll() is None:
            proc.kill()
            proc.wait()


if __name__ == "__main__":
    sys.exit(run_player(play, __doc__, 1))
