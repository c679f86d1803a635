#!/usr/bin/env bash
# The performance report: builds the `bench` preset, runs every benchmark and
# prints one table of the figures, their ratios and the goals (Markdown, for
# the README), with the machine and the date.
#   tools/perf_report.sh [NAME=PROGRAM ...]
# Needs valgrind (instruction counts), Xvfb and xauth (xvfb-run) and
# python3; libopencv-dev adds the OpenCV comparison. The desktop start-up
# also needs openbox, dbus (dbus-run-session, dbus-send), at-spi2-core and
# libxcb-damage0-dev; NAME=PROGRAM adds a program to its rotation (an
# earlier build of the game, say), shown under the table. The raw results are kept
# in build/bench/report/.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/bench
out=$build/report
mkdir -p "$out"
cmake --preset bench >/dev/null
cmake --build --preset bench

repeat=(--benchmark_repetitions=5 --benchmark_report_aggregates_only=true)
json() { echo --benchmark_out="$out/$1.json" --benchmark_out_format=json; }

echo "== fill, click and scramble without the screen (ours and OpenCV's)" >&2
# Repetitions of ours and OpenCV's interleaved, so that both meet the same
# load on a shared machine.
"$build/bench/picture/picture_bench" --benchmark_repetitions=9 \
  --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
  $(json picture) >&2

echo "== instructions per filled pixel (callgrind)" >&2
for mode in body click6; do
  valgrind --tool=callgrind --callgrind-out-file="$out/callgrind.$mode" \
    --toggle-collect='veldamo::picture::Canvas::FloodFill*' \
    "$build/bench/picture/fill_count" "$mode" 2000 >"$out/fill_count.$mode.txt" 2>/dev/null
  cat "$out/fill_count.$mode.txt" >&2
done

echo "== the 37-click scramble with its repaints in the window, under Xvfb; Japanese and English in turn" >&2
# Four runs in each language, since one run's figures move with the
# machine's load more than the languages differ; taken in turn, each
# language first in every other pair, since the second run of a pair is
# often the slower.
for run in 1 2 3 4; do
  pair=(ja_JP.UTF-8:scramble en_US.UTF-8:scramble_en)
  ((run % 2 == 1)) || pair=("${pair[1]}" "${pair[0]}")
  for lang in "${pair[@]}"; do
    xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" \
      env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="${lang%%:*}" QT_QPA_PLATFORM=xcb \
      "$build/bench/scramble/scramble_bench" "${repeat[@]}" $(json "${lang#*:}.$run") >&2
  done
done

echo "== start-up and peak memory against the minimal Qt program" >&2
"$build/bench/startup/startup_bench" $(json startup) >&2

echo "== start-up on a desktop: Xvfb, openbox, session and accessibility buses" >&2
if [[ -x $build/bench/startup/desktop_startup_bench ]]; then
  "$build/bench/startup/desktop_startup_bench" --starts 20 --json "$out/desktop.json" "$@" \
    2> >(grep -v '^dbus-daemon\|^SpiRegistry' >&2)
else
  echo "desktop_startup_bench not built (libxcb-damage0-dev missing)" >&2
  rm -f "$out/desktop.json"
fi

python3 - "$out" <<'PY'
import json, pathlib, platform, re, subprocess, sys, datetime

out = pathlib.Path(sys.argv[1])

def runs(name):
    return json.loads((out / f"{name}.json").read_text())["benchmarks"]

def median_us(name, bench):
    """Median real time of a benchmark in microseconds, or None."""
    scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}
    for b in runs(name):
        if b.get("run_name") == bench and b.get("aggregate_name") == "median" and not b.get("error_occurred"):
            return b["real_time"] * scale[b["time_unit"]]
    return None

def median_of_runs(name, bench):
    """The median of the medians of the runs name.1, name.2, ..."""
    found = sorted(v for f in out.glob(f"{name}.[0-9]*.json")
                   if (v := median_us(f.name.removesuffix(".json"), bench)) is not None)
    n = len(found)
    return (found[n // 2] + found[(n - 1) // 2]) / 2 if found else None

def counters(name, bench):
    """The counters of the first run whose name starts with `bench`."""
    for b in runs(name):
        if b.get("name", "").startswith(bench) and not b.get("error_occurred"):
            return b
    return None

def figure(pattern, path, what):
    """The first number `pattern` captures in the file; stops the report if none."""
    m = re.search(pattern, path.read_text(), re.M)
    if m is None:
        sys.exit(f"perf_report: no {what} in {path} (pattern {pattern!r})")
    return int(m.group(1))

def instructions_per_pixel(mode):
    ir = figure(r"^(?:totals|summary):\s+(\d+)", out / f"callgrind.{mode}", "instruction total")
    pixels = figure(r"(\d+) pixels painted", out / f"fill_count.{mode}.txt", "count of painted pixels")
    if pixels == 0:
        sys.exit(f"perf_report: fill_count {mode} painted no pixels")
    return ir / pixels

rows = []
def row(what, ours, theirs, ratio, goal, met):
    rows.append((what, ours, theirs, ratio, goal,
                 "yes" if met else ("**no**" if met is not None else ("n/a" if goal else ""))))

def us(v):
    return "n/a" if v is None else (f"{v:.1f} µs" if v < 1000 else f"{v / 1000:.2f} ms")

for bench, cv, what, goal in [
    ("BM_FillBody", "BM_OpenCvFillBody", "Fill of the largest region (body)", 0.25),
    ("BM_Click/6", "BM_OpenCvClick/6", "Click on the body (7 fills)", 0.15),
    ("BM_Click/3", "BM_OpenCvClick/3", "Click on the head (7 fills)", 0.15),
]:
    a, b = median_us("picture", bench), median_us("picture", cv)
    ratio = a / b if a and b else None
    row(what, us(a), f"OpenCV {us(b)}" if b else "OpenCV not installed",
        f"{ratio:.3f}×" if ratio else "n/a", f"≤ {goal}×", ratio <= goal if ratio else None)

for mode, what in [("body", "Instructions per filled pixel, body fill"),
                   ("click6", "Instructions per filled pixel, body click")]:
    ipp = instructions_per_pixel(mode)
    row(what, f"{ipp:.2f}", "", "", "≤ 10", ipp <= 10)

scramble = median_of_runs("scramble", "BM_Scramble37WithRepaints")
row("37-click scramble with its repaints, Xvfb", us(scramble), "", "", "< 5 ms",
    scramble < 5000 if scramble else None)
press = median_of_runs("scramble", "BM_PressToRepaint")
press_en = median_of_runs("scramble_en", "BM_PressToRepaint")
if press and press_en:
    row("Press to repaint in English, Xvfb", us(press_en), f"in Japanese {us(press)}",
        f"{press_en / press:.3f}×", "", None)
for p in ("offscreen", "xcb"):
    c = counters("startup", f"BM_StartupSideBySide/{p}")
    where = "Xvfb" if p == "xcb" else "offscreen"
    if c is None:
        row(f"Start-up to first paint, {where}", "n/a", "", "", "≤ 1.15×", None)
        row(f"Peak memory, {where}", "n/a", "", "", "≤ 1.1×", None)
        continue
    # The one-label window shows what drawing any text at all costs.
    label = "text_ms" in c
    row(f"Start-up to first paint, {where}", f"{c['veldamo_ms']:.1f} ms",
        f"empty Qt window {c['minimal_ms']:.1f} ms"
        + (f"; one-label window {c['text_ms']:.1f} ms" if label else ""),
        f"{c['time_ratio']:.3f}×" + (f" ({c['time_ratio_text']:.3f}× one label)" if label else ""),
        "≤ 1.15×", c["time_ratio"] <= 1.15)
    row(f"Peak memory, {where}", f"{c['veldamo_peak_kb'] / 1024:.1f} MiB",
        f"empty Qt window {c['minimal_peak_kb'] / 1024:.1f} MiB"
        + (f"; one-label window {c['text_peak_kb'] / 1024:.1f} MiB" if label else ""),
        f"{c['memory_ratio']:.3f}×" + (f" ({c['memory_ratio_text']:.3f}× one label)" if label else ""),
        "≤ 1.1×", c["memory_ratio"] <= 1.1)

desktop = out / "desktop.json"
if desktop.exists():
    d = json.loads(desktop.read_text())
    v, l = d["programs"]["veldamo"], d["programs"]["label"]
    where = "desktop (Xvfb, openbox, session and accessibility buses)"
    for key, what, goal in [("map", f"Exec to map, {where}", 1.10),
                            ("frame", f"Exec to first frame with content, {where}", 1.05)]:
        r = v[f"{key}_ratio"]
        row(what, f"{v[key + '_ms']:.1f} ms", f"one-label window {l[key + '_ms']:.1f} ms",
            f"{r:.3f}×", f"≤ {goal}×", r <= goal)
    r = v["memory_ratio"]
    row(f"Peak memory, {where}", f"{v['peak_kb'] / 1024:.1f} MiB",
        f"one-label window {l['peak_kb'] / 1024:.1f} MiB", f"{r:.3f}×", "≤ 1.05×", r <= 1.05)
    row(f"Processor time of a start, {where}", f"{v['cpu_ms']:.1f} ms",
        f"one-label window {l['cpu_ms']:.1f} ms", f"{v['cpu_ms'] / l['cpu_ms']:.3f}×", "", None)
    e = d["programs"].get("english")
    if e:
        for key, what in [("map", "Exec to map in English"),
                          ("frame", "Exec to first frame with content in English")]:
            r = e[f"{key}_ratio_japanese"]
            row(f"{what}, desktop", f"{e[key + '_ms']:.1f} ms", f"in Japanese {v[key + '_ms']:.1f} ms",
                f"{r:.3f}×", "≤ 1.02×", r <= 1.02)
    desktop_note = (f"Desktop start-up: medians of {d['starts']} interleaved starts each; "
                    f"load average {d['load_before']} before, {d['load_after']} after.")
    for name, p in d["programs"].items():
        if name not in ("veldamo", "english", "label"):
            desktop_note += (f" {name}: map {p['map_ms']:.1f} ms ({p['map_ratio']:.3f}×), "
                             f"first frame {p['frame_ms']:.1f} ms ({p['frame_ratio']:.3f}×), "
                             f"{p['peak_kb'] / 1024:.1f} MiB.")
else:
    desktop_note = ""

cpu = next((l.split(":", 1)[1].strip() for l in open("/proc/cpuinfo") if l.startswith("model name")), platform.processor())
cores = sum(1 for l in open("/proc/cpuinfo") if l.startswith("processor"))
commit = subprocess.run(["git", "rev-parse", "--short", "HEAD"], capture_output=True, text=True).stdout.strip()
print(f"\nMachine: {cpu}, {cores} cores, {platform.system()} {platform.release()}; "
      f"{datetime.date.today().isoformat()}, commit {commit}. Times are medians.\n")
print("| Measure | VELDAMO | Reference | Ratio | Goal | Met |")
print("|---|---|---|---|---|---|")
for r in rows:
    print("| " + " | ".join(r) + " |")
if desktop_note:
    print("\n" + desktop_note)
PY
