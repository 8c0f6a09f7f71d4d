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

# libsdl2-dev brings libx11-dev, whose Xlib the backend calls as well.
# openbox (tests): full screen needs a window manager to grant it.
# xfonts-base: SDL draws the quit question on X11 with a core font; without
# one the question cannot be shown at all.
# gettext: msgfmt compiles the catalogues under po/ and writes the translated
# desktop entry; appstream: its rules let msgfmt translate the metainfo.
packages=(g++ cmake ninja-build pkg-config libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev xfonts-base gettext appstream)
if [ "$want_tests" = 1 ]; then
    # clang: a second compiler builds the game and the headless tests.
    # tesseract and its language data read the pictures' texts back from the
    # window; locales holds the sources localedef builds test locales from;
    # python3-polib checks the catalogues; the generator's packages run its
    # fit check over every language; debhelper to blhc and autopkgtest build
    # the Debian package and check it as a sponsor would.
    packages+=(clang libgtest-dev libbenchmark-dev xvfb xdotool x11-apps x11-utils imagemagick libx11-dev sox
               desktop-file-utils man-db file dpkg-dev openbox libnss-wrapper
               tesseract-ocr tesseract-ocr-deu tesseract-ocr-fra tesseract-ocr-spa tesseract-ocr-ita
               tesseract-ocr-nld tesseract-ocr-pol tesseract-ocr-por locales python3-polib
               python3-pil python3-numpy python3-scipy python3-cairo python3-fonttools optipng zopfli
               fonts-lobster fonts-dosis
               libglib2.0-bin debhelper lintian devscripts blhc autopkgtest xauth)
fi

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    # Root installs; others through sudo when it lets them. Otherwise one line
    # says what to run, since a build without these packages would only fail later.
    sudo_cmd=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "setup: missing packages; run: su -c 'apt-get install ${missing[*]}'" >&2
            exit 1
        fi
        if ! sudo -n true 2>/dev/null; then
            # sudo wants a password: ask for it only where someone can type it.
            if [ ! -t 0 ]; then
                echo "setup: missing packages; run: sudo apt-get install ${missing[*]}" >&2
                exit 1
            fi
            if ! sudo -v; then
                echo "setup: sudo refused; run: su -c 'apt-get install ${missing[*]}'" >&2
                exit 1
            fi
        fi
        sudo_cmd=(sudo)
    fi
    echo "setup: installing ${missing[*]}"
    # Another install may hold the lock for a while (a package build, a second setup).
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -qq -o DPkg::Lock::Timeout=600
    # One line per package: dpkg's "Setting up" lines; errors still reach stderr.
    "${sudo_cmd[@]}" apt-get install -y -qq -o DPkg::Lock::Timeout=600 --no-install-recommends -o Dpkg::Use-Pty=0 "${missing[@]}" |
        grep --line-buffered '^Setting up ' || true
    for p in "${missing[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' ||
            { echo "setup: $p could not be installed" >&2; exit 1; }
    done
fi

werror=OFF
[ "$want_tests" = 1 ] && werror=ON
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILTO_WERROR=$werror \
      -DQUILTO_TESTS=$([ "$want_tests" = 1 ] && echo ON || echo OFF) \
      -DQUILTO_BENCH=$([ "$want_tests" = 1 ] && echo ON || echo OFF) "$@" >/dev/null
cmake --build "$build" -j "$(nproc)"
