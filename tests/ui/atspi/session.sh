#!/usr/bin/env bash
# Runs a command as under a screen reader: on an X server (Xvfb), inside a
# session bus of its own, with Qt's accessibility bridge always on; the
# accessibility bus starts on demand.
#   usage: session.sh play <veldamo>    plays a game through the bus (play.py)
#          session.sh run <command...>  runs the command
# Exits 77 (skipped) when a tool is missing.
set -euo pipefail

here=$(dirname "$0")
mode=$1
shift

for tool in Xvfb dbus-run-session dbus-send; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done
if ! grep -rqs 'org.a11y.Bus' /usr/share/dbus-1/services; then
  echo "SKIP: at-spi2-core is not installed"
  exit 77
fi
command=("$@")
if [[ $mode == play ]]; then
  # pyatspi comes with the system's Python, which may not be first on PATH.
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
  command=("$python" "$here/play.py" "$@")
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

# An X server of our own. A display whose socket another server holds
# (one not listed in /tmp, say) gives a server that nobody can reach: Xvfb
# says so in its log and starts anyway, so such a display is passed over.
# The server must not reset when its last client leaves (the accessibility
# bus's launcher is one): while it resets, nobody can connect.
start_x() {
  local first=$((100 + $$ % 800)) n
  for ((n = first; n < first + 20; n++)); do
    [[ -e /tmp/.X$n-lock ]] && continue
    : >"$work/display"
    Xvfb ":$n" -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb=$!
    for _ in $(seq 100); do
      [[ -s $work/display ]] || ! kill -0 "$xvfb" 2>/dev/null && break
      sleep 0.1
    done
    if [[ -s $work/display ]] && ! grep -q 'already running' "$work/xvfb.log"; then
      export DISPLAY=":$n"
      return 0
    fi
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    xvfb=
  done
  return 1
}
start_x || { echo "FAIL: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 XDG_RUNTIME_DIR=$work
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
# The buses' chatter goes to a log, shown on failure with the errors.
# Qt's bridge joins once the accessibility bus is up, as when a screen
# reader runs; asking for its address starts it.
start_bus='dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null && exec "$@"'
if ! dbus-run-session -- bash -c "$start_bus" bash "${command[@]}" 2>"$work/bus.log"; then
  grep -v '^dbus-daemon\|^SpiRegistry' "$work/bus.log" >&2
  echo "== Xvfb on $DISPLAY:" >&2
  cat "$work/xvfb.log" >&2
  kill -0 "$xvfb" 2>/dev/null || echo "Xvfb has ended" >&2
  exit 1
fi
