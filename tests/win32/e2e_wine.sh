#!/usr/bin/env bash
# The real-window test of the Windows program: veldamo.exe under Wine on an X
# server (Xvfb) with a window manager (openbox), driven with xdotool and
# looked at with import, xprop, xwininfo and x11_probe (a host program).
# Wine shows the Win32 window, its icon and its cursors as X ones; its
# controls' texts are read from beside it with window_texts.exe.
# The game is played in the original Japanese, then started once in each
# other language of the table below; Wine takes the user's UI language, and
# so the game its language, from the locale a program is started in.
#   usage: e2e_wine.sh <veldamo.exe> <x11_probe> <resources dir> <window_texts.exe>
# Exits 77 (skipped) when a tool is missing.
set -euo pipefail

program=$1
probe=$2
resources=$3
texts_program=$4

# shellcheck source=../ui/e2e/common.sh
source "$(dirname "$0")/../ui/e2e/common.sh"
require_tools wine wineserver Xvfb openbox xdotool import xprop xwininfo

# What the window shows in each locale it is started in, as window_texts
# prints it (a line feed as \n), texts separated by |: at start (the three
# buttons, the level and the greeting) and once an advanced game runs (the
# level and the restore request). Japanese is the original; in any other
# language no Japanese is left.
original=ja_JP.UTF-8
declare -A texts=(
  ["ja_JP.UTF-8 start"]='初級開始(&A)|上級開始(&B)|やめる(&X)|難易度：初級|陰極まれば陽に転じ\n 陽極まれば陰に転ず\n  陰陽和して大極に至る'
  ["ja_JP.UTF-8 game"]='難易度：上級|このパンダを\n元に戻してください'
  ["en_US.UTF-8 start"]='Beginner(&A)|Advanced(&B)|E&xit|Level: Beginner|Full yin turns to yang,\n full yang turns to yin;\n  as one, they are whole'
  ["en_US.UTF-8 game"]='Level: Advanced|Please put this panda\nback the way it was'
)
others=(en_US.UTF-8)
locale=$original
unset LC_ALL LC_MESSAGES LANGUAGE
export LANG=$original

step "X server and window manager"
start_x

step "Wine prefix of this run"
export WINEPREFIX="$work/prefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
stop_wine() { wineserver -k 2>/dev/null || true; }
trap 'stop_wine; cleanup' EXIT
wine wineboot --init >"$work/wineboot.log" 2>&1 || fail "wineboot failed"
# The layout's face, mapped to the Japanese gothic face installed here.
wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
  /v 'ＭＳ ゴシック' /t REG_SZ /d IPAGothic /f >"$work/reg.log" 2>&1 || fail "reg add failed"
wineserver -w

# Wine makes hidden windows of its own too: the visible one by its title.
find_window() { xdotool search --onlyvisible --name '^VELDAMO ver0\.1$' >"$work/window" 2>/dev/null; }
framed() { xprop -id "$win" _NET_FRAME_EXTENTS | grep -q '='; }
# start_program <when>: starts the program and waits for its framed window,
# $win.
start_program() {
  LANG=$locale wine "$program" >"$work/program.log" 2>&1 &
  app=$!
  pids+=("$app")
  wait_for 60 find_window || fail "no window titled VELDAMO ver0.1 $1"
  win=$(head -1 "$work/window")
  wait_for 10 framed || fail "the window manager did not frame the window $1"
}

# texts_shown <state>: the window shows the texts of $locale in that state.
texts_shown() {
  local want text
  LANG=$locale wine "$texts_program" 'VELDAMO ver0.1' >"$work/texts" 2>"$work/texts.log" || return 1
  grep -qxF 'VELDAMO ver0.1' "$work/texts" || return 1
  IFS='|' read -ra want <<<"${texts[$locale $1]}"
  for text in "${want[@]}"; do
    grep -qxF -- "$text" "$work/texts" || return 1
  done
  if [[ $locale != "$original" ]] && LC_ALL=C.UTF-8 grep -qP '[\x{3040}-\x{30FF}\x{4E00}-\x{9FFF}\x{FF01}-\x{FF5E}]' "$work/texts"; then
    return 1
  fi
}
# expect_texts <state> <when>
expect_texts() {
  wait_for 10 texts_shown "$1" ||
    fail "the window does not show the $locale texts $2; it shows:"$'\n'"$(sed 's/^/  /' "$work/texts")"
}

step "start"
start_program "at start"
measure_client
echo "client ${cw}x${ch} at $cx,$cy"

step "the texts in the original Japanese"
expect_texts start "at start"

step "title, fixed size, centred"
xprop -id "$win" _NET_WM_NAME | grep -qx '_NET_WM_NAME(UTF8_STRING) = "VELDAMO ver0.1"' ||
  fail "title: $(xprop -id "$win" _NET_WM_NAME)"
[[ "$cw x $ch" == "462 x 339" ]] || fail "client area is ${cw}x${ch}"
hints=$(xprop -id "$win" WM_NORMAL_HINTS)
grep -q 'minimum size: 462 by 339' <<<"$hints" || fail "minimum size: $hints"
grep -q 'maximum size: 462 by 339' <<<"$hints" || fail "maximum size: $hints"
actions=$(xprop -id "$win" _NET_WM_ALLOWED_ACTIONS)
grep -q '_NET_WM_ACTION_MINIMIZE' <<<"$actions" || fail "cannot minimise: $actions"
if grep -q -E 'MAXIMIZE|RESIZE' <<<"$actions"; then fail "can resize or maximise: $actions"; fi
# Centred by Windows' outer size, whose frame Wine reckons itself: the
# client's middle lies within a title bar's height of the screen's.
((cx + cw / 2 - 512 <= 1 && 512 - (cx + cw / 2) <= 1)) || fail "not centred across: client at $cx"
((cy + ch / 2 - 384 >= 0 && cy + ch / 2 - 384 <= 24)) || fail "not centred down: client at $cy"

step "icon"
"$probe" icon "$win" "$resources/mainicon.ico" || fail "_NET_WM_ICON is not the program icon"

step "the picture as it opens, pixel for pixel"
vx=$((cx + 17))  # Image1 at 9,8 in Panel1 at 8,8
vy=$((cy + 16))
expect_picture 1

step "cursor"
expect_cursors

step "Alt+B starts an advanced game"
xdotool windowfocus "$win" 2>/dev/null || true
xdotool key --clearmodifiers alt+b
level_changed() { shot game && ! "$probe" same "$work/start.png" "$work/game.png" $((cx + 232)) $((cy + 8)) 217 41; }
wait_for 10 level_changed || fail "Alt+B did not start an advanced game"
wait_for 10 settled || fail "the window did not settle"
cp "$work/again.png" "$work/game.png"
expect_texts game "in an advanced game"

step "a double click counts as two presses"
# At three shades a double click and one more press bring the parts back.
xdotool mousemove $((vx + 100)) $((vy + 170)) click --repeat 2 --delay 60 1
wait_for 10 settled || fail "the window did not settle"
! "$probe" same "$work/game.png" "$work/again.png" "$vx" "$vy" 200 300 || fail "the double click changed nothing"
xdotool click 1
third() { shot third && "$probe" same "$work/game.png" "$work/third.png" "$vx" "$vy" 200 300 2>/dev/null; }
wait_for 10 third || fail "a double click and a press did not make three presses"
wait_for 10 settled || fail "the window did not settle"

step "the game won by real clicks"
"$probe" solve "$work/again.png" "$vx" "$vy" 1 >"$work/presses" || fail "cannot read the board"
echo "$(wc -l <"$work/presses") presses"
press_all 1 "$work/presses"
xdotool mousemove 5 5
expect_restored 1 "the clicks"
won_text() { shot won && status_differs "$work/again.png" "$work/won.png" 1; }
wait_for 10 won_text || fail "the status text did not change on the win"

step "the task bar: the program's own window, VELDAMO, minimises and restores the window"
owner=$(xprop -id "$win" WM_TRANSIENT_FOR | awk '/window id/ {print $NF}')
[[ -n $owner ]] || fail "the window has no owner"
xprop -id "$owner" WM_NAME | grep -qx 'WM_NAME(STRING) = "VELDAMO"' ||
  fail "the owner is $(xprop -id "$owner" WM_NAME)"
xprop -id "$win" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR ||
  fail "the window has a task bar button of its own"
! xprop -id "$owner" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR ||
  fail "the program's own window has no task bar button"
map_state() { xwininfo -id "$1" | awk '/Map State/ {print $3}'; }
xdotool windowminimize "$win"
hidden() { [[ $(map_state "$win") != IsViewable ]]; }
wait_for 10 hidden || fail "minimising left the window on screen"
xdotool windowactivate "$owner" 2>/dev/null || true
shown() { [[ $(map_state "$win") == IsViewable ]]; }
wait_for 10 shown || fail "restoring the program did not show the window"
wait_for 10 settled || fail "the window did not settle after the restore"

step "Alt+F4 ends the program with exit code 0"
xdotool windowfocus "$win" 2>/dev/null || true
xdotool key --clearmodifiers alt+F4
expect_exit_0 Alt+F4

for locale in "${others[@]}"; do
  step "started in $locale: the window's texts at start and in an advanced game, Alt+X"
  start_program "in $locale"
  expect_texts start "at start"
  xdotool windowfocus "$win" 2>/dev/null || true
  xdotool key --clearmodifiers alt+b
  expect_texts game "after Alt+B"
  xdotool key --clearmodifiers alt+x
  expect_exit_0 "Alt+X in $locale"
done
locale=$original

step "desktop at 200%: whole factor 2, a game won by right-button presses, Alt+X"
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 192 /f >"$work/reg.log" 2>&1 ||
  fail "reg add failed"
start_program "at 200%"
measure_client
[[ "$cw x $ch" == "924 x 678" ]] || fail "client area at 200% is ${cw}x${ch}"
vx=$((cx + 34))
vy=$((cy + 32))
expect_picture 2
xdotool windowfocus "$win" 2>/dev/null || true
xdotool key --clearmodifiers alt+a
started() { shot game && status_differs "$work/start.png" "$work/game.png" 2; }
wait_for 10 started || fail "Alt+A did not start a game"
wait_for 10 settled || fail "the window did not settle"
"$probe" solve "$work/again.png" "$vx" "$vy" 0 2 >"$work/presses" || fail "cannot read the board"
press_all 3 "$work/presses"
expect_restored 2 "the presses at 200%"
xdotool key --clearmodifiers alt+x
expect_exit_0 Alt+X

step "with a screen reader: Tab reaches the picture after the buttons, the arrows and Space press its parts"
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >"$work/reg.log" 2>&1 ||
  fail "reg add failed"
# The system's screen-reader flag, where Windows keeps it.
wine reg add 'HKCU\Control Panel\Accessibility\Blind Access' /v On /d 1 /f >"$work/reg.log" 2>&1 ||
  fail "reg add failed"
start_program "with a screen reader"
measure_client
vx=$((cx + 17))
vy=$((cy + 16))
expect_picture 1
xdotool windowfocus "$win" 2>/dev/null || true
xdotool key --clearmodifiers alt+b
wait_for 10 settled || fail "the window did not settle"
cp "$work/again.png" "$work/keys0.png"
# Alt+B left the focus on its button: past the last one, the picture, on
# its first part.
xdotool key Tab Tab
wait_for 10 settled || fail "the window did not settle"
cp "$work/again.png" "$work/keys1.png"
! "$probe" same "$work/keys0.png" "$work/keys1.png" "$vx" "$vy" 200 300 ||
  fail "Tab did not bring the focus mark to the picture"
# Space presses the left ear (and the head); Right, Space the right ear.
xdotool key space
wait_for 10 settled || fail "the window did not settle"
cp "$work/again.png" "$work/keys2.png"
! "$probe" same "$work/keys1.png" "$work/keys2.png" "$vx" "$vy" 200 300 ||
  fail "Space on the picture pressed nothing"
xdotool key Right space
wait_for 10 settled || fail "the window did not settle"
! "$probe" same "$work/keys2.png" "$work/again.png" "$vx" "$vy" 200 300 ||
  fail "Right and Space pressed nothing"
xdotool key --clearmodifiers alt+x
expect_exit_0 "Alt+X with a screen reader"

step "the session ends in the middle of a game: the program ends at once with exit code 0"
start_program "for the end of the session"
xdotool key --clearmodifiers alt+b
wine wineboot --end-session >"$work/end-session.log" 2>&1 || fail "wineboot --end-session failed"
expect_exit_0 "the end of the session"
echo "PASS"
