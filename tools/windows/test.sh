#!/bin/bash
# The Windows edition's part of CI: the libraries from Debian's sources (built
# once, cached outside the checkout), the game and its tests cross-built in
# build-windows with warnings as errors, and the whole suite run under Wine in
# one prefix inside build-windows. With a Linux build folder, the window test
# compares the Windows window with that build's game.
# Usage: tools/windows/test.sh [--build-only] [LINUX_BUILD_DIR]
# --build-only: the libraries and the build, no test run.
set -euo pipefail
cd "$(dirname "$0")/../.."
build_only=false
[ "${1:-}" = --build-only ] && { build_only=true; shift; }
linux=()
[ $# -gt 0 ] && linux=("-DQUILTO_LINUX_BUILD=$(cd "$1" && pwd)")

tools/windows/deps.sh --test
# One Wine server for the build's test discovery and the whole suite: one that
# stops between programs can be leaving just as the next one comes. A server
# left from an earlier run goes first; this one is stopped however this ends.
export WINEPREFIX=$PWD/build-windows/wine-prefix
mkdir -p "$WINEPREFIX"
wineserver -k 2>/dev/null && wineserver -w 2>/dev/null || true
trap 'wineserver -k 2>/dev/null || true' EXIT
wineserver -p
# The first program of a server starts the prefix's services (services.exe,
# winedevice.exe, rpcss.exe, explorer.exe ...), and they keep its stderr for as
# long as the server lives: a test program starting them would never be seen
# to end. A first program of our own gives them a log instead.
tools/windows/wine-run.sh cmd /c exit </dev/null >/dev/null 2>"$WINEPREFIX.log"

cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=tools/windows/mingw-w64.cmake \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILTO_WERROR=ON -DQUILTO_BENCH=OFF "${linux[@]}" >/dev/null
cmake --build build-windows -j "$(nproc)"
"$build_only" && exit 0
status=0
ctest --test-dir build-windows --output-on-failure -j "$(nproc)" -E '^wine_(window|installer)' </dev/null || status=$?
# The window test on a server of its own: the first program of a server sets
# the screen all later ones see, and a test program without a display gives
# them Wine's null screen of 1024x768.
wineserver -k 2>/dev/null && wineserver -w 2>/dev/null || true
ctest --test-dir build-windows --output-on-failure -R '^wine_(window|installer)' </dev/null || status=$?
exit "$status"
