#!/bin/bash
# The Windows edition's part of CI: the libraries from Debian's sources (built
# once, cached outside the checkout), the game and its tests cross-built in
# build-windows with warnings as errors, and the whole suite run under Wine in
# one prefix inside build-windows. With a Linux build folder, the window test
# compares the Windows window with that build's game.
# Usage: tools/windows/test.sh [LINUX_BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/../.."
linux=()
[ $# -gt 0 ] && linux=("-DQUILTO_LINUX_BUILD=$(cd "$1" && pwd)")

tools/windows/deps.sh --test
cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=tools/windows/mingw-w64.cmake \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILTO_WERROR=ON -DQUILTO_BENCH=OFF "${linux[@]}" >/dev/null
cmake --build build-windows -j "$(nproc)"
status=0
ctest --test-dir build-windows --output-on-failure -j "$(nproc)" </dev/null || status=$?
# The Wine server outlives the last program by a few seconds; not past CI.
WINEPREFIX=$PWD/build-windows/wine-prefix wineserver -k 2>/dev/null || true
exit "$status"
