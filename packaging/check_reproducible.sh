#!/usr/bin/env bash
# Builds the packages of the last commit twice, in different scratch folders,
# the second time later and with another umask, and checks that the .deb
# files are byte for byte the same. The first build is kept in OUTDIR.
#   packaging/check_reproducible.sh OUTDIR [dpkg-buildpackage options]
set -euo pipefail
if (($# < 1)); then
  echo "usage: $0 OUTDIR [dpkg-buildpackage options]" >&2
  exit 2
fi
keep=$(realpath -m "$1")
shift
cd "$(dirname "$0")/.."

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# The compiler cache would hand the second build the first one's objects.
export CCACHE_DISABLE=1
# Both builds take the same commit, even if a new one lands meanwhile.
VELDAMO_COMMIT=$(git rev-parse --verify HEAD)
export VELDAMO_COMMIT

packaging/build_package.sh "$out/first" "$@"
(
  umask 0077
  packaging/build_package.sh "$out/second" "$@"
)

status=0
count=0
for deb in "$out"/first/*.deb; do
  name=$(basename "$deb")
  count=$((count + 1))
  if cmp "$deb" "$out/second/$name"; then
    echo "same: $name"
  else
    echo "DIFFERENT: $name" >&2
    status=1
  fi
done
if ((count == 0)); then
  echo "no .deb was built" >&2
  exit 1
fi
if ((status == 0)); then
  mkdir -p "$keep"
  cp "$out"/first/* "$keep"/
fi
exit $status
