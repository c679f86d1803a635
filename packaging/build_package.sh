#!/usr/bin/env bash
# Builds the Debian source and binary packages from the last commit (or
# VELDAMO_COMMIT) in a scratch copy, so the working tree stays clean, and
# copies them and the build log (veldamo_*.build) to OUTDIR. Uncommitted
# changes are not in the package. SOURCE_DATE_EPOCH defaults to the time of
# that commit.
#   packaging/build_package.sh OUTDIR [dpkg-buildpackage options]
set -euo pipefail
if (($# < 1)); then
  echo "usage: $0 OUTDIR [dpkg-buildpackage options]" >&2
  exit 2
fi
out=$(realpath -m "$1")
shift
cd "$(dirname "$0")/.."

commit=$(git rev-parse --verify "${VELDAMO_COMMIT:-HEAD}^{commit}")
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct "$commit")}
# Build and test on every core unless the caller chose otherwise.
if [[ " ${DEB_BUILD_OPTIONS:-} " != *" parallel="* ]]; then
  export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }parallel=$(nproc)"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
git archive --format=tar --prefix=veldamo/ "$commit" | tar -x -C "$work"
(cd "$work/veldamo" && dpkg-buildpackage -us -uc "$@") 2>&1 | tee "$work/build.log"
mkdir -p "$out"
find "$work" -maxdepth 1 -type f ! -name build.log -exec cp {} "$out"/ \;
cp "$work/build.log" "$out/veldamo_$(dpkg-parsechangelog -S Version)_$(dpkg --print-architecture).build"
