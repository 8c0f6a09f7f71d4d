#!/bin/bash
# The first frame shows the title picture where start-up draws it, keyed on
# black over the background, and the background elsewhere. On a 1920x1080
# screen the scale is 1: the title covers 693x190 at (143, 280).
source "$(dirname "$0")/lib.sh"
need_asset Images/NewTitle.jpg
need_asset Images/Background-504x480.jpg
assets=$SOURCE_DIR/assets/Images

fresh_home
# The first frame stays up only while the sounds load: freeze the game as soon
# as it reports that frame presented, and take the picture then.
start_game QUILTO_TIMING=1
for _ in $(seq 1000); do
    grep -q '^quilto-timing first-frame' "$GAME_LOG" && break
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended before its first frame"
    sleep 0.01
done
kill -STOP "$GAME_PID"
grep -q '^quilto-timing loaded' "$GAME_LOG" && fail "stopped too late: loading had already ended"
wait_window
"$SOURCE_DIR/tools/xvfb/shot.sh" Quilto "$WORK/shot.png" >/dev/null || fail "no screenshot"
kill -CONT "$GAME_PID"
close_window
wait_exit 10

title_box=693x190+143+280
plain_box=693x190+143+40   # above the title: nothing but background
# What those boxes should hold: the background at double scale (smoothed),
# and over it the title with every pure black pixel transparent.
convert "$assets/Background-504x480.jpg" -filter Triangle -resize 200% "$WORK/background.png"
convert "$WORK/background.png" -crop "$title_box" +repage "$WORK/bare_title_box.png"
convert "$WORK/background.png" -crop "$plain_box" +repage "$WORK/plain_expected.png"
convert "$WORK/bare_title_box.png" \( "$assets/NewTitle.jpg" -alpha set -fuzz 0 -transparent black \) \
    -compose over -composite "$WORK/title_expected.png"
convert "$WORK/shot.png" -crop "$title_box" +repage "$WORK/title_seen.png"
convert "$WORK/shot.png" -crop "$plain_box" +repage "$WORK/plain_seen.png"

rmse() { compare -metric RMSE "$1" "$2" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p'; }
mean() { convert "$1" -colorspace Gray -format '%[fx:mean]' info:; }
title_vs_expected=$(rmse "$WORK/title_seen.png" "$WORK/title_expected.png")
title_vs_bare=$(rmse "$WORK/title_seen.png" "$WORK/bare_title_box.png")
plain_vs_expected=$(rmse "$WORK/plain_seen.png" "$WORK/plain_expected.png")
title_mean=$(mean "$WORK/title_seen.png")
echo "title box: mean $title_mean, RMSE to title over background $title_vs_expected, to bare background $title_vs_bare"
echo "plain box: RMSE to background $plain_vs_expected"

awk -v m="$title_mean" 'BEGIN { exit !(m > 0.03) }' || fail "the title box is black (mean $title_mean)"
awk -v e="$title_vs_expected" 'BEGIN { exit !(e < 0.06) }' ||
    fail "the title box does not show the title over the background (RMSE $title_vs_expected)"
awk -v e="$title_vs_expected" -v b="$title_vs_bare" 'BEGIN { exit !(b > e + 0.02) }' ||
    fail "the title box looks like bare background (RMSE $title_vs_bare vs $title_vs_expected)"
awk -v e="$plain_vs_expected" 'BEGIN { exit !(e < 0.06) }' ||
    fail "the box above the title is not the background (RMSE $plain_vs_expected)"
