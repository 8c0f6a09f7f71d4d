#!/bin/bash
# Builds the Windows libraries the game links against from Debian's own
# source packages (apt-get source), never from another copy, and installs them
# into the prefix the toolchain file looks in:
#   ${XDG_CACHE_HOME:-~/.cache}/quilto-windows/prefix
#     include: SDL2, ogg, vorbis, gtest, gmock
#     bin: SDL2.dll, SDL2_image.dll, SDL2_mixer.dll
#     lib: the three SDL import libraries and libSDL2main.a; static libogg,
#          libvorbis, libvorbisfile and GoogleTest; lib/cmake and lib/pkgconfig
#     share/licenses: each library's licence
# A package is rebuilt only when its Debian version changes.
# Usage: tools/windows/deps.sh [--test]   (QUILTO_WINDOWS_PREFIX overrides the prefix)
# --test: also Wine, which runs the Windows tests.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
toolchain=$here/mingw-w64.cmake

cache=${XDG_CACHE_HOME:-}
[ -n "$cache" ] || cache=$HOME/.cache
cache=$cache/quilto-windows
prefix=${QUILTO_WINDOWS_PREFIX:-$cache/prefix}
src=$cache/src
work=$cache/build
mkdir -p "$src" "$work" "$prefix"

# strip dates the DLLs it rewrites: with the package's own date (the
# shared build sets it), the same sources give the same files.
prefix_variable=QUILTO_WINDOWS_PREFIX
install_flags=(--strip)
. "$here/../source-packages.sh"

# What a fresh Debian 12 lacks for this: the -posix cross compilers, the
# build tools, dpkg-source for unpacking, and GoogleTest's sources.
need=(gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 cmake ninja-build
      dpkg-dev googletest)
[ "${1:-}" = "--test" ] && need+=(wine wine64 nsis)
install_missing "${need[@]}"
ensure_sources

# Static: the game links libvorbisfile into quilto.exe, so only SDL's DLLs ship.
build libogg -DBUILD_SHARED_LIBS=OFF -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF
build libvorbis -DBUILD_SHARED_LIBS=OFF -DBUILD_TESTING=OFF
build libsdl2 -DSDL_SHARED=ON -DSDL_STATIC=OFF -DSDL_TEST=OFF -DSDL_TESTS=OFF
# Only what the game reads: PNG pictures through the built-in stb decoder.
# "Vendored" with every outside format off builds nothing extra; it keeps the
# installed CMake file from asking for libpng and libjpeg, which stb replaces.
build libsdl2-image -DBUILD_SHARED_LIBS=ON -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=ON \
      -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
      -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF
# Only WAV chunks are played through the mixer; Ogg goes through stb_vorbis.
build libsdl2-mixer -DBUILD_SHARED_LIBS=ON -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
      -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF \
      -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF \
      -DSDL2MIXER_CMD=OFF

# GoogleTest from Debian's installed sources, for the test programs under Wine.
gtest_ver=$(dpkg-query -W -f='${Version}' googletest 2>/dev/null) ||
    { echo "deps: package googletest is not installed" >&2; exit 1; }
if [ "$(cat "$prefix/.built-googletest" 2>/dev/null)" != "$gtest_ver" ]; then
    echo "deps: building googletest $gtest_ver"
    rm -rf "${work:?}/googletest"
    { cmake -S /usr/src/googletest -B "$work/googletest" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
            -DQUILTO_WINDOWS_PREFIX="$prefix" -DCMAKE_INSTALL_PREFIX="$prefix" \
            -DCMAKE_BUILD_TYPE=Release -DBUILD_GMOCK=ON -Dgtest_disable_pthreads=OFF &&
      cmake --build "$work/googletest" -j "$(nproc)" && cmake --install "$work/googletest"; } \
        >"$work/googletest.log" 2>&1 || { tail -n 30 "$work/googletest.log" >&2; exit 1; }
    echo "$gtest_ver" >"$prefix/.built-googletest"
fi

echo "deps: Windows libraries ready in $prefix"
