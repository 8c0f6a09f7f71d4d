#!/bin/bash
# closed_output.sh QUILTO XCLOSE
# `quilto 2>&1 | true` on a machine without a sound device: standard output
# and error are a pipe nobody reads, and the audio library complains there
# (as the game itself does, with QUILTO_TIMING=1, at every stage of the
# start). Writing there must not end the game: it opens its window, plays
# and ends with status 0. SIGPIPE is put back to its default for the game,
# whatever the test runner left.
source "$(dirname "$0")/lib.sh"
fresh_home
# A pipe whose only reader is gone: opened read-write first so that opening
# the writing end does not wait, then the reading end closed.
mkfifo "$WORK/pipe"
exec 3<>"$WORK/pipe" 4>"$WORK/pipe"
exec 3<&-
setsid env --default-signal=PIPE,INT,QUIT HOME="$HOME_DIR" QUILTO_TIMING=1 \
    SDL_AUDIODRIVER=alsa AUDIODEV=quilto-no-such-device "$QUILTO" </dev/null >&4 2>&4 &
GAME_PID=$!
exec 4>&-
wait_window
sleep 1   # past the sound loading and the first frames' messages
kill -0 "$GAME_PID" 2>/dev/null || { wait "$GAME_PID"; fail "the game ended with status $? while starting"; }
close_for_status_0
[ "$(stat -c %s "$HOME_DIR/.Quilto.ini")" = 5 ] || fail "no five-byte settings file"
echo "with its output a closed pipe the game played and ended with status 0"
