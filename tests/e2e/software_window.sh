#!/bin/bash
# software_window.sh QUILTO XCLOSE
# Run where OpenGL cannot be had (an X server without GLX, an 8-bit screen):
# the window opens all the same, drawn by SDL's software renderer. The title
# shows (many colours, not a black window), a puzzle starts, and a close
# request ends the game with status 0.
source "$(dirname "$0")/lib.sh"
echo "screen of $(xdpyinfo | sed -n 's/^ *depth of root window: *//p')"
fresh_home
start_game
wait_window
read_window
[ "$WIN_W" = 1008 ] && [ "$WIN_H" = 960 ] || fail "window is ${WIN_W}x${WIN_H}, expected 1008x960"
sleep 1   # past the first presents
import -window "$WID" "$WORK/title.png" || fail "no screenshot of the window"  # xwd's 8-bit dumps do not convert
colours=$(identify -format '%k' "$WORK/title.png")
[ "$colours" -ge 32 ] || fail "the window shows $colours colours: the title was not drawn"
press_enter  # a puzzle starts
sleep 1
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended in the puzzle"
close_for_status_0
echo "window ${WIN_W}x${WIN_H} without OpenGL, $colours colours on the title, ended with status 0"
