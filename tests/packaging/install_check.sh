#!/bin/bash
# install_check.sh BUILD_DIR VERSION SOURCE_DIR REPOSITORY_FILE_URL [CODE...]
# A user's install, `cmake --install BUILD_DIR --prefix P` into a prefix laid
# out as a home's ~/.local is: every file lands where menus, icon themes,
# software centres and man look for it and passes its validator; the program
# is stripped and found on PATH as bin/quilto; the menu entry starts it (gio
# launch, in the Xvfb this runs under); `man 6 quilto` finds its page with
# MANPATH unset; the desktop entry, the metainfo and a man page carry every
# language CODE of po/LINGUAS; and the uninstall target leaves the prefix as it was.
set -u
build=${1:?usage: install_check.sh BUILD_DIR VERSION SOURCE_DIR REPOSITORY_FILE_URL}
version=${2:?}
source_dir=${3:?}
repo_file_url=${4:?}
shift 4
codes=("$@")
work=$(mktemp -d "${TMPDIR:-/tmp}/quilto-install.XXXXXX")
prefix=$work/home/.local
game_pid=
# The install notes its files and folders in the build tree: keep a
# developer's own notes from an install of this build.
for note in install_manifest.txt install_folders.txt; do
    [ -e "$build/$note" ] && mv "$build/$note" "$work/$note.kept"
done
cleanup() {
    [ -n "$game_pid" ] && kill -KILL "$game_pid" 2>/dev/null
    rm -f "$build/install_manifest.txt" "$build/install_folders.txt"
    for note in install_manifest.txt install_folders.txt; do
        [ -e "$work/$note.kept" ] && mv "$work/$note.kept" "$build/$note"
    done
    rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
ok() { echo "ok    $*"; }

# What a home has before: ~/.local/bin and share/applications with a file of
# someone else's; the rest of the game's folders do not exist yet.
mkdir -p "$prefix/bin" "$prefix/share/applications"
echo '[Desktop Entry]' >"$prefix/share/applications/other.desktop"
listing() { (cd "$prefix" && find . -printf '%y %m %p\n' | LC_ALL=C sort); }
listing >"$work/before.txt"

cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; exit 1; }
id=de.quilto.Quilto
share=$prefix/share

for f in bin/quilto share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/man/man6/quilto.6.gz share/man/de/man6/quilto.6.gz share/doc/quilto/README.md \
         share/doc/quilto/copyright share/doc/quilto/Quilto-Reference.html \
         share/doc/quilto/Quilto-Referenz.html share/icons/hicolor/scalable/apps/$id.svg; do
    [ -f "$prefix/$f" ] && ok "$f" || fail "$f is not installed"
done
[ -e "$prefix/games" ] && fail "a games/ folder was made beside bin/"
# The players' README, not the developers' (which tells how to build and test).
grep -q '^## How to play' "$prefix/share/doc/quilto/README.md" && ! grep -qi 'ctest\|cmake' "$prefix/share/doc/quilto/README.md" ||
    fail "share/doc/quilto/README.md is not the players' README"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$prefix/share/doc/quilto/copyright" ||
    fail "share/doc/quilto/copyright is not machine-readable"
for size in 16 32 48 64 128 256 512; do
    icon=$share/icons/hicolor/${size}x${size}/apps/$id.png
    # the PNG header's width and height, as the icon theme relies on them
    dims=$(file -b "$icon" 2>/dev/null)
    case "$dims" in
        "PNG image data, $size x $size, 8-bit/color RGBA"*) ok "icon ${size}x${size}" ;;
        *) fail "icon ${size}x${size}: ${dims:-missing}" ;;
    esac
done

# Stripped: the symbols and debug information are most of the built program.
case "$(file -b "$prefix/bin/quilto")" in
    *", stripped"*) ok "bin/quilto is stripped ($(stat -c %s "$prefix/bin/quilto") bytes, built $(stat -c %s "$build/quilto"))" ;;
    *) fail "bin/quilto is not stripped: $(file -b "$prefix/bin/quilto")" ;;
esac
# The hardening a distribution gives its packages is in every build (the
# sanitizers' builds leave out _FORTIFY_SOURCE, which hides faults from them).
# Debian 12's C start files carry no control-flow-protection mark, so no
# program linked there has one.
checks=(--nocfprotection)
readelf --dyn-syms "$prefix/bin/quilto" | grep -q '__asan_init' && checks+=(--nofortify)
report=$(hardening-check "${checks[@]}" "$prefix/bin/quilto" 2>&1) && ok "hardening-check ${checks[*]}" ||
    fail "hardening-check: $report"
user_path=$prefix/bin:/usr/local/bin:/usr/bin:/bin
found=$(PATH=$user_path command -v quilto)
[ "$found" = "$prefix/bin/quilto" ] && ok "quilto on PATH is $found" || fail "quilto on PATH is '$found'"

desktop=$share/applications/$id.desktop
# Debian 12's validator (0.26) predates SingleMainWindow (entry format 1.5):
# that one complaint is let through, any other fails.
out=$(desktop-file-validate "$desktop" 2>&1 |
      grep -v 'file contains key "SingleMainWindow" in group "Desktop Entry", but keys extending the format should start with "X-"')
[ -z "$out" ] && ok "desktop-file-validate" || fail "desktop-file-validate: $out"
grep -qx 'Categories=Game;LogicGame;' "$desktop" || fail "desktop entry categories"
grep -qx "Icon=$id" "$desktop" || fail "desktop entry does not name the icon $id"
grep -qx 'SingleMainWindow=true' "$desktop" || fail "desktop entry lacks SingleMainWindow=true"

metainfo=$share/metainfo/$id.metainfo.xml
# The id's capital letter is part of the name menus and software centres already know.
out=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1)
rc=$?
issues=$(grep -E '^[EWIP]: ' <<<"$out" | grep -v "^P: $id:[0-9]*: cid-contains-uppercase-letter $id$")
[ "$rc" = 0 ] && [ -z "$issues" ] && ok "appstreamcli validate --pedantic --no-net" || fail "appstreamcli: $out"
for code in "${codes[@]}"; do
    grep -q "^Comment\[$code\]=" "$desktop" || fail "the desktop entry has no Comment[$code]"
    grep -q "<summary xml:lang=\"$code\">" "$metainfo" || fail "the metainfo has no $code summary"
done
for type in homepage bugtracker vcs-browser help; do
    grep -q "<url type=\"$type\">https://" "$metainfo" || fail "metainfo has no $type address"
done

# The same keywords in the menu entry and the metainfo, per language.
entry_keywords() {  # LANG: the Keywords[LANG] line, or with no LANG the untranslated one
    local key=Keywords${1:+[$1]}=
    awk -v key="$key" 'index($0, key) == 1 { print substr($0, length(key) + 1) }' "$desktop" |
        tr ';' '\n' | sed '/^$/d' | sort
}
meta_keywords() {
    python3 - "$metainfo" "$1" <<'EOF'
import sys, xml.etree.ElementTree as ET
lang = sys.argv[2] or None
key = '{http://www.w3.org/XML/1998/namespace}lang'
for k in sorted(k.text for k in ET.parse(sys.argv[1]).getroot().iter('keyword') if k.get(key) == lang):
    print(k)
EOF
}
for lang in "" "${codes[@]}"; do
    a=$(entry_keywords "$lang"); b=$(meta_keywords "$lang")
    [ -n "$a" ] && [ "$a" = "$b" ] && ok "keywords${lang:+ [$lang]}: $(tr '\n' ' ' <<<"$a")" ||
        fail "keywords${lang:+ [$lang]} differ: entry '$(tr '\n' ' ' <<<"$a")', metainfo '$(tr '\n' ' ' <<<"$b")'"
done

# Each screenshot the metainfo names is in the tree, at the address pattern's
# path, with the size the metainfo gives.
shots=$(python3 - "$metainfo" <<'EOF'
import sys, xml.etree.ElementTree as ET
for image in ET.parse(sys.argv[1]).getroot().iter('image'):
    print(image.get('width'), image.get('height'), image.text.strip())
EOF
)
[ "$(wc -l <<<"$shots")" -ge 4 ] || fail "the metainfo names fewer than four screenshots: $shots"
while read -r width height url; do
    path=${url#"$repo_file_url"/}
    [ "$path" != "$url" ] || { fail "screenshot $url is not under $repo_file_url"; continue; }
    dims=$(file -b "$source_dir/$path" 2>/dev/null)
    case "$dims" in
        "PNG image data, $width x $height,"*) ok "screenshot $path ($width x $height)" ;;
        *) fail "screenshot $path: ${dims:-not in the tree}" ;;
    esac
done <<<"$shots"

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
    # The copyright file where this install put it, not where a package would.
    zcat "$page" | grep -qF "\\fI\\%${copyright//-/\\-}\\fR" ||
        fail "${page#"$share"/} does not name $copyright: $(zcat "$page" | grep copyright)"
}
copyright=$prefix/share/doc/quilto/copyright
check_man "$share/man/man6/quilto.6.gz" "$work/man.txt" SYNOPSIS DESCRIPTION CONTROLS FILES ENVIRONMENT
check_man "$share/man/de/man6/quilto.6.gz" "$work/man.de.txt" ÜBERSICHT BESCHREIBUNG STEUERUNG DATEIEN UMGEBUNG
# With MANPATH unset, man searches beside each PATH entry: bin/ → share/man.
for lang in en de; do
    want=$share/man/man6/quilto.6.gz
    [ "$lang" = de ] && want=$share/man/de/man6/quilto.6.gz
    got=$(env -u MANPATH PATH="$user_path" HOME="$work/home" man -L "$lang" -w 6 quilto 2>&1)
    [ "$got" = "$want" ] && ok "man -L $lang -w 6 quilto: ${got#"$prefix"/}" || fail "man -L $lang -w 6 quilto gave '$got'"
done
for code in "${codes[@]}"; do
    [ "$code" = de ] && continue
    [ -f "$share/man/$code/man6/quilto.6.gz" ] || { fail "no man page in $code"; continue; }
    check_man "$share/man/$code/man6/quilto.6.gz" "$work/man.$code.txt"
done
pages=$(find "$share/man" -name quilto.6.gz | wc -l)
[ "$pages" = $((${#codes[@]} + 1)) ] && ok "$pages man pages" || fail "$pages man pages for ${#codes[@]} translations"

# one version number everywhere: program, metainfo release, man page header
got=$(env -u DISPLAY -u WAYLAND_DISPLAY "$prefix/bin/quilto" --version)
[ "$got" = "quilto $version" ] && ok "installed quilto --version: $got" || fail "installed --version says '$got'"
grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo release is not $version"
grep -q "Quilto $version" "$work/man.txt" || fail "man page header does not carry $version"

# The menu entry starts the installed program: gio loads the entry (it drops
# one whose Exec is not on PATH) and launches it into this display.
if [ -z "${DISPLAY:-}" ]; then
    fail "no DISPLAY: run under tools/xvfb/with-xvfb.sh"
else
    # Into a file: the game inherits gio's output and keeps it open.
    env PATH="$user_path" HOME="$work/home" XDG_DATA_HOME="$share" gio launch "$desktop" </dev/null >"$work/gio.log" 2>&1
    [ $? = 0 ] && ok "gio launch $id.desktop" || fail "gio launch: $(cat "$work/gio.log")"
    wid=
    for _ in $(seq 100); do
        wid=$(xdotool search --onlyvisible --name '^Quilto$' 2>/dev/null | head -n1) && [ -n "$wid" ] && break
        sleep 0.1
    done
    if [ -z "$wid" ]; then
        fail "no Quilto window within 10 s of gio launch"
    else
        game_pid=$(xdotool getwindowpid "$wid")
        exe=$(readlink "/proc/$game_pid/exe")
        [ "$exe" = "$prefix/bin/quilto" ] && ok "the entry started $exe (window $wid)" || fail "the window belongs to '$exe'"
        kill -TERM "$game_pid"
        for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
        kill -0 "$game_pid" 2>/dev/null && fail "the launched game did not end on SIGTERM"
        game_pid=
    fi
fi

# The uninstall target: the prefix is as it was, folders and all.
cmake --build "$build" --target uninstall >"$work/uninstall.log" 2>&1 || { cat "$work/uninstall.log"; fail "uninstall failed"; }
listing >"$work/after.txt"
if diff -u "$work/before.txt" "$work/after.txt" >"$work/diff.txt"; then
    ok "uninstall left the prefix as it was ($(wc -l <"$work/before.txt") entries)"
else
    fail "uninstall did not restore the prefix:"; cat "$work/diff.txt"
fi

[ "$failures" = 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "installed files: all checks passed"
