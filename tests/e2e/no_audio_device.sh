#!/bin/bash
# Without any audio device the game still opens its window, plays silently
# and ends normally.
source "$(dirname "$0")/lib.sh"
fresh_home
start_game SDL_AUDIODRIVER=none   # no driver of that name: audio cannot open
wait_window
read_window
[ "$WIN_W" = 1008 ] && [ "$WIN_H" = 960 ] || fail "window is ${WIN_W}x${WIN_H}, expected 1008x960"
sleep 0.5   # past the sound loading and the first plays
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended without audio"
close_window
wait_exit 10
[ "$GAME_RC" = 0 ] || fail "exit status $GAME_RC"
[ "$(stat -c %s "$HOME_DIR/.Quilto.ini")" = 5 ] || fail "no five-byte settings file"
echo "window ${WIN_W}x${WIN_H} without audio, ended with status 0"
