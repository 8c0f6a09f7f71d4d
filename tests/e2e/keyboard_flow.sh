#!/bin/bash
# The game flow from the keyboard alone, in a real window, with no mouse
# event at all: Enter starts level 5, Tab puts the pointer on a piece (the
# system's pointer follows to the middle of a cell), Enter picks the piece
# up, arrows carry it, Enter drops it; Escape gives up, Enter leaves the
# solution, M switches the music off, Ctrl+Q asks the quit question and
# Enter answers yes. The settings then hold the music off and level 4.
source "$(dirname "$0")/lib.sh"
need_asset Images/NewTitle.jpg
need_asset Images/NewShowSolution.jpg

shot() { "$SOURCE_DIR/tools/xvfb/shot.sh" Quilto "$WORK/$1.png" >/dev/null || fail "no screenshot $1"; }
differs() {  # RMSE above 0.01 between two screenshots inside a box WxH+X+Y
    local box=$1 a=$2 b=$3 e
    convert "$WORK/$a.png" -crop "$box" +repage "$WORK/crop-a.png"
    convert "$WORK/$b.png" -crop "$box" +repage "$WORK/crop-b.png"
    e=$(compare -metric RMSE "$WORK/crop-a.png" "$WORK/crop-b.png" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p')
    echo "$a vs $b in $box: RMSE $e"
    awk -v e="$e" 'BEGIN { exit !(e > 0.01) }'
}
key() { xdotool keydown "$1"; sleep 0.1; xdotool keyup "$1"; sleep 0.15; }
pointer() {  # the system pointer in window pixels: PX, PY
    eval "$(xdotool getmouselocation --shell)"
    PX=$((X - WIN_X)); PY=$((Y - WIN_Y))
}

TITLE=693x190+143+280
FIELD=960x960+0+0
CAPTION=305x68+348+50

fresh_home 1 1 1 5 4
start_game
wait_window
read_window
xdotool windowfocus --sync "$WID" 2>/dev/null || xdotool windowfocus "$WID"
sleep 4.5  # the start-up bar slides away
shot 1-title

key Return
sleep 0.5
shot 2-play
differs "$TITLE" 1-title 2-play || fail "the title is still shown after Enter"

key Tab
pointer
[ $((PX % 48)) = 24 ] && [ $((PY % 48)) = 24 ] || fail "after Tab the pointer is at $PX,$PY, not in the middle of a cell"
[ "$PX" -lt 960 ] || fail "after Tab the pointer is off the field at $PX,$PY"
echo "Tab: the pointer at $PX,$PY"
shot 3-pointed

# Carry the piece two cells one way and the pointer back: the field shows the
# piece moved. Where that way is blocked, the drop is refused; try the next.
moved=
for way in Right:Left Down:Up Left:Right Up:Down; do
    there=${way%:*} back=${way#*:}
    key Return
    key "$there"; key "$there"
    pointer
    key Return
    key "$back"; key "$back"
    sleep 0.2
    shot 4-moved
    if differs "$FIELD" 3-pointed 4-moved; then moved=$there; break; fi
done
[ -n "$moved" ] || fail "no piece moved by keys"
echo "the piece went two cells $moved, the pointer ended at $PX,$PY"

key Escape
sleep 0.5
shot 5-solution
differs "$CAPTION" 4-moved 5-solution || fail "no solution after Escape"

key Return
sleep 0.5
shot 6-title
differs "$TITLE" 5-solution 6-title || fail "the title did not come back after Enter"

key m
sleep 0.3
key ctrl+q
BOX=
for _ in $(seq 50); do
    BOX=$(xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "Quilto".*/\1/p' | grep -vx "$(printf '0x%x' "$WID")" | head -n1)
    [ -n "$BOX" ] && break
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended instead of asking"
    sleep 0.1
done
[ -n "$BOX" ] || fail "no quit question after Ctrl+Q"
xdotool windowfocus --sync "$BOX" 2>/dev/null || xdotool windowfocus "$BOX"
xdotool key Return
wait_exit 10
[ "$GAME_RC" -eq 0 ] || fail "the game ended with status $GAME_RC"
[ "$(settings_bytes)" = "0 1 1 4 4" ] || fail "settings are '$(settings_bytes)', not '0 1 1 4 4'"
echo "keyboard flow: settings $(settings_bytes)"
