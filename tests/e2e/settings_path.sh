#!/bin/bash
# settings_path.sh QUILTO XCLOSE KIND
# The settings path is no file to read (KIND devzero: a link to /dev/zero,
# fifo, directory): the game opens its window with the initial settings all
# the same, and its save at the end replaces what is there, or leaves a
# directory alone. KIND leftover: fresh files an ended save left beside the
# settings are gone once the window is up; one of a running process stays.
source "$(dirname "$0")/lib.sh"
kind=${3:?}
fresh_home
ini=$HOME_DIR/.Quilto.ini
case "$kind" in
    devzero) ln -s /dev/zero "$ini" ;;
    fifo) mkfifo "$ini" ;;
    directory) mkdir "$ini" ;;
    leftover)
        printf '\x01\x01\x01\x02\x00' >"$ini"
        sleep 0 & ended=$!
        wait "$ended"
        printf 'x' >"$ini.tmp$ended-0"
        printf 'x' >"$ini.tmp$ended-3"
        printf 'x' >"$ini.tmp$$-0"   # this script still runs
        ;;
    *) fail "unknown kind $kind" ;;
esac

start_game
wait_window
read_window
[ "$WIN_W" = 1008 ] && [ "$WIN_H" = 960 ] ||
    fail "window is ${WIN_W}x${WIN_H}, not the initial 1008x960"
if [ "$kind" = leftover ]; then
    left=$(compgen -G "$ini*" | sed "s|^$HOME_DIR/||" | sort | tr '\n' ' ')
    [ "$left" = ".Quilto.ini .Quilto.ini.tmp$$-0 " ] || fail "beside the settings: $left"
fi
close_window
wait_exit 10
[ "$GAME_RC" = 0 ] || fail "exit status $GAME_RC after the close request"

case "$kind" in
    directory)
        [ -d "$ini" ] && [ -z "$(ls -A "$ini")" ] || fail "the directory in the way was changed"
        ! compgen -G "$ini.tmp*" >/dev/null || fail "the undone save left $(compgen -G "$ini.tmp*")"
        ;;
    *)
        [ -f "$ini" ] && [ ! -L "$ini" ] || fail "no plain settings file was written over the $kind"
        read -r music sounds big level bfly <<<"$(settings_bytes)"
        [ "$music $sounds $big $level" = "1 1 1 2" ] && [ "$bfly" -le 12 ] ||
            fail "settings written as '$(settings_bytes)', not the initial ones"
        ;;
esac
echo "settings path $kind: window ${WIN_W}x${WIN_H}, exit 0"
