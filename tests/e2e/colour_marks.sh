#!/bin/bash
# A top-level puzzle (ten pieces, every colour row) with marks on, in the
# game's colours and in the set for colour-blind eyes, from the real window at
# scale 1. colour_marks.py finds the pieces in each screenshot and measures
# the smallest CIEDE2000 difference between two pieces' colours as normal
# eyes and simulated protanopia, deuteranopia and tritanopia see them. The
# colour-blind set keeps every pair at least LIMIT apart under all four; the
# game's colours do not (so the measure can tell them apart); with either set
# the ten pieces carry ten marks of different outline.
# Arguments after the executables: optionally a folder to write the
# screenshots and their simulations into (the colour-marks target writes
# them into docs/colour-marks/).
source "$(dirname "$0")/lib.sh"
out=${3:-}
LIMIT=10

for set in game colour-blind; do
    # music and sounds off, the largest window, ten pieces
    fresh_home 0 0 1 10 0
    mkdir -p "$HOME_DIR/.config/quilto"
    printf 'marks=1\ncolours=%s\n' "$set" >"$HOME_DIR/.config/quilto/settings.conf"
    start_game SDL_AUDIODRIVER=dummy
    wait_window
    xdotool windowfocus --sync "$WID" 2>/dev/null || xdotool windowfocus "$WID"
    xdotool mousemove --window "$WID" 1000 5
    xdotool keydown Return; sleep 0.15; xdotool keyup Return
    sleep 1
    "$SOURCE_DIR/tools/xvfb/shot.sh" Quilto "$WORK/$set.png" >/dev/null || fail "no screenshot ($set)"
    close_window
    wait_exit 10
    args=("$WORK/$set.png" 10)
    [ -n "$out" ] && args+=(--simulated "$WORK/$set")
    /usr/bin/python3 "$(dirname "$0")/colour_marks.py" "${args[@]}" >"$WORK/$set.txt" ||
        fail "could not measure the $set puzzle: $(cat "$WORK/$set.txt")"
    echo "$set:"; sed 's/^/    /' "$WORK/$set.txt"
    grep -q '^marks 0$' "$WORK/$set.txt" || fail "two pieces carry marks of the same outline ($set)"
    grep -q '^marked 10$' "$WORK/$set.txt" || fail "not every piece carries a mark ($set)"
done

smallest() { awk -v set="$1" '$1 ~ /^(normal|protanopia|deuteranopia|tritanopia)$/ { if (min == "" || $2 < min) min = $2 } END { print min }' "$WORK/$1.txt"; }
game=$(smallest game)
blind=$(smallest colour-blind)
awk -v g="$game" -v l="$LIMIT" 'BEGIN { exit !(g < l) }' ||
    fail "the game's colours already keep $game apart: the measure cannot tell the sets apart"
awk -v b="$blind" -v l="$LIMIT" 'BEGIN { exit !(b >= l) }' ||
    fail "the colour-blind set keeps only $blind apart (at least $LIMIT wanted)"
echo "ok    smallest difference: game's colours $game, colour-blind set $blind (limit $LIMIT)"

if [ -n "$out" ]; then
    mkdir -p "$out"
    for set in game colour-blind; do
        for name in "$set" "$set-protanopia" "$set-deuteranopia" "$set-tritanopia"; do
            convert "$WORK/$name.png" -strip -define png:exclude-chunks=date,time "$out/puzzle-$name.png" ||
                fail "could not write $out/puzzle-$name.png"
        done
    done
    echo "ok    $out/puzzle-*.png"
fi
