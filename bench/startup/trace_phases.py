#!/usr/bin/env python3
"""Where the start-up time goes, phase by phase, from the system call traces
that `desktop_startup_bench --trace DIR` keeps (NAME.K.strace with NAME.K.marks).

    trace_phases.py DIR [NAME ...]

Every trace is read for the moments that mark the end of a phase (the last
library loaded by the dynamic loader, the platform plugin opened, each X
connection set up, the font configuration and files read, the session and
accessibility buses joined, the cursor theme read, the top-level mapped and
its first frame). A phase's time is the median over the traces of the time
from the exec to its end. Under strace every system call costs more, so the
phases made of many calls (loading, fonts) look longer than they are; the
programs are compared under the same cost. Prints a Markdown table.
"""
import pathlib
import re
import statistics
import sys

LINE = re.compile(r"(\d+) (\d+\.\d+) (.*)")
# System calls of the dynamic loader while it maps libraries.
LOADER = re.compile(r"(openat|read|pread64|newfstatat|fstat|mmap|mprotect|close|munmap|brk|"
                    r"arch_prctl|set_tid_address|set_robust_list|rseq|prlimit64|access|"
                    r"getrandom|execve)\(")
MARKERS = [
    # (key, what, pattern on the main thread only?, regex)
    ("loaded", "libraries loaded and relocated (dynamic loading)", None),
    ("x_check", "display checked: an X connection of its own, set up and closed", None),
    ("plugin", "Qt's xcb platform plugin opened", re.compile(r'openat\(.*platforms/libqxcb\.so"')),
    ("x_qt", "Qt's X connection set up", None),
    ("session_bus", "session bus joined (Qt's D-Bus thread)",
     re.compile(r'connect\(\d+, \{sa_family=AF_UNIX, sun_path="?@?/tmp/dbus-')),
    ("fontconfig", "fontconfig's configuration read",
     re.compile(r'openat\(.*"/etc/fonts/fonts\.conf"')),
    ("font_file", "the font file opened", re.compile(r'openat\(.*\.(ttf|ttc|otf)", O_RDONLY\) = \d')),
    ("frame_ask", "window manager asked for the frame (an X connection of its own)", None),
    ("frame_told", "frame told and that connection closed", None),
    ("cursor", "cursor theme read", re.compile(r'openat\(.*/cursors/\w+", O_RDONLY\) = \d')),
    ("a11y_bus", "accessibility bus joined", re.compile(r'connect\(.*at-spi/bus')),
]


def parse(path):
    calls = []
    for line in path.read_text(errors="replace").splitlines():
        m = LINE.match(line)
        if m:
            calls.append((int(m.group(1)), float(m.group(2)), m.group(3)))
    return calls


def moments(base):
    calls = parse(pathlib.Path(f"{base}.strace"))
    marks = dict(l.split() for l in pathlib.Path(f"{base}.marks").read_text().splitlines())
    main = calls[0][0]
    start = next(t for pid, t, c in calls if c.startswith("execve("))
    found = {}
    # The end of dynamic loading: the first call on the main thread that the
    # loader does not make.
    for pid, t, c in calls:
        if pid == main and not LOADER.match(c) and t > start:
            found["loaded"] = t
            break
    # X connections: each connect to an X socket, set up at the first read
    # of its descriptor, closed at close() of it.
    x_conns = []
    for i, (pid, t, c) in enumerate(calls):
        m = re.match(r"connect\((\d+), \{sa_family=AF_UNIX, sun_path=@?\"?/tmp/\.X11-unix/X", c)
        if not m:
            continue
        fd = m.group(1)
        setup = closed = None
        for pid2, t2, c2 in calls[i + 1:]:
            if setup is None and re.match(rf"(recvfrom|recvmsg|read)\({fd},", c2):
                setup = t2
            if re.match(rf"close\({fd}\)", c2):
                closed = t2
                break
        x_conns.append((t, setup, closed))
    plugin_at = None
    for key, _, regex in MARKERS:
        if regex is None:
            continue
        for pid, t, c in calls:
            if regex.search(c) and "ENOENT" not in c:
                found[key] = t
                break
    plugin_at = found.get("plugin")
    for opened, setup, closed in x_conns:
        if plugin_at is None or opened < plugin_at:
            found["x_check"] = closed or setup
        elif "x_qt" not in found:
            found["x_qt"] = setup
        elif "frame_ask" not in found and closed is not None:
            found["frame_ask"] = setup
            found["frame_told"] = closed
    found["map"] = float(marks["map"])
    found["frame"] = float(marks["frame"])
    return {k: (v - start) * 1000 for k, v in found.items() if v is not None}


def main():
    folder = pathlib.Path(sys.argv[1])
    names = sys.argv[2:] or sorted({p.name.split(".")[0] for p in folder.glob("*.strace")},
                                   key=lambda n: (n != "veldamo", n != "label", n))
    table = {}
    for name in names:
        runs = [moments(str(p)[:-len(".strace")]) for p in sorted(folder.glob(f"{name}.*.strace"))]
        keys = {k for r in runs for k in r}
        table[name] = {k: statistics.median(r[k] for r in runs if k in r) for k in keys}
    rows = [(k, what) for k, what, _ in MARKERS] + [
        ("map", "top-level window mapped (MapNotify)"),
        ("frame", "first frame with content (damage)")]
    rows.sort(key=lambda r: min(table[n].get(r[0], 1e9) for n in names))
    print("| Moment (ms after exec, under strace) | " + " | ".join(names) + " |")
    print("|---|" + "---|" * len(names))
    for key, what in rows:
        cells = []
        for n in names:
            v = table[n].get(key)
            cells.append("—" if v is None else f"{v:.1f}")
        print(f"| {what} | " + " | ".join(cells) + " |")


if __name__ == "__main__":
    main()
