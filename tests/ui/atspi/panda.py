"""The panda's rules and texts as the players see them, a solver, the
session's screen-reader setting, and the run of a player: shared by the
players that win a game through the accessibility bus (play.py) and by ear
through the screen reader (orca_play.py, tests/web/orca_page.py)."""
import subprocess
import sys

PART_NAMES = ["左耳", "右耳", "頭", "左目", "右目", "胴", "左腕", "右腕", "左足", "右足", "しっぽ"]
SHADE_NAMES = ["黒", "白", "銀"]
PRESS = "押す"
PROPER = [0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 1]  # head, body and tail white
# Each part, then the parts a press on it changes too.
ROWS = {1: [1, 3], 2: [2, 3], 3: [3, 1, 2, 4, 5, 6, 7], 4: [4, 3], 5: [5, 3],
        6: [6, 3, 7, 8, 9, 10, 11], 7: [7, 6, 3], 8: [8, 6], 9: [9, 6], 10: [10, 6], 11: [11, 6]}
LEVEL_BEGINNER = "難易度：初級"
LEVEL_ADVANCED = "難易度：上級"
GREETING = "陰極まれば陽に転じ\n 陽極まれば陰に転ず\n  陰陽和して大極に至る"
RESTORE_PLEASE = "このパンダを\n元に戻してください"
WIN_HEAD = "おめでとうございます！\nパンダは元に戻りました\n所要時間[ "
WIN_TAIL = " 秒]"
MIXED = "陰陽の気が乱れている\nこのままではパンダが\n死んでしまう"
ALL_BLACK = "これじゃ、ただのクマだよ"
ALL_WHITE = "白いパンダにして\n全部ならべるつもり？"


def solve(shades, shade_count):
    """Presses per part (0..shade_count-1) that bring the proper pattern
    back, by elimination modulo the (prime) number of shades; None if the
    board cannot be solved."""
    m = shade_count
    # Row i: how the presses change part i; last column: the change needed.
    rows = []
    for i in range(1, 12):
        row = [1 if i in ROWS[j] else 0 for j in range(1, 12)]
        row.append((PROPER[i - 1] - shades[i - 1]) % m)
        rows.append(row)
    pivots = []
    r = 0
    for col in range(11):
        pivot = next((k for k in range(r, 11) if rows[k][col] % m), None)
        if pivot is None:
            continue
        rows[r], rows[pivot] = rows[pivot], rows[r]
        inverse = pow(rows[r][col], -1, m)
        rows[r] = [v * inverse % m for v in rows[r]]
        for k in range(11):
            if k != r and rows[k][col]:
                factor = rows[k][col]
                rows[k] = [(a - factor * b) % m for a, b in zip(rows[k], rows[r])]
        pivots.append(col)
        r += 1
    if any(all(v == 0 for v in row[:11]) and row[11] for row in rows):
        return None
    presses = [0] * 11
    for k, col in enumerate(pivots):
        presses[col] = rows[k][11]
    if not any(presses):
        presses[0] = m  # m presses on one part leave the board as it is
    return presses


def set_screen_reader(on):
    """As a desktop does when its user turns the screen reader on or off."""
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                    "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                    "string:org.a11y.Status", "string:ScreenReaderEnabled",
                    f"variant:boolean:{'true' if on else 'false'}"],
                   check=True, stdout=subprocess.DEVNULL)


class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)


def print_timings(timings):
    print("timings:")
    for what, value in timings.items():
        shown = f"{value * 1000:.0f} ms" if isinstance(value, float) else str(value)
        print(f"  {what}: {shown}")


def run_player(play, usage, arguments, optional=0):
    """Runs play(*arguments from the command line) and reports PASS or FAIL;
    `optional` more arguments may follow the required ones."""
    if not arguments + 1 <= len(sys.argv) <= arguments + optional + 1:
        print(usage, file=sys.stderr)
        return 2
    try:
        play(*sys.argv[1:])
    except Failure as failure:
        print("FAIL:", failure, file=sys.stderr)
        return 1
    print("PASS")
    return 0
