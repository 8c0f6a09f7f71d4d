#!/bin/bash
# A still frame shows exactly the same pixels when the backend takes its
# shortcuts (equal frames kept on the screen, rectangle edges snapped to whole
# pixels, opaque pictures unblended, a scaled copy filtered once, the frames'
# common first part drawn from a layer) as when it draws every frame plainly
# (QUILTO_DRAW_EVERY_FRAME=1).
# $3: the still_frame program. With STILL_KEEP set to a directory, both
# screenshots are copied there.
source "$(dirname "$0")/lib.sh"
STILL=${3:?usage: $0 QUILTO XCLOSE STILL_FRAME}
need_asset Images/Background-504x480.jpg

shoot() {  # $1: output name; the rest: environment for the program
    local out=$1; shift
    : >"$GAME_LOG"
    env --default-signal=INT,QUIT QUILTO_TIMING=1 "$@" "$STILL" "$SOURCE_DIR/assets/Images/Background-504x480.jpg" >>"$GAME_LOG" 2>&1 &
    GAME_PID=$!
    for _ in $(seq 200); do
        grep -q '^ready' "$GAME_LOG" && break
        kill -0 "$GAME_PID" 2>/dev/null || fail "still_frame ended early"
        sleep 0.05
    done
    grep -q '^ready' "$GAME_LOG" || fail "still_frame never got ready"
    "$SOURCE_DIR/tools/xvfb/shot.sh" "Quilto still frame" "$WORK/$out.png" >/dev/null || fail "no screenshot"
    convert "$WORK/$out.png" rgb:"$WORK/$out.rgb"
    KEPT=$(grep -c '^quilto-timing first-kept-frame' "$GAME_LOG")
    kill -TERM "$GAME_PID"
    wait_exit 10
}

shoot drawn QUILTO_DRAW_EVERY_FRAME=1
[ "$KEPT" = 0 ] || fail "with QUILTO_DRAW_EVERY_FRAME=1 a frame was kept instead of drawn"
shoot kept
[ "$KEPT" = 1 ] || fail "equal frames were drawn again instead of kept"
[ -n "${STILL_KEEP:-}" ] && cp "$WORK"/drawn.png "$WORK"/kept.png "$STILL_KEEP"/
cmp -s "$WORK/drawn.rgb" "$WORK/kept.rgb" ||
    fail "pixels differ: $(compare -metric AE "$WORK/drawn.png" "$WORK/kept.png" null: 2>&1) of them"
echo "the frame with every shortcut shows the same $(stat -c %s "$WORK/kept.rgb") bytes as frames drawn every time"
