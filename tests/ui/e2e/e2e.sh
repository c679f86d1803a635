#!/usr/bin/env bash
# The real-window test: VELDAMO on an X server (Xvfb) with a window manager
# (openbox), driven with xdotool and looked at with import, xprop, xwininfo
# and x11_probe.
#   usage: e2e.sh <veldamo> <x11_probe> <resources dir> [screenshot.png]
# With a fourth argument the window as it opens is saved there.
# Exits 77 (skipped) when a tool is missing.
set -euo pipefail

program=$1
probe=$2
resources=$3
screenshot_out=${4:-}

# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
require_tools Xvfb openbox xdotool import xprop xwininfo

# In sanitizer builds, leaks of the system libraries are not ours.
export LSAN_OPTIONS="suppressions=$(dirname "$0")/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

step "X server and window manager"
start_x
export QT_QPA_PLATFORM=xcb

step "start"
# Every map and move of the root's windows from before the program starts.
"$probe" watch >"$work/watch.log" 2>&1 &
pids+=($!)
wait_for 10 grep -q ready "$work/watch.log" || fail "x11_probe watch did not start"
"$program" >"$work/program.log" 2>&1 &
app=$!
pids+=("$app")
find_window() { xdotool search --name '^VELDAMO ver0\.1$' >"$work/window" 2>/dev/null; }
wait_for 20 find_window || fail "no window titled VELDAMO ver0.1"
win=$(head -1 "$work/window")
framed() { xprop -id "$win" _NET_FRAME_EXTENTS | grep -q '='; }
wait_for 10 framed || fail "the window manager did not frame the window"

# Client area position and size, and the frame around it.
measure() {
  read -r cx cy cw ch < <(xwininfo -id "$win" | awk '
    /Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}')
  read -r fl fr ft fb < <(xprop -id "$win" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  fw=$((cw + fl + fr))
  fh=$((ch + ft + fb))
  fx=$((cx - fl))
  fy=$((cy - ft))
}
measure
echo "client ${cw}x${ch} at $cx,$cy; frame extents $fl $fr $ft $fb"
frame=$("$probe" top "$win") || fail "no frame around the window"

# first_map: the frame's place and size when it was first mapped.
first_map() { awk -v f="$frame" '$1 == "map" && $2 == f {print $3, $4, $5, $6; exit}' "$work/watch.log"; }
# moves: the frame's places after its first map that differ from it.
moves() {
  awk -v f="$frame" '$2 != f {next} $1 == "map" && !m {m = 1; x = $3; y = $4; next}
    m && ($3 != x || $4 != y) {print $1, $3, $4}' "$work/watch.log"
}
read -r mx my mw mh < <(first_map) || fail "the frame's map was not seen"
echo "first map: ${mw}x${mh} at $mx,$my"
((mw == fw && mh == fh)) || fail "mapped at ${mw}x${mh}, framed ${fw}x${fh}"
((mx == (1024 - fw) / 2 && my == (768 - fh) / 2)) || fail "first mapped at $mx,$my, not centred"
((fx == mx && fy == my)) || fail "the window moved from $mx,$my to $fx,$fy"

step "centred on the screen; title, class and fixed size"
xprop -id "$win" _NET_WM_NAME | grep -qx '_NET_WM_NAME(UTF8_STRING) = "VELDAMO ver0.1"' ||
  fail "title: $(xprop -id "$win" _NET_WM_NAME)"
xprop -id "$win" WM_CLASS | grep -q '"VELDAMO"$' || fail "class: $(xprop -id "$win" WM_CLASS)"
[[ "$cw x $ch" == "462 x 339" ]] || fail "client area is ${cw}x${ch}"
hints=$(xprop -id "$win" WM_NORMAL_HINTS)
grep -q 'minimum size: 462 by 339' <<<"$hints" || fail "minimum size: $hints"
grep -q 'maximum size: 462 by 339' <<<"$hints" || fail "maximum size: $hints"
actions=$(xprop -id "$win" _NET_WM_ALLOWED_ACTIONS)
grep -q '_NET_WM_ACTION_CLOSE' <<<"$actions" || fail "cannot close: $actions"
grep -q '_NET_WM_ACTION_MINIMIZE' <<<"$actions" || fail "cannot minimise: $actions"
if grep -q -E 'MAXIMIZE|RESIZE' <<<"$actions"; then fail "can resize or maximise: $actions"; fi
xdotool windowsize "$win" 600 500
sleep 0.3
xwininfo -id "$win" | grep -q 'Width: 462' || fail "the window could be resized"

step "icon"
"$probe" icon "$win" "$resources/mainicon.ico" || fail "_NET_WM_ICON is not the program icon"

step "the picture as it opens"
vx=$((cx + 17))  # Image1 at 9,8 in Panel1 at 8,8
vy=$((cy + 16))
expect_picture 1
if [[ -n $screenshot_out ]]; then
  import -window root -crop "${fw}x${fh}+${fx}+${fy}" +repage "$screenshot_out"
  echo "saved $screenshot_out"
fi

step "cursor"
expect_cursors

step "the window stays where it was first mapped"
[[ -z $(moves) ]] || fail "the window moved after its first map: $(moves | head -3)"

step "idle, the program sleeps"
# Context switches of all its threads over two seconds without input.
switches() { cat /proc/"$app"/task/*/status | awk '/ctxt_switches/ {n += $2} END {print n}'; }
sleep 0.5
before_idle=$(switches)
sleep 2
woken=$(($(switches) - before_idle))
echo "$woken wake-ups in 2 s"
((woken <= 2)) || fail "the idle program woke $woken times in 2 s"

step "Alt+B starts an advanced game at once: a press right after it counts"
# The body, pressed in the same breath as the keys.
xdotool key --clearmodifiers alt+b mousemove $((vx + 100)) $((vy + 170)) click 1
level_changed() { shot pressed && ! "$probe" same "$work/start.png" "$work/pressed.png" $((cx + 232)) $((cy + 8)) 217 41; }
wait_for 10 level_changed || fail "Alt+B did not start an advanced game"
xdotool mousemove 5 5
wait_for 10 settled || fail "the window did not settle"
cp "$work/again.png" "$work/pressed.png"

step "Alt+Shift+B starts a new one"
xdotool key --clearmodifiers alt+shift+b
# A fresh game shows its opening text, which the judged press had replaced.
fresh() { shot game && status_differs "$work/pressed.png" "$work/game.png" 1; }
wait_for 10 fresh || fail "Alt+Shift+B did not start a new game, or the press after Alt+B was not judged"
wait_for 10 settled || fail "the window did not settle"
cp "$work/again.png" "$work/game.png"

step "minimised and restored, the running game is unchanged"
xdotool windowminimize "$win"
iconic() { xprop -id "$win" WM_STATE | grep -q 'window state: Iconic'; }
wait_for 10 iconic || fail "the window was not minimised"
xdotool windowactivate "$win"
restored_window() {
  xprop -id "$win" WM_STATE | grep -q 'window state: Normal' &&
    shot back && "$probe" same "$work/game.png" "$work/back.png" "$cx" "$cy" "$cw" "$ch"
}
wait_for 10 restored_window || fail "the window came back changed"
xwininfo -id "$win" | grep -q "Absolute upper-left X:  $cx" || fail "the window moved"

"$probe" solve "$work/game.png" "$vx" "$vy" 1 >"$work/presses" || fail "cannot read the board"
mapfile -t presses <"$work/presses"
echo "${#presses[@]} presses"

# All presses but the last, then wait for the window to settle.
for ((i = 0; i + 1 < ${#presses[@]}; i++)); do
  read -r px py <<<"${presses[$i]}"
  xdotool mousemove "$px" "$py" click 1
done
wait_for 10 settled || fail "the window did not settle"

step "the last press restores the panda"
read -r px py <<<"${presses[-1]}"
xdotool mousemove "$px" "$py" click 1
expect_restored 1 "the last press"
won_text() { shot won && status_differs "$work/before.png" "$work/won.png" 1; }
wait_for 10 won_text || fail "the status text did not change on the win"

step "Alt+F4 ends the program with exit code 0"
xdotool key --clearmodifiers alt+F4
expect_exit_0 Alt+F4

# A desktop scale, as desktops set it for X11 programs: Xft.dpi, and for Qt
# programs on some desktops also QT_SCREEN_SCALE_FACTORS (given as a third
# argument). The window scales by the whole factor below it (1.75 and above
# count as 2).
scaled_run() {
  local dpi=$1 scale=$2 factors=${3:-}
  step "desktop scale $((dpi * 100 / 96))%${factors:+, QT_SCREEN_SCALE_FACTORS=$factors}: whole factor $scale"
  echo "Xft.dpi: $dpi" | xrdb -merge
  QT_SCREEN_SCALE_FACTORS=$factors "$program" >"$work/program.log" 2>&1 &
  app=$!
  pids+=("$app")
  # The last program has ended, so the window found is the new one.
  wait_for 20 find_window || fail "no window at Xft.dpi $dpi"
  win=$(head -1 "$work/window")
  wait_for 10 framed || fail "the window manager did not frame the window"
  measure
  echo "client ${cw}x${ch} at $cx,$cy"
  ((cw == 462 * scale && ch == 339 * scale)) || fail "client area ${cw}x${ch} at scale $scale"
  frame=$("$probe" top "$win") || fail "no frame around the window"
  read -r mx my mw mh < <(first_map) || fail "the frame's map was not seen"
  # The client's place is whole logical pixels, so a device pixel off at 2.
  local dx=$((mx - (1024 - fw) / 2)) dy=$((my - (768 - fh) / 2))
  echo "first map: ${mw}x${mh} at $mx,$my"
  ((dx <= 0 && dx > -scale && dy <= 0 && dy > -scale)) || fail "first mapped at $mx,$my, not centred"
  ((mx == fx && my == fy)) || fail "the window moved from $mx,$my to $fx,$fy"

  vx=$((cx + 17 * scale))
  vy=$((cy + 16 * scale))
  expect_picture "$scale"
  if ((scale > 1)); then
    # Text is drawn at the screen's density, not enlarged.
    ! "$probe" blocks "$work/start.png" $((cx + 232 * scale)) $((cy + 112 * scale)) \
      $((217 * scale)) $((81 * scale)) "$scale" || fail "the status text is enlarged, not redrawn"
  fi

  # A whole game, pressed at screen points: the hit test at this scale.
  xdotool key --clearmodifiers alt+a
  started() { shot game && status_differs "$work/start.png" "$work/game.png" "$scale"; }
  wait_for 10 started || fail "Alt+A did not start a game"
  wait_for 10 settled || fail "the window did not settle"
  "$probe" solve "$work/again.png" "$vx" "$vy" 0 "$scale" >"$work/presses" || fail "cannot read the board"
  press_all 3 "$work/presses"
  expect_restored "$scale" "the presses at scale $scale"
  xdotool mousemove 5 5

  xdotool key --clearmodifiers alt+shift+x
  expect_exit_0 Alt+Shift+X
}
if command -v xrdb >/dev/null; then
  scaled_run 120 1
  scaled_run 144 1
  scaled_run 192 2
  scaled_run 144 1 1.5
else
  echo "xrdb is not installed: desktop scales not tried"
fi
echo "PASS"
