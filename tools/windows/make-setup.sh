#!/bin/bash
# Makes the per-user installer (packaging/windows/quilto.nsi) of a folder as
# the zip holds it: every file named once to install and once to remove, in a
# fixed order. Dated files (build.sh dates them at the last commit) and a
# fixed order give the same bytes from the same sources.
# Usage: tools/windows/make-setup.sh FOLDER VERSION ICON OUTFILE
set -euo pipefail
[ $# -eq 4 ] || { echo "usage: $0 FOLDER VERSION ICON OUTFILE" >&2; exit 2; }
folder=$(cd "$1" && pwd) version=$2
icon=$(cd "$(dirname "$3")" && pwd)/$(basename "$3")
mkdir -p "$(dirname "$4")"
outfile=$(cd "$(dirname "$4")" && pwd)/$(basename "$4")
cd "$(dirname "$0")/../.."
command -v makensis >/dev/null || { echo "make-setup: no makensis (Debian's nsis package)" >&2; exit 1; }

files=$(mktemp "${TMPDIR:-/tmp}/quilto-setup.XXXXXX.nsh")
trap 'rm -f "$files"' EXIT
win() { printf '%s' "${1//\//\\}"; }  # a relative path with Windows separators
listed=$(cd "$folder" && find . -type f -printf '%P\n' | LC_ALL=C sort)
{
    echo '!macro InstallFiles'
    while read -r f; do
        dir=$(dirname "$f")
        if [ "$dir" = . ]; then echo '  SetOutPath "$INSTDIR"'; else echo "  SetOutPath \"\$INSTDIR\\$(win "$dir")\""; fi
        echo "  File \"$folder/$f\""
    done <<<"$listed"
    echo '!macroend'
    echo '!macro RemoveFiles'
    while read -r f; do echo "  Delete \"\$INSTDIR\\$(win "$f")\""; done <<<"$listed"
    echo '!macroend'
} >"$files"
size_kb=$(du -sk "$folder" | cut -f1)
rm -f "$outfile"
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$folder" -DFILES="$files" \
    -DICON="$icon" -DSIZE_KB="$size_kb" -DOUTFILE="$outfile" packaging/windows/quilto.nsi
