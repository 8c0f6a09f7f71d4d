#!/bin/bash
# deb_check.sh BUILD_DIR VERSION
# `cpack -G DEB` makes quilto_<version>_amd64.deb in the games section, with
# dependencies worked out from the binary plus the libraries opened at run
# time (the mixer, libGL), and
# (where lintian is installed) lintian finds no error and no warning in it.
set -u
build=${1:?usage: deb_check.sh BUILD_DIR VERSION}
version=${2:?usage: deb_check.sh BUILD_DIR VERSION}
out=$(mktemp -d "${TMPDIR:-/tmp}/quilto-deb.XXXXXX")
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
    { cat "$out/cpack.log"; fail "cpack failed"; }
deb=$out/quilto_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $(basename "$deb"); made: $(ls "$out")"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quilto ] || fail "package name $(field Package)"
[ "$(field Version)" = "$version" ] || fail "version $(field Version)"
[ "$(field Section)" = games ] || fail "section $(field Section)"
depends=$(field Depends)
names=$(sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$depends")  # the package names, one a line
for lib in libc6 libstdc++6 libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libvorbisfile3 libgl1; do
    grep -qxF "$lib" <<<"$names" || fail "Depends lacks $lib: $depends"
done
dpkg-deb -c "$deb" | grep -q ' ./usr/games/quilto$' || fail "the game is not in /usr/games"
echo "ok    $(basename "$deb"): section games, Depends: $depends"

if ! command -v lintian >/dev/null; then
    echo "lintian is not installed: the package itself is fine, lintian skipped"
    exit 0
fi
report=$(lintian "$deb" 2>&1 | grep -v '^running with root privileges')
[ -z "$report" ] || fail "lintian: $report"
echo "ok    lintian: no errors, no warnings"
