#!/bin/bash
# window_size.sh QUILTO XCLOSE WIDTH HEIGHT [SETTINGS BYTES...]
# The window the game opens on this screen is WIDTHxHEIGHT, titled "Quilto",
# and lies wholly on the screen.
source "$(dirname "$0")/lib.sh"
want_w=${3:?} want_h=${4:?}
fresh_home "${@:5}"
start_game
wait_window
read_window
[ "$WIN_TITLE" = "Quilto" ] || fail "window title is '$WIN_TITLE', not 'Quilto'"
[ "$WIN_W" = "$want_w" ] && [ "$WIN_H" = "$want_h" ] ||
    fail "window is ${WIN_W}x${WIN_H}, expected ${want_w}x${want_h}"
read -r screen_w screen_h < <(xdpyinfo | sed -n 's/^ *dimensions: *\([0-9]*\)x\([0-9]*\) pixels.*/\1 \2/p')
[ "$WIN_X" -ge 0 ] && [ "$WIN_Y" -ge 0 ] && [ $((WIN_X + WIN_W)) -le "$screen_w" ] &&
    [ $((WIN_Y + WIN_H)) -le "$screen_h" ] ||
    fail "window at ${WIN_X},${WIN_Y} size ${WIN_W}x${WIN_H} leaves the ${screen_w}x${screen_h} screen"
close_window
wait_exit 10
[ "$GAME_RC" = 0 ] || fail "exit status $GAME_RC after the close request"
echo "window ${WIN_W}x${WIN_H} titled $WIN_TITLE"
