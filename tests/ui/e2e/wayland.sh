#!/usr/bin/env bash
# VELDAMO on a Wayland desktop: weston, headless, with XWayland.
#   usage: wayland.sh <veldamo>
# Where the desktop offers XWayland (DISPLAY) the program is an X11 client;
# with only WAYLAND_DISPLAY it runs as a native Wayland client. Neither start
# prints anything. Exits 77 (skipped) when weston or XWayland is missing.
set -euo pipefail

program=$1

# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
require_tools weston Xwayland xdotool
export LSAN_OPTIONS="suppressions=$(dirname "$0")/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime XDG_SESSION_TYPE=wayland
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
weston --backend=headless-backend.so --xwayland --socket=veldamo-test \
  --width=1024 --height=768 --log="$work/weston.log" >/dev/null 2>&1 &
pids+=($!)
x_display() { grep -o 'xserver listening on display :[0-9]*' "$work/weston.log" 2>/dev/null | grep -o ':[0-9]*'; }
wait_for 20 test -S "$XDG_RUNTIME_DIR/veldamo-test" || fail "weston did not start"
wait_for 20 x_display >/dev/null || fail "weston offers no XWayland"
xwayland=$(x_display)

echo "-- with XWayland: an X11 client"
DISPLAY=$xwayland WAYLAND_DISPLAY=veldamo-test "$program" >"$work/xwayland.log" 2>&1 &
app=$!
pids+=("$app")
on_x() { DISPLAY=$xwayland xdotool search --name '^VELDAMO ver0\.1$' >/dev/null 2>&1; }
wait_for 30 on_x || fail "no X11 window on XWayland"
[[ ! -s $work/xwayland.log ]] || fail "the start printed: $(head -3 "$work/xwayland.log")"
kill "$app"

echo "-- Wayland only: a native client"
WAYLAND_DISPLAY=veldamo-test "$program" >"$work/native.log" 2>&1 &
app=$!
pids+=("$app")
sleep 3
if ! kill -0 "$app" 2>/dev/null; then
  set +e
  wait "$app"
  code=$?
  set -e
  if ((code == 1)) && grep -q "qt6-wayland" "$work/native.log"; then
    echo "Qt's Wayland plugin is not installed, and the program says so: $(cat "$work/native.log")"
  else
    fail "the program ended with code $code"
  fi
else
  [[ ! -s $work/native.log ]] || fail "the start printed: $(head -3 "$work/native.log")"
fi
echo "PASS"
