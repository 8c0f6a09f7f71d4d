#!/bin/bash
# The per-user installer under Wine, made from this build's install folder as
# tools/windows/build.sh makes it: a silent install gives the game, the
# Start-menu shortcut and the uninstall entry; the installed game starts in a
# window and closes; a silent uninstall removes all of the game and leaves the
# player's settings.
# Usage (under tools/xvfb/with-xvfb.sh): installer.sh QUILTO_EXE XCLOSE VERSION
source "$(dirname "$0")/../e2e/lib.sh"
VERSION=${3:?usage: $0 QUILTO_EXE XCLOSE VERSION}
command -v makensis >/dev/null || skip "no makensis (Debian's nsis package)"
build=$(dirname "$QUILTO")
while [ "$build" != / ] && [ ! -f "$build/CMakeCache.txt" ]; do build=$(dirname "$build"); done

# ---- the installer
stage=$WORK/stage/quilto-$VERSION-win64
cmake --install "$build" --prefix "$stage" >/dev/null || fail "cmake --install failed"
"$SOURCE_DIR/tools/windows/make-setup.sh" "$stage" "$VERSION" "$build/packaging/windows/quilto.ico" \
    "$WORK/quilto-$VERSION-setup.exe" >"$WORK/makensis.log" 2>&1 || { cat "$WORK/makensis.log" >&2; fail "makensis failed"; }

# ---- a Wine of its own: the game must find its DLLs beside it, not through
# the test's WINEPATH, and the first program of a server fixes its screen.
export WINEDEBUG=-all WINEARCH=win64 WINEPREFIX=$build/wine-prefix
unset WINEPATH
"$SOURCE_DIR/tools/windows/wine-run.sh" "$QUILTO" --version >/dev/null 2>&1 || true  # the prefix, on first use
wineserver -k 2>/dev/null && wineserver -w 2>/dev/null || true
user=${USER:-$(id -un)}
profile=$WINEPREFIX/drive_c/users/$user
dir=$profile/AppData/Local/Programs/Quilto
shortcut="$profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Quilto.lnk"
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quilto'
rm -rf "$dir" "$shortcut"
wine reg delete "$key" /f >/dev/null 2>&1 || true

# ---- silent install
timeout 60 wine "$WORK/quilto-$VERSION-setup.exe" /S || fail "the silent install failed"
for f in quilto.exe SDL2.dll SDL2_image.dll SDL2_mixer.dll README.txt LICENSE.txt licences/SDL2.txt uninstall.exe; do
    [ -f "$dir/$f" ] || fail "not installed: $f"
done
[ -f "$shortcut" ] || fail "no Start-menu shortcut at $shortcut"
grep -aq 'quilto.exe' "$shortcut" || fail "the shortcut does not name quilto.exe"
entry=$(wine reg query "$key" 2>/dev/null | tr -d '\r') || fail "no uninstall entry $key"
for value in DisplayName DisplayVersion UninstallString QuietUninstallString DisplayIcon; do
    grep -q "$value" <<<"$entry" || fail "the uninstall entry has no $value"
done
grep -q "DisplayVersion.*$VERSION" <<<"$entry" || fail "the uninstall entry's version is not $VERSION"
echo "installed: $(cd "$dir" && find . -type f | wc -l) files, shortcut and uninstall entry"

# ---- the installed game starts in a window and closes
ini=$profile/.Quilto.ini
conf=$profile/AppData/Roaming/quilto/settings.conf
rm -f "$ini"
setsid env --default-signal=INT,QUIT wine "$dir/quilto.exe" </dev/null >>"$GAME_LOG" 2>&1 &
GAME_PID=$!
wait_window
sleep 1
close_window
wait_exit 30
[ "$GAME_RC" = 0 ] || fail "the installed game ended with status $GAME_RC"
[ -f "$ini" ] || fail "the installed game wrote no settings at $ini"
mkdir -p "$(dirname "$conf")"
printf 'fullscreen=0\n' >"$conf"
echo "the installed game ran and wrote its settings"

# ---- silent uninstall, as the entry says; it goes on from a copy of itself
# in the temporary folder, so the test waits for the folder to go.
timeout 60 wine "$dir/uninstall.exe" /S || fail "the silent uninstall failed"
for _ in $(seq 300); do
    [ -e "$dir/uninstall.exe" ] || break
    sleep 0.1
done
wineserver -w 2>/dev/null || true
[ ! -e "$dir" ] || fail "left behind in the install folder: $(cd "$dir" && find . | tr '\n' ' ')"
[ ! -e "$shortcut" ] || fail "the shortcut is left"
wine reg query "$key" >/dev/null 2>&1 && fail "the uninstall entry is left"
[ -f "$ini" ] || fail "the uninstaller removed the settings $ini"
[ "$(cat "$conf")" = "fullscreen=0" ] || fail "the uninstaller touched $conf"
echo "uninstalled: no folder, shortcut or entry left; the settings stay"
