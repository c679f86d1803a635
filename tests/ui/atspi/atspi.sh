#!/usr/bin/env bash
# The screen-reader test: VELDAMO on an X server (Xvfb) inside its own
# session bus, played through the accessibility bus by play.py.
#   usage: atspi.sh <veldamo>
# Exits 77 (skipped) when a tool is missing.
set -euo pipefail

program=$1
here=$(dirname "$0")

for tool in Xvfb dbus-run-session; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done
# The accessibility bus is started on demand through the session bus.
if ! grep -rqs 'org.a11y.Bus' /usr/share/dbus-1/services; then
  echo "SKIP: at-spi2-core is not installed"
  exit 77
fi
# pyatspi comes with the system's Python, which may not be the first on PATH.
python=
for candidate in python3 /usr/bin/python3; do
  if command -v "$candidate" >/dev/null && "$candidate" -c 'import pyatspi' 2>/dev/null; then
    python=$candidate
    break
  fi
done
if [[ -z $python ]]; then
  echo "SKIP: no Python with pyatspi (python3-pyatspi)"
  exit 77
fi

# In sanitizer builds, leaks of the system libraries are not ours.
export LSAN_OPTIONS="suppressions=$here/../e2e/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

work=$(mktemp -d)
xvfb=
cleanup() {
  [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
  [[ -s $work/display ]] && break
  sleep 0.1
done
[[ -s $work/display ]] || { echo "FAIL: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -1 "$work/display")"
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
export XDG_RUNTIME_DIR=$work
# The buses' chatter and the program's errors go to a log, shown on failure.
if ! dbus-run-session -- "$python" "$here/play.py" "$program" 2>"$work/bus.log"; then
  grep -v '^dbus-daemon\|^SpiRegistry' "$work/bus.log" >&2
  exit 1
fi
