#!/bin/bash
# glow_fringe.sh QUILTO XCLOSE SCALE BIGSIZE
# The title and the level name end on the marble: in their rectangles on the
# screen hardly a pixel is near-black (all channels below 24) where the bare
# marble is not (the marble is that dark in places of its own). A glow that
# fades to black over the marble leaves thousands.
source "$(dirname "$0")/lib.sh"
scale=${3:?} big=${4:?}
need_asset Images/NewTitle.jpg
fresh_home 1 0 "$big" 2 0
start_game
wait_window
read_window
sleep 2
xdotool mousemove 0 0
sleep 1
"$SOURCE_DIR/tools/xvfb/shot.sh" Quilto "$WORK/shot.png" >/dev/null || fail "no screenshot"
close_window
wait_exit 10

# The bare marble as the window shows it: the background of the scale's
# picture set, drawn at twice the scale.
if awk "BEGIN { exit !($scale > 1) }"; then
    marble=$SOURCE_DIR/assets/2x/Images/Background-504x480.jpg detail=4
else
    marble=$SOURCE_DIR/assets/Images/Background-504x480.jpg detail=1
fi
percent=$(awk "BEGIN { print 200 * $scale / $detail }")
convert "$marble" -filter Triangle -resize "${percent}%" "$WORK/marble.png"
box() { awk "BEGIN { printf \"%dx%d+%d+%d\", $3 * $scale, $4 * $scale, $1 * $scale, $2 * $scale }"; }
for name_box in "title $(box 143 280 693 190)" "level $(box 239 564 522 104)"; do
    read -r name geometry <<<"$name_box"
    convert "$WORK/shot.png" -crop "$geometry" +repage -depth 8 rgb:"$WORK/seen.rgb"
    convert "$WORK/marble.png" -crop "$geometry" +repage -depth 8 rgb:"$WORK/bare.rgb"
    read -r dark fringe < <(/usr/bin/python3 - "$WORK/seen.rgb" "$WORK/bare.rgb" <<'PY'
import sys
seen, bare = open(sys.argv[1], "rb").read(), open(sys.argv[2], "rb").read()
dark = fringe = 0
for i in range(0, min(len(seen), len(bare)) - 2, 3):
    if max(seen[i:i + 3]) < 24:
        dark += 1
        if max(bare[i:i + 3]) >= 28:
            fringe += 1
print(dark, fringe)
PY
)
    echo "s = $scale, $name $geometry: $dark near-black pixels, $fringe of them where the marble is not"
    [ "$fringe" -le 20 ] || fail "$fringe near-black pixels of a fringe around the $name at s = $scale"
done
