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

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

# apt-get source needs source entries; they mirror the binary ones already
# configured for bookworm, so nothing is fetched from anywhere new.
ensure_sources() {
    apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Package: libsdl2$' && return
    local list=/etc/apt/sources.list.d/quilto-deb-src.sources entries
    # Each bookworm entry again as deb-src, with its own key (apt refuses two
    # entries for one archive signed differently).
    entries=$(cat /etc/apt/sources.list.d/*.sources 2>/dev/null | awk '
        BEGIN { RS = ""; FS = "\n" }
        {
            uris = ""; key = ""; deb = 0; bookworm = 0
            for (i = 1; i <= NF; i++) {
                if ($i ~ /^Types:.*(^|[ \t])deb([ \t]|$)/) deb = 1
                if ($i ~ /^Suites:.*[ \t]bookworm([ \t]|$)/) bookworm = 1
                if ($i ~ /^URIs:/) uris = $i
                if ($i ~ /^Signed-By:/) key = $i
            }
            if (deb && bookworm && uris != "") {
                print "Types: deb-src"; print uris; print "Suites: bookworm"; print "Components: main"
                if (key != "") print key
                print ""
            }
        }')
    if [ -z "$entries" ]; then
        # One-line style: the same archives, same options.
        entries=$(grep -hs '^deb .* bookworm main' /etc/apt/sources.list /etc/apt/sources.list.d/*.list |
                  sed 's/^deb /deb-src /') || true
        list=/etc/apt/sources.list.d/quilto-deb-src.list
    fi
    [ -n "$entries" ] || { echo "deps: no bookworm archive configured in apt" >&2; exit 1; }
    echo "deps: adding deb-src for bookworm in $list"
    printf '%s\n' "$entries" | as_root tee "$list" >/dev/null
    as_root apt-get update -qq
}

# The version apt would fetch, so a changed package is fetched and rebuilt.
version_of() { apt-cache showsrc "$1" | awk '/^Version:/ {print $2; exit}'; }

# Fetches and unpacks a source package once per version; prints its folder.
fetch() {
    local pkg=$1 ver dir
    ver=$(version_of "$pkg")
    dir=$src/$pkg-$ver
    if [ ! -f "$dir/.unpacked" ]; then
        rm -rf "$dir" "$src/$pkg.tmp"
        mkdir -p "$src/$pkg.tmp"
        (cd "$src/$pkg.tmp" && apt-get source -qq "$pkg=$ver" >/dev/null 2>&1) ||
            { echo "deps: apt-get source $pkg=$ver failed" >&2; exit 1; }
        local unpacked
        unpacked=$(find "$src/$pkg.tmp" -mindepth 1 -maxdepth 1 -type d | head -n1)
        mv "$unpacked" "$dir"
        rm -rf "$src/$pkg.tmp"
        touch "$dir/.unpacked"
    fi
    echo "$dir"
}

# Builds a CMake project from a source package into the prefix, once per
# version. Source paths the libraries keep (for their error messages) are
# written relative to the package, not to this cache.
build() {
    local pkg=$1; shift
    local dir ver stamp
    dir=$(fetch "$pkg")
    ver=$(version_of "$pkg")
    stamp=$prefix/.built-$pkg
    # The Windows zip ships the static libraries' licences beside the game.
    if [ -f "$dir/COPYING" ]; then
        install -D -m 644 "$dir/COPYING" "$prefix/share/licenses/$pkg/COPYING"
    fi
    if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$ver" ]; then return; fi
    echo "deps: building $pkg $ver"
    rm -rf "${work:?}/$pkg"
    cmake -S "$dir" -B "$work/$pkg" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
          -DQUILTO_WINDOWS_PREFIX="$prefix" -DCMAKE_INSTALL_PREFIX="$prefix" \
          -DCMAKE_BUILD_TYPE=Release "-DCMAKE_C_FLAGS=-ffile-prefix-map=$dir=$pkg" \
          "$@" >"$work/$pkg.log" 2>&1 ||
        { tail -n 30 "$work/$pkg.log" >&2; exit 1; }
    # strip dates the DLLs it rewrites: with the package's own date, the
    # same sources give the same files.
    cmake --build "$work/$pkg" -j "$(nproc)" >>"$work/$pkg.log" 2>&1 &&
        SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$dir/debian/changelog" -STimestamp) \
        cmake --install "$work/$pkg" --strip >>"$work/$pkg.log" 2>&1 ||
        { tail -n 30 "$work/$pkg.log" >&2; exit 1; }
    echo "$ver" >"$stamp"
}

# What a fresh Debian 12 lacks for this: the -posix cross compilers, the
# build tools, dpkg-source for unpacking, and GoogleTest's sources.
need=(gcc-mingw-w64-x86-64-posix g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 cmake ninja-build
      dpkg-dev googletest)
[ "${1:-}" = "--test" ] && need+=(wine wine64 nsis)
missing=()
for p in "${need[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "deps: installing ${missing[*]}"
    as_root apt-get update -qq
    DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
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
