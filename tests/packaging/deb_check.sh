#!/bin/bash
# deb_check.sh SOURCE_DIR VERSION
# The Debian package as a sponsor checks it, from the upstream tarball on:
# tools/release-tarball.sh makes the tarball of the source's commit (twice,
# under another umask, time zone and git setting: the same bytes);
# dpkg-buildpackage makes the source package quilto_VERSION-1 and the
# binary packages from it, running the headless tests; the source package
# holds every file `git ls-files` lists; blhc finds every compiler call with
# the distribution's flags; lintian (pedantic, info and experimental tags
# too) prints nothing that is not overridden; the game is in /usr/games
# with the dependencies it opens at run time and hardening-check passes on
# it; a second build, from the source package in another folder, later,
# with nocheck, gives byte-identical packages; and the autopkgtest passes on
# this machine (`-- null`: it installs the package, which is purged again
# unless it was installed before; skipped unless root).
# Uncommitted changes to tracked files are taken along (`git stash create`
# makes a commit of them that no branch points to); untracked files are not.
set -u
source_dir=${1:?usage: deb_check.sh SOURCE_DIR VERSION}
version=${2:?usage: deb_check.sh SOURCE_DIR VERSION}
revision=$version-1
out=$(mktemp -d "${TMPDIR:-/tmp}/quilto-deb.XXXXXX")
autopkgtest_pid=
cleanup() {
    # An autopkgtest still running uses $out, and purges the package when done.
    [ -n "$autopkgtest_pid" ] && wait "$autopkgtest_pid"
    rm -rf "$out"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }
arch=$(dpkg --print-architecture)
jobs=$(( $(nproc) > 8 ? 8 : $(nproc) ))
release=$source_dir/tools/release-tarball.sh

git -C "$source_dir" rev-parse --git-dir >/dev/null 2>&1 ||
    { echo "skip: $source_dir is no git repository, so there is no commit to make the tarball of"; exit 77; }
commit=$(git -C "$source_dir" -c user.name=deb_check -c user.email=deb_check@localhost stash create) ||
    fail "git stash create"
[ -n "$commit" ] || commit=$(git -C "$source_dir" rev-parse HEAD)

# The tarball, and a second one as someone else would make it, side by side.
"$release" --debian "$out/first" "$commit" >"$out/release.log" 2>&1 &
first_pid=$!
(umask 077 && cd / && TZ=Pacific/Kiritimati LC_ALL=C GIT_CONFIG_COUNT=1 GIT_CONFIG_KEY_0=tar.umask \
    GIT_CONFIG_VALUE_0=0077 "$release" "$out/again" "$commit") >"$out/release-again.log" 2>&1 ||
    { cat "$out/release-again.log"; fail "release-tarball.sh"; }
wait "$first_pid" || { cat "$out/release.log"; fail "release-tarball.sh --debian"; }
tarball=quilto-$version.tar.xz
[ -L "$out/first/quilto_$version.orig.tar.xz" ] && [ "$(readlink "$out/first/quilto_$version.orig.tar.xz")" = "$tarball" ] ||
    fail "quilto_$version.orig.tar.xz does not link to $tarball"
sum=$(sha256sum <"$out/first/$tarball" | cut -d' ' -f1)
[ "$sum" = "$(sha256sum <"$out/again/$tarball" | cut -d' ' -f1)" ] ||
    fail "the upstream tarball differs when made again from the same commit"
tar -tf "$out/first/$tarball" | grep -q "^quilto-$version/debian/" && fail "the upstream tarball holds debian/"
echo "ok    $tarball made twice from $commit, byte-identical: sha256 $sum"

# build DIR [OPTION...]: dpkg-buildpackage in DIR/quilto-VERSION; the
# packages land in DIR.
build() {
    local dir=$1
    shift
    local start=$SECONDS
    (cd "$dir/quilto-$version" && dpkg-buildpackage -us -uc "-j$jobs" "$@") >"$dir/build.log" 2>&1 ||
        { tail -n 40 "$dir/build.log"; fail "dpkg-buildpackage failed in $dir"; }
    echo "ok    built in $dir in $((SECONDS - start)) s"
}
build "$out/first"
for f in quilto_$revision.dsc quilto_$revision.debian.tar.xz; do
    [ -f "$out/first/$f" ] || fail "no $f; made: $(ls "$out/first")"
done
[ "$(sed -n 's/^Format: //p' "$out/first/quilto_$revision.dsc")" = "3.0 (quilt)" ] || fail "the source package is not 3.0 (quilt)"
deb=$out/first/quilto_${revision}_$arch.deb
dbgsym=$out/first/quilto-dbgsym_${revision}_$arch.deb
[ -f "$deb" ] && [ -f "$dbgsym" ] || fail "expected quilto and quilto-dbgsym $revision; made: $(ls "$out/first")"

# The headless tests ran in the build, and all passed.
summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$out/first/build.log")
[ -n "$summary" ] || fail "the build ran no tests"
grep -q '^100% tests passed, 0 tests failed' <<<"$summary" || fail "tests at build time: $summary"
echo "ok    tests at build time: $summary"

# The source package, unpacked (without the .pc/ of applying its patches),
# holds every tracked file.
(cd "$out" && dpkg-source --skip-patches -x "first/quilto_$revision.dsc" extracted) >"$out/extract.log" 2>&1 ||
    { cat "$out/extract.log"; fail "dpkg-source -x"; }
(cd "$out/extracted" && find . \( -type f -o -type l \) -printf '%P\n' | LC_ALL=C sort) >"$out/source-files.txt"
# Files deleted in the working tree are in the index but not in the commit.
git -C "$source_dir" ls-files --deleted >"$out/deleted.txt"
git -C "$source_dir" ls-files | grep -vxF -f "$out/deleted.txt" -e '' | LC_ALL=C sort >"$out/tracked.txt"
if ! cmp -s "$out/source-files.txt" "$out/tracked.txt"; then
    diff "$out/tracked.txt" "$out/source-files.txt" | sed -n 's/^< /missing: /p; s/^> /extra:   /p' | head -n 20
    fail "the source package's files are not the tracked ones"
fi
echo "ok    the source package holds the $(wc -l <"$out/tracked.txt") files git ls-files lists, and no others"

# Every compile and link with the distribution's flags.
report=$(blhc --all "$out/first/build.log" 2>&1) || fail "blhc: $report"
echo "ok    blhc --all: every compiler call has the build flags"

lintian --display-level '>=pedantic' --display-experimental --info \
    "$out/first/quilto_${revision}_$arch.changes" >"$out/lintian.log" 2>&1 &
lintian_pid=$!

# The autopkgtest, meanwhile: it installs the package on this machine, so it
# runs only as root, and purges it again unless it was installed before. One
# run at a time on the machine (the lock is in root's /run); apt waits for
# the lock other users of apt may hold.
if [ "$(id -u)" = 0 ]; then
    printf 'DPkg::Lock::Timeout "600";\n' >"$out/apt.conf"
    (
        flock -w 900 9 || { echo "the autopkgtest lock stayed taken"; exit 90; }
        before=$(dpkg-query -W -f='${Status}' quilto 2>/dev/null)
        cd "$out/first" || exit 90
        APT_CONFIG=$out/apt.conf timeout 600 autopkgtest "quilto_$revision.dsc" \
            "quilto_${revision}_$arch.deb" -- null
        status=$?
        if [ "$before" != "install ok installed" ]; then
            dpkg --purge quilto >/dev/null || echo "could not purge quilto again"
        fi
        exit "$status"
    ) 9>/run/quilto-autopkgtest.lock >"$out/autopkgtest.log" 2>&1 &
    autopkgtest_pid=$!
fi

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quilto ] || fail "package name $(field Package)"
[ "$(field Version)" = "$revision" ] || fail "version $(field Version), expected $revision (the CMake project's $version)"
[ "$(field Section)" = games ] || fail "section $(field Section)"
depends=$(field Depends)
names=$(sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$depends")  # the package names, one a line
for lib in libc6 libstdc++6 libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 libvorbisfile3 libx11-6 libgl1; do
    grep -qxF "$lib" <<<"$names" || fail "Depends lacks $lib: $depends"
done
echo "ok    $(basename "$deb"): section games, Depends: $depends"

dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./|/|; /\/$/d' | sort >"$out/files.txt"
manuals=(Quilto-Reference Quilto-Referenz Quilto-Manuel Quilto-Instrucciones Quilto-Istruzioni
         Quilto-Handleiding Quilto-Instrukcja Quilto-Manual)
wanted=(/usr/games/quilto /usr/share/applications/de.quilto.Quilto.desktop
        /usr/share/metainfo/de.quilto.Quilto.metainfo.xml /usr/share/man/man6/quilto.6.gz
        /usr/share/man/de/man6/quilto.6.gz /usr/share/doc/quilto/README.md /usr/share/doc/quilto/copyright
        /usr/share/doc/quilto/changelog.Debian.gz /usr/share/icons/hicolor/scalable/apps/de.quilto.Quilto.svg
        /usr/share/icons/hicolor/512x512/apps/de.quilto.Quilto.png)
for manual in "${manuals[@]}"; do wanted+=("/usr/share/doc/quilto/$manual.html"); done
for f in "${wanted[@]}"; do
    grep -qxF "$f" "$out/files.txt" || fail "the package lacks $f"
done
echo "ok    $(wc -l <"$out/files.txt") files, the game in /usr/games"

mkdir "$out/root"
dpkg-deb -x "$deb" "$out/root"
# doc-base: one document per manual, each naming its own page.
registered=$(cat "$out"/root/usr/share/doc-base/* 2>/dev/null | sed -n 's|^Index: /usr/share/doc/quilto/||p' | sort)
[ "$registered" = "$(printf '%s.html\n' "${manuals[@]}" | sort)" ] ||
    fail "doc-base registers: $(tr '\n' ' ' <<<"$registered")"
echo "ok    doc-base registers all ${#manuals[@]} manuals"
for page in "$out"/root/usr/share/man/man6/quilto.6.gz "$out"/root/usr/share/man/*/man6/quilto.6.gz; do
    zcat "$page" | grep -qF '\fI\%/usr/share/doc/quilto/copyright\fR' ||
        fail "${page#"$out/root"} does not name /usr/share/doc/quilto/copyright"
done
echo "ok    every man page names /usr/share/doc/quilto/copyright"
dpkg-deb -c "$dbgsym" >"$out/dbgsym.txt"
grep -q '/usr/lib/debug/.build-id/.*\.debug$' "$out/dbgsym.txt" || fail "quilto-dbgsym holds no debug file"
echo "ok    $(basename "$dbgsym") holds the program's debug information"

# Debian 12's C start files (crt1.o) carry no control-flow-protection mark,
# so no program linked there has one (/usr/bin/ls neither): not asked here.
report=$(hardening-check --nocfprotection "$out/root/usr/games/quilto" 2>&1) ||
    fail "hardening-check: $report"
echo "ok    hardening-check:"; sed 's/^/      /' <<<"$report"

wait "$lintian_pid"
report=$(grep -v '^running with root privileges' "$out/lintian.log")
[ -z "$report" ] || fail "lintian: $report"
echo "ok    lintian on the source and binary packages (pedantic, experimental): nothing that is not overridden"

# The second build: from the source package, in another folder, later, under
# another umask and time zone, and without the tests.
sleep 1  # any time stamp taken from the clock would show
mkdir "$out/second-folder"
cp "$out/first/quilto_$revision.dsc" "$out/first/quilto_$revision.debian.tar.xz" "$out/second-folder/"
cp "$out/again/$tarball" "$out/second-folder/quilto_$version.orig.tar.xz"
# dpkg-source -x gives the files the modes the umask allows, and they go into
# the debian.tar.xz made again: unpacked under the usual umask.
(umask 0022 && cd "$out/second-folder" && dpkg-source -x "quilto_$revision.dsc") >"$out/second-folder/extract.log" 2>&1 ||
    { cat "$out/second-folder/extract.log"; fail "dpkg-source -x in the second folder"; }
(umask 0002 && export TZ=Asia/Kathmandu DEB_BUILD_OPTIONS="nocheck${DEB_BUILD_OPTIONS:+ $DEB_BUILD_OPTIONS}" &&
    build "$out/second-folder")
[ $? = 0 ] || exit 1
grep -q 'tests passed' "$out/second-folder/build.log" && fail "the nocheck build ran the tests"
for pkg in quilto quilto-dbgsym; do
    a=$out/first/${pkg}_${revision}_$arch.deb
    b=$out/second-folder/${pkg}_${revision}_$arch.deb
    sum_a=$(sha256sum <"$a" | cut -d' ' -f1)
    sum_b=$(sha256sum <"$b" | cut -d' ' -f1)
    if [ "$sum_a" != "$sum_b" ]; then
        command -v diffoscope >/dev/null && diffoscope --text - "$a" "$b" | head -n 80
        fail "$pkg differs between the two builds: $sum_a, $sum_b"
    fi
    echo "ok    $pkg built twice, byte-identical: sha256 $sum_a"
done
if ! cmp -s "$out/first/quilto_$revision.debian.tar.xz" "$out/second-folder/quilto_$revision.debian.tar.xz"; then
    diff <(tar -tvJf "$out/first/quilto_$revision.debian.tar.xz") \
         <(tar -tvJf "$out/second-folder/quilto_$revision.debian.tar.xz") | head -n 20
    fail "the source package's debian.tar.xz differs between the two builds"
fi
echo "ok    the source package built twice, byte-identical"

if [ -z "$autopkgtest_pid" ]; then
    echo "skip: the autopkgtest installs the package and needs root; everything else passed"
    exit 77
fi
wait "$autopkgtest_pid"
status=$?
autopkgtest_pid=
results=$(sed -n '/@@@@ summary/,$p' "$out/autopkgtest.log" | grep -E '^[a-z-]+ +(PASS|FAIL|SKIP|FLAKY)')
[ "$status" = 0 ] && [ -n "$results" ] || { tail -n 40 "$out/autopkgtest.log"; fail "autopkgtest: exit status $status"; }
echo "ok    autopkgtest on this machine:"; sed 's/^/      /' <<<"$results"
echo "Debian package: all checks passed"
