#!/bin/bash
# deb_check.sh SOURCE_DIR VERSION
# The Debian package as a distribution builds it: `dpkg-buildpackage -us -uc`
# on a copy of the source makes the source package, quilto and quilto-dbgsym;
# the game is in
# /usr/games with the dependencies it opens at run time; lintian (pedantic,
# info and experimental tags too) prints nothing that is not overridden;
# hardening-check passes on the packaged program; and a second build, in
# another folder and later, gives byte-identical packages.
set -u
source_dir=${1:?usage: deb_check.sh SOURCE_DIR VERSION}
version=${2:?usage: deb_check.sh SOURCE_DIR VERSION}
out=$(mktemp -d "${TMPDIR:-/tmp}/quilto-deb.XXXXXX")
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
arch=$(dpkg --print-architecture)
jobs=$(( $(nproc) > 8 ? 8 : $(nproc) ))

# One snapshot of the source tree, without build folders, for both builds:
# an edit made meanwhile would otherwise show as a difference.
tar -C "$source_dir" --exclude='./build*' --exclude=./.git --exclude='./obj-*' -cf "$out/source.tar" .

# build DIR [OPTION]: the source copied to DIR/quilto and built there; the
# packages land in DIR.
build() {
    local dir=$1
    shift
    mkdir -p "$dir/quilto"
    tar -C "$dir/quilto" -xf "$out/source.tar"
    local start=$SECONDS
    (cd "$dir/quilto" && dpkg-buildpackage -us -uc "$@" "-j$jobs") >"$dir/build.log" 2>&1 ||
        { tail -n 40 "$dir/build.log"; fail "dpkg-buildpackage failed in $dir"; }
    echo "ok    built in $dir in $((SECONDS - start)) s"
}
build "$out/first"
[ -f "$out/first/quilto_$version.dsc" ] || fail "no source package quilto_$version.dsc"
deb=$out/first/quilto_${version}_$arch.deb
dbgsym=$out/first/quilto-dbgsym_${version}_$arch.deb
[ -f "$deb" ] && [ -f "$dbgsym" ] || fail "expected quilto and quilto-dbgsym $version; made: $(ls "$out/first")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quilto ] || fail "package name $(field Package)"
[ "$(field Version)" = "$version" ] || fail "version $(field Version), the CMake project says $version"
[ "$(field Section)" = games ] || fail "section $(field Section)"
depends=$(field Depends)
names=$(sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$depends")  # the package names, one a line
for lib in libc6 libstdc++6 libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libvorbisfile3 libx11-6 libgl1; do
    grep -qxF "$lib" <<<"$names" || fail "Depends lacks $lib: $depends"
done
echo "ok    $(basename "$deb"): section games, Depends: $depends"

dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./|/|; /\/$/d' | sort >"$out/files.txt"
for f in /usr/games/quilto /usr/share/applications/de.quilto.Quilto.desktop \
         /usr/share/metainfo/de.quilto.Quilto.metainfo.xml /usr/share/man/man6/quilto.6.gz \
         /usr/share/man/de/man6/quilto.6.gz /usr/share/doc/quilto/README.md /usr/share/doc/quilto/copyright \
         /usr/share/doc/quilto/changelog.gz /usr/share/doc/quilto/Quilto-Reference.html \
         /usr/share/doc/quilto/Quilto-Referenz.html /usr/share/icons/hicolor/scalable/apps/de.quilto.Quilto.svg \
         /usr/share/icons/hicolor/512x512/apps/de.quilto.Quilto.png; do
    grep -qxF "$f" "$out/files.txt" || fail "the package lacks $f"
done
echo "ok    $(wc -l <"$out/files.txt") files, the game in /usr/games"
dpkg-deb -c "$dbgsym" >"$out/dbgsym.txt"
grep -q '/usr/lib/debug/.build-id/.*\.debug$' "$out/dbgsym.txt" || fail "quilto-dbgsym holds no debug file"
echo "ok    $(basename "$dbgsym") holds the program's debug information"

mkdir "$out/root"
dpkg-deb -x "$deb" "$out/root"
# Debian 12's C start files (crt1.o) carry no control-flow-protection mark,
# so no program linked there has one (/usr/bin/ls neither): not asked here.
report=$(hardening-check --nocfprotection "$out/root/usr/games/quilto" 2>&1) ||
    fail "hardening-check: $report"
echo "ok    hardening-check:"; sed 's/^/      /' <<<"$report"

report=$(lintian --display-level '>=pedantic' --display-experimental --info "$out/first/quilto_${version}_$arch.changes" 2>&1 |
         grep -v '^running with root privileges')
[ -z "$report" ] || fail "lintian: $report"
echo "ok    lintian on the source and binary packages (pedantic, experimental): nothing that is not overridden"

sleep 1  # a later build: any time stamp taken from the clock would show
build "$out/second-folder" -b
for pkg in quilto quilto-dbgsym; do
    a=$out/first/${pkg}_${version}_$arch.deb
    b=$out/second-folder/${pkg}_${version}_$arch.deb
    sum_a=$(sha256sum <"$a" | cut -d' ' -f1)
    sum_b=$(sha256sum <"$b" | cut -d' ' -f1)
    if [ "$sum_a" != "$sum_b" ]; then
        command -v diffoscope >/dev/null && diffoscope --text - "$a" "$b" | head -n 80
        fail "$pkg differs between the two builds: $sum_a, $sum_b"
    fi
    echo "ok    $pkg built twice, byte-identical: sha256 $sum_a"
done
echo "Debian package: all checks passed"
