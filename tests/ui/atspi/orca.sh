#!/usr/bin/env bash
# Plays a whole advanced game by ear with the real screen reader: Orca with
# speech-dispatcher and espeak-ng (sound to libao's null driver), on Xvfb
# with openbox, inside a session bus of its own. The player (orca_play.py
# for the desktop program, tests/web/orca_page.py for the page) tells the
# session that a screen reader runs, as a desktop does when its user turns
# one on, starts Orca, then the game as a user starts it, and plays from the
# keyboard alone, reading what was spoken from Orca's debug log.
#   usage: orca.sh <player.py> <the game: program or site folder> [player's options]
# Exits 77 (skipped) when a tool is missing.
set -euo pipefail

here=$(dirname "$0")
player=$1
game=$2
shift 2
probe=
resources=
source "$here/../e2e/common.sh"

require_tools Xvfb openbox xdotool xprop dbus-run-session dbus-send orca speech-dispatcher
if ! grep -rqs 'org.a11y.Bus' /usr/share/dbus-1/services; then
  echo "SKIP: at-spi2-core is not installed"
  exit 77
fi
# Orca and the player run on the system's Python, which has Orca's modules.
python=/usr/bin/python3
[[ -x $python ]] || { echo "SKIP: no system Python"; exit 77; }
[[ -e /usr/lib/speech-dispatcher-modules/sd_espeak-ng ]] ||
  { echo "SKIP: speech-dispatcher-espeak-ng is not installed"; exit 77; }

# In sanitizer builds, leaks of the system libraries are not ours; one of
# Qt's is only seen with a screen reader listening to the keys.
cat "$here/../e2e/lsan.supp" "$here/orca_lsan.supp" >"$work/lsan.supp"
export LSAN_OPTIONS="suppressions=$work/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

# A home of its own: Orca's settings, speech-dispatcher's configuration with
# espeak-ng through libao, and libao's null driver, so no sound device is
# needed.
export HOME=$work/home XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$HOME/.config/speech-dispatcher" "$XDG_RUNTIME_DIR" "$HOME/orca"
chmod 700 "$XDG_RUNTIME_DIR"
echo "default_driver=null" >"$HOME/.libao"
# Orca buffers its debug log; its customizations, loaded at start, make it
# write each line at once, so that the player reads what was just spoken.
cat >"$HOME/orca/orca-customizations.py" <<'PY'
from orca import debug
if debug.debugFile:
    debug.debugFile.reconfigure(line_buffering=True)
PY
cat >"$HOME/.config/speech-dispatcher/speechd.conf" <<CONF
AudioOutputMethod "libao"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "ja"
CONF
export LANG=C.UTF-8
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_ACCESSIBILITY DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

start_x
export QT_QPA_PLATFORM=xcb
dbus-run-session -- "$python" "$player" "$game" "$work" "$@" ||
  fail "the game was not played by ear (the logs follow)"
