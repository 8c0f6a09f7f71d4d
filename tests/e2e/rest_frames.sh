#!/bin/bash
# The title at rest: once nothing moves the game keeps its frame on the screen
# instead of drawing it again. That kept frame is byte for byte the frame
# drawn every time (QUILTO_DRAW_EVERY_FRAME=1), and after a long rest it comes
# back whole when the window is unmapped and mapped again (its pixels lost,
# an expose to answer).
source "$(dirname "$0")/lib.sh"
need_asset Images/NewTitle.jpg

title_at_rest() {  # $1: screenshot name; the rest: environment for the game
    local out=$1; shift
    : >"$GAME_LOG"
    fresh_home 0 0 1 10 0
    start_game QUILTO_TIMING=1 "$@"
    wait_window
    xdotool mousemove --window "$WID" 60 60
    for _ in $(seq 100); do
        grep -q '^quilto-timing loaded' "$GAME_LOG" && break
        sleep 0.1
    done
    grep -q '^quilto-timing loaded' "$GAME_LOG" || fail "loading did not end"
    sleep 4  # the start-up icon bar slides away
    shot "$out"
}
shot() { "$SOURCE_DIR/tools/xvfb/shot.sh" Quilto "$WORK/$1.png" >/dev/null && convert "$WORK/$1.png" rgb:"$WORK/$1.rgb" ||
    fail "no screenshot $1"; }
same() { cmp -s "$WORK/$1.rgb" "$WORK/$2.rgb" ||
    fail "$1 and $2 differ in $(compare -metric AE "$WORK/$1.png" "$WORK/$2.png" null: 2>&1) pixels"; }
stop_game() { kill -TERM "$GAME_PID"; wait_exit 10; }

title_at_rest drawn QUILTO_DRAW_EVERY_FRAME=1
grep -q '^quilto-timing first-kept-frame' "$GAME_LOG" && fail "a frame was kept with QUILTO_DRAW_EVERY_FRAME=1"
stop_game

title_at_rest kept
grep -q '^quilto-timing first-kept-frame' "$GAME_LOG" || fail "the title at rest was drawn again every frame"
same drawn kept

sleep 3
xdotool windowunmap --sync "$WID"
sleep 0.3
xdotool windowmap --sync "$WID"
sleep 0.5
shot exposed
same kept exposed
stop_game
echo "the kept title equals the one drawn every frame and comes back whole after an unmap and a map"
