#!/bin/bash
# With SDL's disk audio driver the mixed output lands in a file: with the
# sounds on, the spoken title is heard; with sounds and music off, silence.
source "$(dirname "$0")/lib.sh"
need_asset Audio/QuiltoSpoken.ogg
command -v sox >/dev/null || fail "sox is not installed"

# peak_of MUSIC SOUNDS: the peak amplitude of 1.5 s of the game's output.
peak_of() {
    fresh_home "$1" "$2" 1 2 0
    local raw=$WORK/out-$1$2.raw
    start_game SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$raw"
    wait_window
    sleep 1.5
    close_window
    wait_exit 10
    [ "$GAME_RC" = 0 ] || fail "exit status $GAME_RC"
    [ -s "$raw" ] || fail "the disk audio driver wrote nothing to $raw"
    sox -t raw -r 44100 -e signed -b 16 -c 2 "$raw" -n stat 2>&1 | sed -n 's/^Maximum amplitude: *//p'
}

spoken=$(peak_of 0 1)
silent=$(peak_of 0 0)
echo "peak amplitude: sounds on $spoken, sounds and music off $silent"
awk -v p="$spoken" 'BEGIN { exit !(p > 0.01) }' || fail "silent output with the sounds on (peak $spoken)"
awk -v p="$silent" 'BEGIN { exit !(p == 0) }' || fail "sound with sounds and music off (peak $silent)"
