#!/usr/bin/env bash
# Installs the Debian packages VELDAMO needs, then builds it.
#   tools/setup.sh --run      build the release program and start the game
#   tools/setup.sh --test     build the debug configuration and run every test
#   tools/setup.sh --package  build the Debian packages into build/package
#   tools/setup.sh --windows  cross-build for Windows and run its tests under Wine
#   tools/setup.sh --web      build for the browser and run its tests in node and Chromium
#   tools/setup.sh            install and build only
# VELDAMO_EXTRA_PACKAGES adds more packages to install (CI uses it).
set -euo pipefail
cd "$(dirname "$0")/.."

# Building and running the program: gettext builds the translations in,
# Noto Sans Mono CJK draws the Korean and Simplified Chinese ones.
packages=(
  cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev fonts-ipafont-gothic
  libx11-dev libxcb1-dev libcanberra-dev gettext fonts-noto-cjk
)
# The unit tests, and the checks of the desktop entry and metainfo.
unit_test_packages=(libgtest-dev libgmock-dev desktop-file-utils appstream)
case "${1:-}" in
  --test)
    packages+=("${unit_test_packages[@]}"
      # benchmarks; the real-window test and its X server, window manager,
      # input and screenshot tools; the Wayland test; the screen reader tests,
      # the real screen reader and its speech among them
      libbenchmark-dev libxcb-damage0-dev xvfb xauth openbox xdotool imagemagick x11-utils
      x11-xserver-utils libxfixes-dev
      weston xwayland qt6-wayland
      dbus at-spi2-core python3-pyatspi
      orca speech-dispatcher speech-dispatcher-espeak-ng)
    ;;
  --package)
    # The package build runs the unit tests.
    packages+=("${unit_test_packages[@]}" debhelper dpkg-dev fakeroot git lintian devscripts blhc)
    ;;
  --web)
    # emscripten (with node and its system libraries prebuilt), GoogleTest's
    # sources, headless Chromium driven over the DevTools protocol and
    # Firefox ESR over WebDriver BiDi, from the system Python; IPAGothic,
    # which the page names and whose cut-down copy it carries, and Noto Sans
    # CJK, whose Hangul and Simplified Chinese cuts it carries, cut with
    # fontTools. The game by ear: Chromium on an X server with a window
    # manager, the screen reader and its speech.
    packages=(cmake ninja-build gettext emscripten nodejs googletest chromium firefox-esr python3-websocket
      fonts-ipafont-gothic fonts-noto-cjk python3-fonttools python3-brotli
      xvfb xauth openbox xdotool x11-utils dbus at-spi2-core
      orca speech-dispatcher speech-dispatcher-espeak-ng)
    ;;
  --windows)
    # MinGW-w64, GoogleTest's sources, and Wine to run it; the real-window
    # test's X server, window manager, input and screenshot tools, and XFixes
    # for its probe.
    packages+=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64 googletest
      xvfb xauth openbox xdotool imagemagick x11-utils libxfixes-dev)
    ;;
esac
if [[ "${VELDAMO_EXTRA_PACKAGES:-}" != "" ]]; then
  read -r -a extra <<<"$VELDAMO_EXTRA_PACKAGES"
  packages+=("${extra[@]}")
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  as_root=()
  if [[ $(id -u) -ne 0 ]]; then as_root=(sudo); fi
  apt_opts=(-o DPkg::Lock::Timeout=600 -q)
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" apt-get "${apt_opts[@]}" update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get "${apt_opts[@]}" install -y --no-install-recommends "${missing[@]}"
fi

case "${1:-}" in
  --run)
    cmake --workflow --preset release
    exec build/release/ui/veldamo
    ;;
  --test)
    cmake --workflow --preset debug
    ;;
  --package)
    packaging/build_package.sh build/package -b
    ls build/package/*.deb
    ;;
  --windows)
    cmake --workflow --preset windows
    ;;
  --web)
    cmake --workflow --preset web
    echo
    echo "The site (any static web server serves it): $PWD/build/web/site"
    echo "  serve it with: python3 -m http.server -d $PWD/build/web/site 8000"
    echo "  then open:     http://localhost:8000/"
    echo "The single page, which plays opened from disk: $PWD/build/web/veldamo.html"
    ;;
  "")
    cmake --workflow --preset release
    ;;
  *)
    echo "usage: $0 [--run | --test | --package | --windows | --web]" >&2
    exit 2
    ;;
esac
