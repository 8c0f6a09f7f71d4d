#!/bin/bash
# A still frame shows exactly the same pixels when the backend takes its
# shortcuts (equal frames kept on the screen, rectangle edges snapped to whole
# pixels, opaque pictures unblended, a scaled copy filtered once, the frames'
# common first part drawn from a layer) as when it draws every frame plainly
# (QUILTO_DRAW_EVERY_FRAME=1). The same for a frame at rest whose bars grow
# now and then, drawn from the whole frame held and patched where it changed.
# $3: the still_frame program. With STILL_KEEP set to a directory, both
# screenshots are copied there.
source "$(dirname "$0")/lib.sh"
STILL=${3:?usage: $0 QUILTO XCLOSE STILL_FRAME}
need_asset Images/Background-504x480.jpg

shoot() {  # $1: output name, $2: scene ("" or resting); the rest: environment for the program
    local out=$1 scene=$2; shift 2
    : >"$GAME_LOG"
    env --default-signal=INT,QUIT QUILTO_TIMING=1 "$@" "$STILL" "$SOURCE_DIR/assets/Images/Background-504x480.jpg" $scene >>"$GAME_LOG" 2>&1 &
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
    PATCHED=$(grep -c '^quilto-timing first-patched-frame' "$GAME_LOG")
    kill -TERM "$GAME_PID"
    wait_exit 10
}

same() { cmp -s "$WORK/$1.rgb" "$WORK/$2.rgb" ||
    fail "$1 and $2: pixels differ: $(compare -metric AE "$WORK/$1.png" "$WORK/$2.png" null: 2>&1) of them"; }

shoot drawn "" QUILTO_DRAW_EVERY_FRAME=1
[ "$KEPT" = 0 ] || fail "with QUILTO_DRAW_EVERY_FRAME=1 a frame was kept instead of drawn"
shoot kept ""
[ "$KEPT" = 1 ] || fail "equal frames were drawn again instead of kept"
[ -n "${STILL_KEEP:-}" ] && cp "$WORK"/drawn.png "$WORK"/kept.png "$STILL_KEEP"/
same drawn kept
echo "the frame with every shortcut shows the same $(stat -c %s "$WORK/kept.rgb") bytes as frames drawn every time"

shoot resting-drawn resting QUILTO_DRAW_EVERY_FRAME=1
[ "$PATCHED" = 0 ] || fail "with QUILTO_DRAW_EVERY_FRAME=1 a frame was patched"
shoot resting-patched resting
[ "$PATCHED" = 1 ] || fail "the resting frame was never drawn from the frame held"
[ -n "${STILL_KEEP:-}" ] && cp "$WORK"/resting-drawn.png "$WORK"/resting-patched.png "$STILL_KEEP"/
same resting-drawn resting-patched
echo "the resting frame, patched where its bars grew, shows the same bytes as frames drawn every time"
