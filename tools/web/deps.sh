#!/bin/bash
# Builds the libraries the web edition links against from Debian's own source
# packages (apt-get source), with Debian's emscripten, into the prefix the
# toolchain file looks in:
#   ${XDG_CACHE_HOME:-~/.cache}/quilto-web/prefix
#     include, lib: static SDL2, SDL2_image, SDL2_mixer, libogg, libvorbis
#     lib/cmake: their CMake packages; share/licenses: the licences
# A package is rebuilt only when its Debian version changes.
# Usage: tools/web/deps.sh [--test]   (QUILTO_WEB_PREFIX overrides the prefix)
# --test: also the browser and its driver, which run the browser test.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
toolchain=$here/emscripten.cmake

cache=${XDG_CACHE_HOME:-}
[ -n "$cache" ] || cache=$HOME/.cache
cache=$cache/quilto-web
prefix=${QUILTO_WEB_PREFIX:-$cache/prefix}
src=$cache/src
work=$cache/build
mkdir -p "$src" "$work" "$prefix"

prefix_variable=QUILTO_WEB_PREFIX
install_flags=()
. "$here/../source-packages.sh"
. "$here/env.sh"

need=(emscripten nodejs cmake ninja-build dpkg-dev)
[ "${1:-}" = "--test" ] && need+=(chromium chromium-driver python3-selenium)
install_missing "${need[@]}"
ensure_sources

# All static: the page is one program. No threads: browsers give them only
# to pages served with cross-origin isolation, which a plain server does not.
build libogg -DBUILD_SHARED_LIBS=OFF -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF
build libvorbis -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTING=OFF
build libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_TESTS=OFF -DSDL_THREADS=OFF
build libsdl2-image -DBUILD_SHARED_LIBS=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=ON \
      -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
      -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF
build libsdl2-mixer -DBUILD_SHARED_LIBS=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
      -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF \
      -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF \
      -DSDL2MIXER_CMD=OFF

echo "deps: web libraries ready in $prefix"
