#!/bin/bash
# Rectangles with edges at awkward fractions of a pixel show exactly the same
# pixels when equal frames are kept on the screen (edges snapped to whole
# pixels) as when every frame is drawn unsnapped (QUILTO_DRAW_EVERY_FRAME=1).
# $3: the rect_edges program.
source "$(dirname "$0")/lib.sh"
RECTS=${3:?usage: $0 QUILTO XCLOSE RECT_EDGES}

shoot() {  # $1: output name; the rest: environment for the program
    local out=$1; shift
    : >"$GAME_LOG"
    env --default-signal=INT,QUIT QUILTO_TIMING=1 "$@" "$RECTS" >>"$GAME_LOG" 2>&1 &
    GAME_PID=$!
    for _ in $(seq 200); do
        grep -q '^ready' "$GAME_LOG" && break
        kill -0 "$GAME_PID" 2>/dev/null || fail "rect_edges ended early"
        sleep 0.05
    done
    grep -q '^ready' "$GAME_LOG" || fail "rect_edges never got ready"
    "$SOURCE_DIR/tools/xvfb/shot.sh" "Quilto rect edges" "$WORK/$out.png" >/dev/null || fail "no screenshot"
    convert "$WORK/$out.png" rgb:"$WORK/$out.rgb"
    KEPT=$(grep -c '^quilto-timing first-kept-frame' "$GAME_LOG")
    kill -TERM "$GAME_PID"
    wait_exit 10
}

shoot drawn QUILTO_DRAW_EVERY_FRAME=1
[ "$KEPT" = 0 ] || fail "with QUILTO_DRAW_EVERY_FRAME=1 a frame was kept instead of drawn"
shoot kept
[ "$KEPT" = 1 ] || fail "equal frames were drawn again instead of kept"
cmp -s "$WORK/drawn.rgb" "$WORK/kept.rgb" ||
    fail "pixels differ: $(compare -metric AE "$WORK/drawn.png" "$WORK/kept.png" null: 2>&1) of them"
echo "kept frames with snapped edges show the same $(stat -c %s "$WORK/kept.rgb") bytes as frames drawn every time"
