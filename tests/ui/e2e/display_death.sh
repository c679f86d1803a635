#!/usr/bin/env bash
# The display going away under the program, many times over, at a table of
# moments: the program must say one line and end with status 1 each time,
# never abort or crash.
#   usage: display_death.sh <veldamo> <plugin dir> [rounds]
# Moments: while it starts (the X server killed after a range of delays from
# the exec, before and while Qt connects), and from inside through the test
# plugin (plugins/generic: veldamokill): as the window's controls are built,
# as its native window is made, as it is shown, idle, during a scramble.
# Each on a bare X server, under a window manager, and with the accessibility
# bus up and a client listening to it; then a Wayland compositor that quits.
# Exits 77 (skipped) when a tool is missing.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
program=$1
plugins=$2
rounds=${3:-5}

# shellcheck source=common.sh
source "$here/common.sh"
require_tools Xvfb openbox dbus-run-session dbus-send
export LSAN_OPTIONS="suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export QT_PLUGIN_PATH=$plugins XDG_RUNTIME_DIR=$work
unset WAYLAND_DISPLAY QT_QPA_PLATFORM QT_QPA_GENERIC_PLUGINS
chmod 700 "$work"

deaths=0
expected='^veldamo: (no graphical display could be opened \(DISPLAY/WAYLAND_DISPLAY\)|the display went away \(the (X11|Wayland) connection broke\))$'

# check <what>: the program $app ended within 20 s with status 1, nothing on
# its standard output and exactly one line, the expected one, on its errors.
check() {
  local what=$1 code=0
  ended() { ! kill -0 "$app" 2>/dev/null; }
  if ! wait_for 20 ended; then
    if command -v gdb >/dev/null; then
      gdb -p "$app" -batch -ex "thread apply all bt" 2>/dev/null | grep -E '^(#|Thread)' >&2 || true
    fi
    kill -9 "$app" 2>/dev/null || true
    fail "$what: the program is still running 20 s after its display went away"
  fi
  wait "$app" || code=$?
  local lines
  lines=$(wc -l <"$work/err.log")
  if ((code != 1)) || [[ -s $work/out.log ]] || ((lines != 1)) ||
    ! grep -Eq "$expected" "$work/err.log"; then
    echo "== standard output:" >&2
    cat "$work/out.log" >&2
    echo "== standard error:" >&2
    cat "$work/err.log" >&2
    fail "$what: exit status $code"
  fi
  deaths=$((deaths + 1))
}

# An X server of its own for each death; sets server and DISPLAY.
start_x() {
  : >"$work/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
  server=$!
  disown "$server"  # its death is the test's doing: no job report
  pids+=("$server")
  wait_for 10 test -s "$work/display" || fail "Xvfb did not start"
  export DISPLAY=":$(cat "$work/display")"
}
# Kills the server if it is still there and waits for it, with its window
# manager; removes what a killed server leaves behind, unless another test's
# server has taken the display number over meanwhile (a new server takes the
# number of a dead one): a lock that names another server, or a socket where
# a server listens, is that server's own.
end_x() {
  kill -9 "$server" 2>/dev/null || true
  gone() { ! kill -0 "$server" 2>/dev/null; }
  wait_for 10 gone || fail "Xvfb outlived SIGKILL"
  if [[ -n ${wm:-} ]]; then
    wait "$wm" 2>/dev/null || true
    wm=
  fi
  local lock="/tmp/.X${DISPLAY#:}-lock"
  if [[ "$(tr -d ' \n' <"$lock" 2>/dev/null)" == "$server" ]]; then
    rm -f "$lock"
  fi
  /usr/bin/python3 - "/tmp/.X11-unix/X${DISPLAY#:}" <<'PY'
import os, socket, sys
try:
    socket.socket(socket.AF_UNIX).connect(sys.argv[1])
except ConnectionRefusedError:
    os.unlink(sys.argv[1])
except OSError:
    pass
PY
}
start_wm() {
  openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  pids+=("$wm")
  wait_for 10 xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1 || true
  # openbox names itself before it has finished starting, and a window
  # mapped in between is never mapped (a one-label Qt window too): it stays
  # unmapped at 0,0, the kill at 'shown' never comes, and the server lives.
  sleep 0.5
}

# die_while_starting <setting> <delay>: the server killed <delay> seconds
# after the exec.
die_while_starting() {
  start_x
  [[ $1 == wm ]] && start_wm
  "$program" >"$work/out.log" 2>"$work/err.log" &
  app=$!
  sleep "$2"
  kill -9 "$server"
  check "$1, server killed $2 s after the start"
  end_x
}

# die_at <setting> <moment>: the server killed by the plugin at the moment.
die_at() {
  start_x
  [[ $1 == wm ]] && start_wm
  VELDAMO_TEST_DISPLAY_PID=$server QT_QPA_GENERIC_PLUGINS=veldamokill:$2 \
    "$program" >"$work/out.log" 2>"$work/err.log" &
  app=$!
  check "$1, server killed at '$2'"
  end_x
}

run_setting() {
  local setting=$1 round delay moment
  for ((round = 0; round < rounds; round++)); do
    for delay in 0 0.01 0.03 0.06; do die_while_starting "$setting" "$delay"; done
    for moment in layout surface shown idle scramble; do die_at "$setting" "$moment"; done
  done
  echo "-- $setting: $deaths deaths so far, each one line and status 1"
}

if [[ ${VELDAMO_DEATH_BUS:-} == inside ]]; then
  # Inside a session bus: the accessibility bus up, Qt's bridge on, and a
  # client listening to every event, as a screen reader does.
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  if [[ -x /usr/bin/python3 ]] && /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
    /usr/bin/python3 -c '
import pyatspi
pyatspi.Registry.registerEventListener(lambda event: None, "object:", "window:", "focus:")
pyatspi.Registry.start()' >/dev/null 2>&1 &
    pids+=($!)
  fi
  run_setting "accessibility bus"
  exit 0
fi

run_setting bare
run_setting wm
start_bus='dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null && exec "$@"'
VELDAMO_DEATH_BUS=inside dbus-run-session -- bash -c "$start_bus" bash bash \
  "$0" "$program" "$plugins" "$rounds" 2>"$work/bus.log" | grep -v '^SpiRegistry' ||
  fail "with the accessibility bus: $(grep -v '^dbus-daemon\|^SpiRegistry' "$work/bus.log" | tail -5)"
deaths=$((deaths + rounds * 9))

# A Wayland compositor that quits under a native Wayland window.
if command -v weston >/dev/null; then
  unset DISPLAY
  for ((round = 0; round < rounds; round++)); do
    for moment in shown idle scramble; do
      rm -f "$XDG_RUNTIME_DIR/veldamo-death"*
      weston --backend=headless-backend.so --socket=veldamo-death --width=1024 --height=768 \
        >/dev/null 2>&1 &
      server=$!
      disown "$server"
      pids+=("$server")
      wait_for 20 test -S "$XDG_RUNTIME_DIR/veldamo-death" || fail "weston did not start"
      WAYLAND_DISPLAY=veldamo-death VELDAMO_TEST_DISPLAY_PID=$server \
        QT_QPA_GENERIC_PLUGINS=veldamokill:$moment "$program" >"$work/out.log" 2>"$work/err.log" &
      app=$!
      check "Wayland, compositor killed at '$moment'"
      kill -9 "$server" 2>/dev/null || true
    done
  done
  echo "-- Wayland: $deaths deaths in all"
fi
echo "PASS: $deaths deaths of the display, each one line and status 1"
