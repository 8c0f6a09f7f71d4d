#!/bin/bash
# release-tarball.sh [--debian] [OUTDIR [COMMIT]]
#
# The upstream release of COMMIT (default HEAD): OUTDIR/quilto-VERSION.tar.xz,
# made with `git archive` from the committed tree without debian/ (VERSION is
# the CMake project's), and beside it quilto_VERSION.orig.tar.xz, the link to
# it under the name dpkg-source looks for. OUTDIR defaults to the folder above
# the repository, where dpkg-buildpackage looks. The same commit gives the
# same bytes whoever makes it: the time stamps are the commit's, the modes and
# owners fixed, the compression single-threaded.
#
# With --debian it also unpacks the tarball into OUTDIR/quilto-VERSION and
# adds debian/ from the same commit: a tree to run dpkg-buildpackage in.
set -euo pipefail

debian=0
if [ "${1:-}" = --debian ]; then debian=1; shift; fi
case "${1:-}" in -h|--help) sed -n '2,13p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;; esac
repo=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
out=${1:-$repo/..}
commit=${2:-HEAD}
git -C "$repo" rev-parse --verify --quiet "$commit^{commit}" >/dev/null ||
    { echo "release-tarball: $commit is no commit of $repo" >&2; exit 2; }
mkdir -p "$out"
out=$(cd "$out" && pwd)

version=$(git -C "$repo" show "$commit:CMakeLists.txt" |
          sed -n 's/^project(Quilto VERSION \([0-9][0-9.]*\) .*/\1/p')
[ -n "$version" ] || { echo "release-tarball: no project version in CMakeLists.txt of $commit" >&2; exit 1; }
name=quilto-$version
tarball=$out/$name.tar.xz
orig=$out/quilto_$version.orig.tar.xz

# tar.umask is a user's setting: pinned, so that the modes do not follow it.
# The pathspec keeps debian/ out; ':(top)' makes it the tree's, wherever
# git is started.
tmp=$(mktemp "$out/.$name.XXXXXX")
trap 'rm -f "$tmp"' EXIT
git -C "$repo" -c tar.umask=0022 -c core.autocrlf=false archive --format=tar --prefix="$name/" \
    "$commit" -- ':(top)' ':(top,exclude)debian' |
    xz -T1 -6 -c >"$tmp"
chmod 0644 "$tmp"
mv "$tmp" "$tarball"
ln -sfn "$(basename "$tarball")" "$orig"
echo "$tarball"

if [ "$debian" = 1 ]; then
    rm -rf "${out:?}/$name"
    tar -C "$out" -xf "$tarball"
    git -C "$repo" -c tar.umask=0022 archive --format=tar "$commit" -- ':(top)debian' | tar -C "$out/$name" -x
    echo "$out/$name"
fi
