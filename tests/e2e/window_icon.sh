#!/bin/bash
# The game's window carries its own icon (_NET_WM_ICON), the 128 px picture
# built into the program, so window lists and task bars show it.
source "$(dirname "$0")/lib.sh"
fresh_home
start_game
wait_window
icon=$(xprop -id "$WID" -len 8 _NET_WM_ICON 2>/dev/null | tr -s ' \t\n' ' ')
case "$icon" in
    *"Icon (128 x 128)"*) ;;
    *) fail "no 128x128 _NET_WM_ICON on the window: ${icon:-none}" ;;
esac
close_window
wait_exit 10
echo "window icon: $icon"
