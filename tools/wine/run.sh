#!/usr/bin/env bash
# Runs a Windows program under Wine and exits with the program's exit code;
# the emulator of the Windows cross build.
#   run.sh PROGRAM.exe [ARGS...]   run in $WINEPREFIX, made first if missing;
#                                  without WINEPREFIX in a throwaway prefix
#   run.sh --init PREFIX           make PREFIX and keep its wineserver up
#   run.sh --stop PREFIX           stop PREFIX's wineserver
# CTest gives every test of a build folder the prefix <build>/wine, made once
# per run by the wine.prefix fixture, so separate builds never share one.
set -euo pipefail

export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEARCH=win64
# No window is needed and none may be shown.
unset DISPLAY WAYLAND_DISPLAY

# Makes the prefix $WINEPREFIX unless it is there; a lock keeps two tests
# that start together from both making it.
make_prefix() {
  mkdir -p "$(dirname "$WINEPREFIX")"
  exec 9>"$WINEPREFIX.lock"
  flock 9
  if [[ ! -f "$WINEPREFIX/system.reg" ]]; then
    rm -rf "$WINEPREFIX"
    # Wine's loader reports the missing 32-bit half on stderr; nothing here needs it.
    wine wineboot --init 2>/dev/null
    # Windows made by the tests exist without any display: Wine's null
    # graphics driver.
    wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null 2>&1
    wineserver -w
  fi
  flock -u 9
  exec 9>&-
}

# Wine starts its background programs (services, explorer, ...) with the
# first program of a session, and they inherit that program's output: CTest
# would then wait for them to end before it sees the test finish. Starting
# them here, away from the output, keeps that from happening.
start_session() {
  wine cmd.exe /c exit </dev/null >/dev/null 2>&1
}

case "${1:-}" in
  --init)
    export WINEPREFIX="$(realpath -m "${2:?usage: run.sh --init PREFIX}")"
    make_prefix
    # Stays up 30 s after its last program ends, so each test does not pay
    # for starting it; it leaves by itself if the run is cut short.
    wineserver -p30 </dev/null >/dev/null 2>&1
    start_session
    exit 0
    ;;
  --stop)
    export WINEPREFIX="$(realpath -m "${2:?usage: run.sh --stop PREFIX}")"
    wineserver -k 2>/dev/null || true
    exit 0
    ;;
  "" | -*)
    echo "usage: $0 PROGRAM.exe [ARGS...] | --init PREFIX | --stop PREFIX" >&2
    exit 2
    ;;
esac

if [[ -n "${WINEPREFIX:-}" ]]; then
  make_prefix
else
  WINEPREFIX="$(mktemp -d "${TMPDIR:-/tmp}/veldamo-wine.XXXXXX")"
  export WINEPREFIX
  trap 'wineserver -k 2>/dev/null || true; rm -rf "$WINEPREFIX" "$WINEPREFIX.lock"' EXIT
  rm -rf "$WINEPREFIX"
  make_prefix
fi

start_session
status=0
wine "$@" || status=$?
exit "$status"
