#!/bin/bash
# Runs a Windows program of a build folder under Wine: the emulator CMake and
# ctest use for the cross build. All programs of one build share one Wine
# prefix, <build>/wine-prefix, created once (wineboot costs seconds), so
# nothing touches the user's ~/.wine. The SDL DLLs come from the prefix the
# libraries were installed in.
# Usage: wine-run.sh PROGRAM.exe [ARGS...]
set -euo pipefail
program=$1

if [ -z "${WINEPREFIX:-}" ]; then
    # The build folder is the nearest one above the program holding a CMake cache.
    dir=$(cd "$(dirname "$program")" && pwd)
    while [ "$dir" != / ] && [ ! -f "$dir/CMakeCache.txt" ]; do dir=$(dirname "$dir"); done
    [ -f "$dir/CMakeCache.txt" ] || { echo "wine-run: $program is in no build folder" >&2; exit 2; }
    export WINEPREFIX=$dir/wine-prefix
fi
export WINEDEBUG=${WINEDEBUG:--all}
export WINEARCH=win64

libs=${QUILTO_WINDOWS_PREFIX:-}
if [ -z "$libs" ]; then
    libs=${XDG_CACHE_HOME:-}
    [ -n "$libs" ] || libs=$HOME/.cache
    libs=$libs/quilto-windows/prefix
fi
# Wine's drive Z: is the root folder.
libs=Z:${libs//\//\\}\\bin
export WINEPATH="$libs${WINEPATH:+;$WINEPATH}"

# Debian's Wine comes without the preloader that keeps the low address space
# free for Windows. With address randomisation the loader's heap lands
# anywhere in the gigabyte above it, and about once in a thousand starts on
# the page Wine maps at 0x7ffe0000: the program ends at once, with no output
# ("failed to map the shared user data"). Unrandomised, the heap always
# starts right after the loader, far below that page.
wine=(setarch "$(uname -m)" -R wine)

# Parallel tests: the first one creates the prefix, the others wait for it.
# Gecko and Mono are not wanted: no test needs a browser or .NET, and their
# installers would ask.
if [ ! -f "$WINEPREFIX/.ready" ]; then
    mkdir -p "$WINEPREFIX"
    (
        flock 9
        if [ ! -f "$WINEPREFIX/.ready" ]; then
            WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY= "${wine[@]}" wineboot -i >/dev/null 2>&1
            touch "$WINEPREFIX/.ready"
        fi
    ) 9>"$WINEPREFIX.lock"
fi
exec "${wine[@]}" "$@"
