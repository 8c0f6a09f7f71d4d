#!/bin/bash
# Full screen in a real window on a 1920x1080 screen with a window manager:
# F11 fills the screen with the frame at 54 px a cell (1134 x 1080, centred,
# black around it), the mouse hits the level name exactly at its corners,
# Alt+Enter gives back the 1008 x 960 window, and the choice holds across a
# restart through ~/.config/quilto/settings.conf. No line shows under the
# level name that the window's frame, scaled, does not have.
source "$(dirname "$0")/lib.sh"
command -v openbox >/dev/null || skip "no openbox to manage the window"
openbox --sm-disable >/dev/null 2>&1 &
WM_PID=$!
# The status the script ends with must survive the kill, or every failure passes.
trap 'rc=$?; kill "$WM_PID" 2>/dev/null; (exit $rc); cleanup' EXIT
sleep 0.5
config_of() { cat "$HOME_DIR/.config/quilto/settings.conf" 2>/dev/null; }
expect_config() {  # $1 the file's text within 5 s (a slow build writes it a moment after the switch), $2 after what
    for _ in $(seq 50); do
        [ "$(config_of)" = "$1" ] && return 0
        sleep 0.1
    done
    fail "settings.conf holds '$(config_of)' $2"
}
wait_size() {  # $1 x $2: the window's size within 5 s
    for _ in $(seq 50); do
        read_window
        [ "$WIN_W" = "$1" ] && [ "$WIN_H" = "$2" ] && return 0
        sleep 0.1
    done
    fail "window is ${WIN_W}x${WIN_H}, expected $1x$2"
}
shoot() { "$SOURCE_DIR/tools/xvfb/shot.sh" Quilto "$WORK/shot.png" >/dev/null || fail "no screenshot"; }
# Mean red minus mean blue, in percent, of a box of the last screenshot.
warmth() { convert "$WORK/shot.png" -crop "$1" +repage -format '%[fx:int(100*(mean.r-mean.b))]' info:; }

fresh_home
start_game
wait_window
wait_size 1008 960
sleep 0.5
shoot
mv "$WORK/shot.png" "$WORK/windowed.png"
xdotool key F11
wait_size 1920 1080
[ "$WIN_X" = 0 ] && [ "$WIN_Y" = 0 ] || fail "full screen at $WIN_X,$WIN_Y"
expect_config fullscreen=1 "after F11"
sleep 0.5
shoot

# Row by row along the level name's lower edge (y 751 at 54 px a cell), the
# full screen frame is the window's frame scaled: a frame of the level names
# that took in a line of the next one showed there as a faint line
# (mean difference 0.025, against 0.002 to 0.004 on the rows around it).
convert "$WORK/shot.png" -crop 1134x1080+393+0 +repage "$WORK/full-frame.png"
convert "$WORK/windowed.png" -filter Triangle -resize '1134x1080!' "$WORK/scaled.png"
for y in $(seq 741 761); do
    convert "$WORK/full-frame.png" -crop 500x1+300+$y +repage "$WORK/row-a.png"
    convert "$WORK/scaled.png" -crop 500x1+300+$y +repage "$WORK/row-b.png"
    e=$(compare -metric MAE "$WORK/row-a.png" "$WORK/row-b.png" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p')
    awk -v e="$e" 'BEGIN { exit !(e < 0.01) }' || fail "row $y of the full screen frame differs from the window's by $e: a line"
done
# The frame 1134 x 1080 from x = 393; black on either side.
for box in 393x1080+0+0 393x1080+1527+0; do
    [ "$(convert "$WORK/shot.png" -crop "$box" +repage -format '%[fx:int(255*maxima)]' info:)" = 0 ] ||
        fail "the side $box is not black"
done
[ "$(convert "$WORK/shot.png" -crop 1134x1080+393+0 +repage -format '%[fx:int(255*mean)]' info:)" -gt 5 ] ||
    fail "the frame is not drawn"

# The level name's button: (268, 634) 587 x 117 in the frame, its inside strictly
# within; the name glows yellow while the mouse is on it, blue otherwise.
left=$((393 + 268)) top=634 right=$((393 + 268 + 587)) bottom=$((634 + 117))
box=587x117+$left+$top
for corner in "$left $top 1 1" "$right $top -1 1" "$left $bottom 1 -1" "$right $bottom -1 -1"; do
    read -r x y dx dy <<<"$corner"
    xdotool mousemove $((x + dx)) $((y + dy)); sleep 0.3; shoot
    [ "$(warmth "$box")" -gt 0 ] || fail "no glow with the mouse inside the corner at $((x + dx)),$((y + dy))"
    xdotool mousemove "$x" "$y"; sleep 0.3; shoot
    [ "$(warmth "$box")" -lt 0 ] || fail "glow with the mouse on the edge at $x,$y"
done

xdotool keydown alt; sleep 0.1; xdotool key Return; sleep 0.1; xdotool keyup alt
wait_size 1008 960
expect_config fullscreen=0 "after Alt+Enter"
xdotool key F11
wait_size 1920 1080
close_window
wait_exit 10

start_game
wait_window
wait_size 1920 1080
close_window
wait_exit 10
expect_config fullscreen=1 "after the restart"
echo "full screen 1920x1080 with the frame centred, exact corners, Alt+Enter back, remembered"
