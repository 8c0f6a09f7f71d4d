#!/bin/bash
# The Windows program in a real window under Wine, against the Linux build on
# the same Xvfb: the title screen at rest matches the Linux one pixel for pixel
# within a small tolerance, Enter starts a puzzle, the close button ends it
# with status 0, and the settings file is written with the same five bytes the
# Linux build writes after the same steps.
# Usage (under tools/xvfb/with-xvfb.sh): wine_window.sh LINUX_QUILTO XCLOSE QUILTO_EXE WINE_RUN
source "$(dirname "$0")/../e2e/lib.sh"
EXE=${3:?usage: $0 LINUX_QUILTO XCLOSE QUILTO_EXE WINE_RUN}
WINE_RUN=${4:?usage: $0 LINUX_QUILTO XCLOSE QUILTO_EXE WINE_RUN}
need_asset Images/NewTitle.jpg

# Largest difference of one colour channel, in 0..255, allowed anywhere on
# the title screen: the two builds scale the same pictures with the same
# code, but not with the same compiler and maths library.
TOLERANCE=${WINE_WINDOW_TOLERANCE:-4}
TITLE=693x190+143+280
SETTINGS="0 0 1 5 4"  # no music or sounds (Xvfb has no sound card), level 5
OLD=946684800         # 2000-01-01: a settings file dated later was written by the game

written() {  # $1: settings file, $2: who wrote it
    [ -f "$1" ] || fail "$2: no settings file at $1"
    [ "$(stat -c %Y "$1")" -gt "$OLD" ] || fail "$2: the settings file was not written on closing"
}

key() { xdotool keydown "$1"; sleep 0.1; xdotool keyup "$1"; sleep 0.15; }
shot() { "$SOURCE_DIR/tools/xvfb/shot.sh" Quilto "$WORK/$1.png" >/dev/null || fail "no screenshot $1"; }
rmse() { compare -metric RMSE "$1" "$2" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p'; }
crop() { convert "$WORK/$1.png" -crop "$2" +repage "$WORK/$1-crop.png"; }

# run_flow NAME: the title at rest, Enter, a moment of the puzzle, the close
# button. Expects the game started (GAME_PID) and leaves GAME_RC.
run_flow() {
    wait_window
    read_window
    echo "$1: window ${WIN_W}x${WIN_H}"
    xdotool mousemove --window "$WID" 60 60
    xdotool windowfocus --sync "$WID" 2>/dev/null || xdotool windowfocus "$WID"
    sleep 5  # loading, then the start-up icon bar slides away
    shot "$1-title"
    key Return
    sleep 1
    shot "$1-play"
    crop "$1-title" "$TITLE"
    crop "$1-play" "$TITLE"
    local e
    e=$(rmse "$WORK/$1-title-crop.png" "$WORK/$1-play-crop.png")
    echo "$1: title box before and after Enter, RMSE $e"
    awk -v e="$e" 'BEGIN { exit !(e > 0.01) }' || fail "$1: Enter did not start a puzzle"
    close_window
    wait_exit 20
}

# ---- Linux: the picture and the settings to compare with
fresh_home $SETTINGS
touch -d "@$OLD" "$HOME_DIR/.Quilto.ini"
start_game
run_flow linux
[ "$GAME_RC" = 0 ] || fail "linux: exit status $GAME_RC"
written "$HOME_DIR/.Quilto.ini" linux
linux_settings=$(settings_bytes)
echo "linux: settings after closing: $linux_settings"

# ---- Windows, under Wine: the settings go to the profile folder of the
# prefix's user; wine-run.sh finds the prefix of the build folder.
export WINEDEBUG=-all
build_dir=$(dirname "$EXE")
while [ "$build_dir" != / ] && [ ! -f "$build_dir/CMakeCache.txt" ]; do build_dir=$(dirname "$build_dir"); done
export WINEPREFIX=$build_dir/wine-prefix
# The game must start the Wine server: the first program of a server sets the
# screen every later one sees, and a test program without a display would
# leave Wine's null screen of 1024x768. The tests before this one are done
# (it runs alone); their server ends a few seconds after them.
wineserver -w 2>/dev/null || true
profile=$WINEPREFIX/drive_c/users/${USER:-$(id -un)}
# The prefix is created on first use; a quick program run does that here.
"$WINE_RUN" "$EXE" --version >/dev/null 2>&1 || true
[ -d "$profile" ] || fail "no profile folder $profile in the Wine prefix"
ini=$profile/.Quilto.ini
for b in $SETTINGS; do printf "\\x$(printf %02x "$b")"; done >"$ini"
touch -d "@$OLD" "$ini"
setsid env --default-signal=INT,QUIT "$WINE_RUN" "$EXE" </dev/null >>"$GAME_LOG" 2>&1 &
GAME_PID=$!
run_flow windows
[ "$GAME_RC" = 0 ] || fail "windows: exit status $GAME_RC"
written "$ini" windows
windows_settings=$(od -An -v -tu1 "$ini" | tr -s ' \n' ' ' | sed 's/^ //;s/ $//')
echo "windows: settings after closing: $windows_settings"
[ "$windows_settings" = "$linux_settings" ] ||
    fail "the settings differ: Windows wrote '$windows_settings', Linux '$linux_settings'"

# ---- the title screens, side by side
for os in linux windows; do
    echo "$os title: $(identify -format '%wx%h' "$WORK/$os-title.png")"
done
[ "$(identify -format '%wx%h' "$WORK/linux-title.png")" = "$(identify -format '%wx%h' "$WORK/windows-title.png")" ] ||
    fail "the windows differ in size"
peak=$(compare -metric PAE "$WORK/linux-title.png" "$WORK/windows-title.png" null: 2>&1 | sed -n 's/^\([0-9.e+]*\) .*/\1/p')
peak=$(awk -v p="$peak" 'BEGIN { printf "%d", p / 257 + 0.5 }')
differing=$(compare -metric AE "$WORK/linux-title.png" "$WORK/windows-title.png" null: 2>&1)
echo "title screens: $differing pixels differ, by at most $peak of 255 in a channel"
[ "$peak" -le "$TOLERANCE" ] ||
    fail "the Windows title screen differs from the Linux one by $peak of 255 (allowed $TOLERANCE)"
