#!/bin/bash
# Builds the Windows edition on Debian 12 and leaves
# OUTDIR/quilto-<version>-win64.zip: quilto.exe, SDL's three DLLs, the licences
# and a short read-me, in one folder quilto-<version>-win64/; and beside it
# OUTDIR/quilto-<version>-setup.exe, the per-user installer of the same files.
# Installs what it needs (as tools/setup.sh does), builds the libraries from
# Debian's source packages once (tools/windows/deps.sh, into a cache outside the
# checkout), then the game in build-windows-release.
# Usage: tools/windows/build.sh OUTDIR
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 OUTDIR" >&2; exit 2; }
mkdir -p "$1"
out=$(cd "$1" && pwd)
cd "$(dirname "$0")/../.."
build=build-windows-release

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
# msgfmt compiles the catalogues built into the game; python3 packs the icon.
need=(gettext python3 zip unzip nsis)
missing=()
for p in "${need[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "build: installing ${missing[*]}"
    as_root apt-get update -qq
    DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

tools/windows/deps.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=tools/windows/mingw-w64.cmake \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILTO_TESTS=OFF -DQUILTO_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=quilto-$version-win64
stage=$(mktemp -d "${TMPDIR:-/tmp}/quilto-zip.XXXXXX")
trap 'rm -rf "$stage"' EXIT
# The same sources give the same zip: the program's header (strip dates it)
# and every file dated at the last commit, entries in a fixed order, no owner
# or extra fields.
stamp=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || date +%s)}
SOURCE_DATE_EPOCH=$stamp cmake --install "$build" --prefix "$stage/$name" >/dev/null
find "$stage/$name" -exec touch -h -d "@$stamp" {} +
rm -f "$out/$name.zip"
(cd "$stage" && find "$name" -print | LC_ALL=C sort | TZ=UTC zip -q -X -D -@ "$out/$name.zip")
echo "build: $out/$name.zip"
unzip -l "$out/$name.zip"

# The installer of the same files.
SOURCE_DATE_EPOCH=$stamp tools/windows/make-setup.sh "$stage/$name" "$version" \
    "$build/packaging/windows/quilto.ico" "$out/quilto-$version-setup.exe"
echo "build: $out/quilto-$version-setup.exe"
