# Shared by the real-window tests (sourced): a work folder cleaned up at the
# end with the processes started, failing with the logs, waiting, screenshots,
# and an X server (Xvfb, 1024 x 768) with a window manager (openbox).
# Expects $probe to name x11_probe and $resources the resources folder.

# require_tools <tool...>: exits 77 (skipped) when one is missing.
require_tools() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIP: $tool is not installed"
      exit 77
    fi
  done
}

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  for log in "$work"/*.log; do
    [[ -s $log ]] && { echo "== $log" >&2; tail -20 "$log" >&2; }
  done
  exit 1
}
step() { echo "-- $*"; }

# wait_for <seconds> <command...>: runs the command until it succeeds.
wait_for() {
  local limit=$1
  shift
  local end=$((SECONDS + limit))
  until "$@"; do
    ((SECONDS < end)) || return 1
    sleep 0.1
  done
}

shot() { import -window root "$work/$1.png"; }
# settled: two screenshots 0.3 s apart show the window alike.
settled() {
  shot before
  sleep 0.3
  shot again
  "$probe" same "$work/before.png" "$work/again.png" "$cx" "$cy" "$cw" "$ch"
}

# Sets cx, cy, cw, ch to the client area of window $win.
measure_client() {
  read -r cx cy cw ch < <(xwininfo -id "$win" | awk '
    /Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}')
}

# press_all <button> <file>: moves to each "x y" of the file and clicks.
press_all() {
  local button=$1 px py
  while read -r px py; do
    xdotool mousemove "$px" "$py" click "$button"
  done <"$2"
}

# expect_exit_0 <what>: the program $app ends within 20 s with exit code 0.
expect_exit_0() {
  ended() { ! kill -0 "$app" 2>/dev/null; }
  wait_for 20 ended || fail "the program is still running after $1"
  local code=0
  wait "$app" || code=$?
  ((code == 0)) || fail "exit code $code after $1"
}

# expect_picture <scale>: the view at $vx, $vy shows the picture's visible
# half (in scale x scale blocks) within 10 s; the screenshot is start.png.
expect_picture() {
  local scale=$1
  start_shown() { shot start && "$probe" picture "$work/start.png" "$vx" "$vy" "$resources/panda.bmp" "$scale" 2>/dev/null; }
  wait_for 10 start_shown || {
    "$probe" picture "$work/start.png" "$vx" "$vy" "$resources/panda.bmp" "$scale"
    fail "the view does not show the picture's visible half in ${scale}x${scale} blocks"
  }
}

# expect_restored <scale> <what>: the view at $vx, $vy shows the picture's
# visible half again within 10 s; the screenshot is won.png.
expect_restored() {
  local scale=$1 what=$2
  restored() { shot won && "$probe" picture "$work/won.png" "$vx" "$vy" "$resources/panda.bmp" "$scale" 2>/dev/null; }
  wait_for 10 restored || fail "$what did not restore the picture"
}

# status_differs <before.png> <after.png> <scale>: the status panel of the
# client at $cx, $cy differs between the two screenshots.
status_differs() {
  local scale=$3
  ! "$probe" same "$1" "$2" $((cx + 232 * scale)) $((cy + 112 * scale)) $((217 * scale)) $((81 * scale))
}

# expect_cursors: the custom cursor over the picture at $vx, $vy, another
# one over the window's lower right ($cx, $cy).
expect_cursors() {
  xdotool mousemove $((vx + 100)) $((vy + 150))
  sleep 0.3
  "$probe" cursor "$resources/mycsr.cur" || fail "the custom cursor is not shown over the picture"
  xdotool mousemove $((cx + 300)) $((cy + 310))
  sleep 0.3
  "$probe" not-cursor "$resources/mycsr.cur" || fail "the custom cursor shows outside the picture"
  xdotool mousemove 5 5
}

# Starts Xvfb and openbox and exports DISPLAY.
start_x() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  pids+=($!)
  wait_for 10 test -s "$work/display" || fail "Xvfb did not start"
  export DISPLAY=":$(head -1 "$work/display")"
  unset WAYLAND_DISPLAY
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  pids+=($!)
  wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  wait_for 10 wm_running || fail "openbox did not start"
  xdotool mousemove 5 5
}
