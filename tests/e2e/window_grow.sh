#!/bin/bash
# A small window moved to the screen's bottom-right corner grows with the size
# icon and stays wholly on the screen.
source "$(dirname "$0")/lib.sh"

read -r SCREEN_W SCREEN_H < <(xdpyinfo | sed -n 's/^ *dimensions: *\([0-9]*\)x\([0-9]*\) pixels.*/\1 \2/p')

fresh_home 1 1 0 2 0  # the small window
start_game
wait_window
read_window
[ "$WIN_W" = 504 ] && [ "$WIN_H" = 480 ] || fail "the small window is ${WIN_W}x${WIN_H}, not 504x480"
xdotool windowmove --sync "$WID" $((SCREEN_W - WIN_W)) $((SCREEN_H - WIN_H)) ||
    xdotool windowmove "$WID" $((SCREEN_W - WIN_W)) $((SCREEN_H - WIN_H))
sleep 0.3
read_window
[ $((WIN_X + WIN_W)) = "$SCREEN_W" ] && [ $((WIN_Y + WIN_H)) = "$SCREEN_H" ] ||
    fail "the window did not move to the bottom-right corner: ${WIN_W}x${WIN_H}+${WIN_X}+${WIN_Y}"

# The size icon at scale 0.5; into the bottom band first so that the bar slides up.
slide_to_icon 3 0.5
sleep 1.6
xdotool mousedown 1; sleep 0.15; xdotool mouseup 1

for _ in $(seq 50); do
    read_window
    [ "$WIN_W" != 504 ] && break
    sleep 0.1
done
[ "$WIN_W" = 756 ] && [ "$WIN_H" = 720 ] || fail "after the size icon the window is ${WIN_W}x${WIN_H}, not 756x720"
sleep 0.3
read_window
[ "$WIN_X" -ge 0 ] && [ "$WIN_Y" -ge 0 ] &&
    [ $((WIN_X + WIN_W)) -le "$SCREEN_W" ] && [ $((WIN_Y + WIN_H)) -le "$SCREEN_H" ] ||
    fail "the grown window ${WIN_W}x${WIN_H}+${WIN_X}+${WIN_Y} leaves the ${SCREEN_W}x${SCREEN_H} screen"
close_window
wait_exit 10
[ "$GAME_RC" = 0 ] || fail "exit status $GAME_RC after the close request"
[ "$(settings_bytes)" = "1 1 1 2 0" ] || fail "settings are '$(settings_bytes)', not the big size '1 1 1 2 0'"
echo "grown from the bottom-right corner to ${WIN_W}x${WIN_H}+${WIN_X}+${WIN_Y} on ${SCREEN_W}x${SCREEN_H}"
