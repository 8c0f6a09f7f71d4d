#!/bin/bash
# glow_fringe.sh QUILTO XCLOSE SCALE BIGSIZE
# The title, the level name and, in a paused puzzle, the pause picture end on
# the marble: in their rectangles on the screen hardly a pixel is near-black
# (all channels below 24) where the bare marble is not (the marble is that
# dark in places of its own). A glow that fades to black over the marble
# leaves thousands.
source "$(dirname "$0")/lib.sh"
scale=${3:?} big=${4:?}
need_asset Images/NewTitle.jpg
need_asset Images/Pause.jpg
fresh_home 1 0 "$big" 2 0
start_game LANG=de_DE.UTF-8  # the pause picture compared below is the German one
wait_window
read_window
sleep 2
xdotool mousemove 0 0
sleep 1
"$SOURCE_DIR/tools/xvfb/shot.sh" Quilto "$WORK/title.png" >/dev/null || fail "no screenshot of the title"
# Enter starts the level once the start-up icon bar has slid away; P pauses.
xdotool windowfocus --sync "$WID" 2>/dev/null || xdotool windowfocus "$WID"
sleep 2
key Return
sleep 1
key p
sleep 0.7
"$SOURCE_DIR/tools/xvfb/shot.sh" Quilto "$WORK/paused.png" >/dev/null || fail "no screenshot of the pause"
close_window
wait_exit 10

# The bare marble as the window shows it: the background of the scale's
# picture set, drawn at twice the scale.
if awk "BEGIN { exit !($scale > 1) }"; then
    pictures=$SOURCE_DIR/assets/2x/Images detail=4
else
    pictures=$SOURCE_DIR/assets/Images detail=1
fi
percent=$(awk "BEGIN { print 200 * $scale / $detail }")
convert "$pictures/Background-504x480.jpg" -filter Triangle -resize "${percent}%" "$WORK/marble.png"
box() { awk "BEGIN { printf \"%dx%d+%d+%d\", $3 * $scale, $4 * $scale, $1 * $scale, $2 * $scale }"; }

# The pause picture stands on the field's centre: (960 - 640) / 2, (960 - 240) / 2.
# The pause shot must show it on the marble, keyed on black, or its count
# below would say nothing.
pause_box=$(box 160 360 640 240)
convert "$WORK/marble.png" -crop "$pause_box" +repage \
    \( "$pictures/Pause.jpg" -alpha set -fuzz 0 -transparent black -filter Triangle -resize "${pause_box%%+*}!" \) \
    -compose over -composite "$WORK/pause-expected.png"
convert "$WORK/paused.png" -crop "$pause_box" +repage "$WORK/pause-seen.png"
unlike=$(compare -metric AE -fuzz 20% "$WORK/pause-seen.png" "$WORK/pause-expected.png" null: 2>&1 | sed 's/ .*//')
echo "s = $scale, pause $pause_box: $unlike pixels unlike the pause picture on the marble"
[ "$unlike" -lt $(( ${pause_box%%x*} * 2 )) ] || fail "the pause picture is not shown at s = $scale ($unlike pixels differ)"
for name_box in "title title $(box 143 280 693 190)" "level title $(box 239 564 522 104)" \
                "pause paused $pause_box"; do
    read -r name shot geometry <<<"$name_box"
    convert "$WORK/$shot.png" -crop "$geometry" +repage -depth 8 rgb:"$WORK/seen.rgb"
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
