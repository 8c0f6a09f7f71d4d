#!/bin/bash
# Ending by the close button, by SIGINT and by SIGTERM: each exits 0 and leaves
# a settings file of exactly five bytes. A stored file comes back unchanged.
source "$(dirname "$0")/lib.sh"

check_settings() {  # $1: how the game was ended
    [ -f "$HOME_DIR/.Quilto.ini" ] || fail "$1: no settings file written"
    local size
    size=$(stat -c %s "$HOME_DIR/.Quilto.ini")
    [ "$size" = 5 ] || fail "$1: settings file has $size bytes, not 5"
}

# No settings yet: the defaults are written, with a butterfly picture of 0 to 12.
fresh_home
start_game
wait_window
close_window
wait_exit 10
[ "$GAME_RC" = 0 ] || fail "close button: exit status $GAME_RC"
check_settings "close button"
read -r music sounds big level bfly <<<"$(settings_bytes)"
[ "$music $sounds $big $level" = "1 1 1 2" ] && [ "$bfly" -le 12 ] ||
    fail "close button: defaults written as '$(settings_bytes)'"

for signal in INT TERM; do
    fresh_home 0 1 0 7 3
    start_game
    wait_window
    kill -"$signal" "$GAME_PID"
    wait_exit 10
    [ "$GAME_RC" = 0 ] || fail "SIG$signal: exit status $GAME_RC"
    check_settings "SIG$signal"
    [ "$(settings_bytes)" = "0 1 0 7 3" ] || fail "SIG$signal: stored settings came back as '$(settings_bytes)'"
done
echo "close button, SIGINT and SIGTERM end the game with status 0 and five bytes of settings"
