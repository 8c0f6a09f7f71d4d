#!/bin/bash
# install_check.sh BUILD_DIR VERSION [CODE...]
# `cmake --install` into a fresh prefix puts every file where menus, icon
# themes, software centres and man look for it, and each passes its validator;
# the desktop entry, the metainfo and a man page carry every language CODE of
# po/LINGUAS.
set -u
build=${1:?usage: install_check.sh BUILD_DIR VERSION [CODE...]}
version=${2:?usage: install_check.sh BUILD_DIR VERSION [CODE...]}
shift 2
codes=("$@")
prefix=$(mktemp -d "${TMPDIR:-/tmp}/quilto-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
ok() { echo "ok    $*"; }

cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1 || { cat "$prefix.log"; rm -f "$prefix.log"; exit 1; }
rm -f "$prefix.log"
id=de.quilto.Quilto
share=$prefix/share

for f in games/quilto share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/man/man6/quilto.6.gz share/doc/quilto/README.md share/doc/quilto/copyright \
         share/doc/quilto/changelog.gz share/icons/hicolor/scalable/apps/$id.svg; do
    [ -f "$prefix/$f" ] && ok "$f" || fail "$f is not installed"
done
for size in 16 32 48 64 128 256 512; do
    icon=$share/icons/hicolor/${size}x${size}/apps/$id.png
    # the PNG header's width and height, as the icon theme relies on them
    dims=$(file -b "$icon" 2>/dev/null)
    case "$dims" in
        "PNG image data, $size x $size, 8-bit/color RGBA"*) ok "icon ${size}x${size}" ;;
        *) fail "icon ${size}x${size}: ${dims:-missing}" ;;
    esac
done

out=$(desktop-file-validate "$share/applications/$id.desktop" 2>&1)
[ $? = 0 ] && [ -z "$out" ] && ok "desktop-file-validate" || fail "desktop-file-validate: $out"
grep -qx 'Categories=Game;LogicGame;' "$share/applications/$id.desktop" || fail "desktop entry categories"
grep -qx "Icon=$id" "$share/applications/$id.desktop" || fail "desktop entry does not name the icon $id"

out=$(appstreamcli validate --pedantic --no-net "$share/metainfo/$id.metainfo.xml" 2>&1)
[ $? = 0 ] && ok "appstreamcli validate --pedantic --no-net" || fail "appstreamcli: $out"
for code in "${codes[@]}"; do
    grep -q "^Comment\[$code\]=" "$share/applications/$id.desktop" || fail "the desktop entry has no Comment[$code]"
    grep -q "<summary xml:lang=\"$code\">" "$share/metainfo/$id.metainfo.xml" || fail "the metainfo has no $code summary"
done

# man prints its warnings (bad requests, lines it cannot set) on stderr
check_man() {  # PAGE TEXT_OUT SECTIONS...
    local page=$1 text=$2 err section word
    shift 2
    err=$(MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l "$page" 2>&1 >"$text")
    [ $? = 0 ] && [ -z "$err" ] && ok "man -l ${page#"$share"/}" || fail "man -l ${page#"$share"/}: $err"
    for section in "$@"; do
        grep -q "^$section" "$text" || fail "${page#"$share"/} has no $section section"
    done
    for word in .Quilto.ini HOME TMPDIR LANG; do
        grep -q "$word" "$text" || fail "${page#"$share"/} does not mention $word"
    done
}
check_man "$share/man/man6/quilto.6.gz" "$prefix/man.txt" SYNOPSIS DESCRIPTION CONTROLS FILES ENVIRONMENT
check_man "$share/man/de/man6/quilto.6.gz" "$prefix/man.de.txt" ÜBERSICHT BESCHREIBUNG STEUERUNG DATEIEN UMGEBUNG
for code in "${codes[@]}"; do
    [ "$code" = de ] && continue
    [ -f "$share/man/$code/man6/quilto.6.gz" ] || { fail "no man page in $code"; continue; }
    check_man "$share/man/$code/man6/quilto.6.gz" "$prefix/man.$code.txt"
done
pages=$(find "$share/man" -name quilto.6.gz | wc -l)
[ "$pages" = $((${#codes[@]} + 1)) ] && ok "$pages man pages" || fail "$pages man pages for ${#codes[@]} translations"

# one version number everywhere: program, metainfo release, man page header
got=$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/games/quilto" --version)
[ "$got" = "quilto $version" ] && ok "installed quilto --version: $got" || fail "installed --version says '$got'"
grep -q "<release version=\"$version\"" "$share/metainfo/$id.metainfo.xml" || fail "metainfo release is not $version"
grep -q "Quilto $version" "$prefix/man.txt" || fail "man page header does not carry $version"

[ "$failures" = 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "installed files: all checks passed"
