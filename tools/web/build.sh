#!/bin/bash
# Builds the web edition on Debian 12 into OUTDIR, a folder of static files
# any web server can serve: index.html, quilto.js, quilto.wasm, the icon and
# files/, what the page fetches when it first needs it.
# Installs what it needs, builds the libraries from Debian's source packages
# once (tools/web/deps.sh, into a cache outside the checkout), then the game
# in build-web (warnings as errors).
# Usage: tools/web/build.sh OUTDIR
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 OUTDIR" >&2; exit 2; }
mkdir -p "$1"
out=$(cd "$1" && pwd)
cd "$(dirname "$0")/../.."
build=${QUILTO_WEB_BUILD:-build-web}

. tools/source-packages.sh
. tools/web/env.sh
# msgfmt compiles the catalogues built into the game.
install_missing gettext python3
tools/web/deps.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=tools/web/emscripten.cmake \
      -DCMAKE_BUILD_TYPE=Release -DQUILTO_WERROR=ON >/dev/null
cmake --build "$build" -j "$(nproc)"

rm -rf "$out/files"
cp "$build/quilto.html" "$out/index.html"
cp "$build/quilto.js" "$build/quilto.wasm" "$build/quilto-32.png" "$out/"
cp -r "$build/files" "$out/files"
echo "build: $out"
ls -l "$out"
