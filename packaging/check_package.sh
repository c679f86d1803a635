#!/usr/bin/env bash
# Checks built packages as a distributor would: lintian on the source and
# binary packages (any error, warning or pedantic tag fails), blhc on the
# build log (every compile and link has Debian's hardening flags),
# hardening-check on the program, and man on the manual page.
#   packaging/check_package.sh DIR
# DIR holds what packaging/build_package.sh wrote: .changes, .dsc, .deb and
# the .build log.
set -euo pipefail
if (($# != 1)); then
  echo "usage: $0 DIR" >&2
  exit 2
fi
dir=$1
changes=("$dir"/veldamo_*.changes)
deb=("$dir"/veldamo_[0-9]*.deb)
log=("$dir"/veldamo_*.build)
[[ -f ${changes[0]} && -f ${deb[0]} && -f ${log[0]} ]] || {
  echo "no packages or build log in $dir" >&2
  exit 1
}

echo "== lintian"
lintian --allow-root --pedantic --display-info --fail-on error,warning,pedantic "${changes[0]}"
echo "lintian: no error, warning or pedantic tag"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "${deb[0]}" "$work"

echo "== blhc"
# --debian: Debian's GCC makes position-independent executables by itself.
blhc --debian --all "${log[0]}"
echo "blhc: every compile and link has the hardening flags"

# hardening-check's report is shown in full. Two of its findings are not
# faults of the package, so they do not fail the check:
# - fortification: no call becomes a checked one (memcpy, memmove and memset
#   only get sizes the compiler cannot know; the one poll is proven safe at
#   compile time), although _FORTIFY_SOURCE is on for every compile (blhc
#   checks that above); lintian reports the same as an info tag;
# - control-flow integrity: Debian 12 builds nothing with CET, its C start
#   files included, so no program of it carries the IBT and SHSTK marks.
# Every other feature must be there.
echo "== hardening-check"
hardening-check --verbose "$work/usr/games/veldamo" || true
hardening-check --nofortify --nocfprotection "$work/usr/games/veldamo" >/dev/null
echo "hardening-check: every other feature is there"

echo "== man"
warnings=$(man --warnings -l "$work/usr/share/man/man6/veldamo.6.gz" 2>&1 >/dev/null)
if [[ -n $warnings ]]; then
  echo "$warnings" >&2
  exit 1
fi
echo "manual page: no warnings"
