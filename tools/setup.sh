#!/bin/bash
# Installs the Debian packages the game needs (and, with --test, those its
# tests need) when they are missing, then configures and builds.
# Usage: tools/setup.sh [--test] [BUILD_DIR [CMAKE_ARGS...]]
set -euo pipefail
cd "$(dirname "$0")/.."

want_tests=0
if [ "${1:-}" = "--test" ]; then want_tests=1; shift; fi
build=${1:-build}
[ $# -gt 0 ] && shift

packages=(g++ cmake ninja-build pkg-config libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev)
if [ "$want_tests" = 1 ]; then
    packages+=(libgtest-dev libbenchmark-dev xvfb xdotool x11-apps x11-utils imagemagick libx11-dev sox)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    sudo_cmd=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "setup: need root or sudo to install ${missing[*]}" >&2; exit 1; }
        sudo_cmd=(sudo)
    fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -qq
    "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

werror=OFF
[ "$want_tests" = 1 ] && werror=ON
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILTO_WERROR=$werror \
      -DQUILTO_TESTS=$([ "$want_tests" = 1 ] && echo ON || echo OFF) \
      -DQUILTO_BENCH=$([ "$want_tests" = 1 ] && echo ON || echo OFF) "$@" >/dev/null
cmake --build "$build" -j "$(nproc)"
