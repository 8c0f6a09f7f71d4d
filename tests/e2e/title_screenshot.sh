#!/bin/bash
# The first frame shows the title picture where start-up draws it, keyed on
# black over the background, and the background elsewhere. On a 1920x1080
# screen the scale is 1: the title covers 693x190 at (143, 280), the name of
# the first level (frame 0 of the level titles) 522x104 at (239, 564).
# Arguments after the two executables: the LANG the game starts with, the
# level titles of that language and those of another language, tesseract's
# name for the language and the first level's name as the picture shows it,
# which tesseract must read there.
source "$(dirname "$0")/lib.sh"
locale=${3:-de_DE.UTF-8}
levels=${4:-NewLevelTitles.jpg}
other_levels=${5:-NewLevelTitles-en.jpg}
ocr_language=${6:-}
expected_text=${7:-}
need_asset Images/NewTitle.jpg
need_asset Images/Background-504x480.jpg
need_asset "Images/$levels"
need_asset "Images/$other_levels"
assets=$SOURCE_DIR/assets/Images

fresh_home
# The first frame stays up only while the sounds load: freeze the game as soon
# as it reports that frame presented, and take the picture then.
start_game QUILTO_TIMING=1 LANG="$locale"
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

level_box=522x104+239+564
convert "$WORK/background.png" -crop "$level_box" +repage "$WORK/bare_level_box.png"
for sheet in "$levels" "$other_levels"; do
    convert "$WORK/bare_level_box.png" \( "$assets/$sheet" -crop 522x104+0+0 +repage -alpha set -fuzz 0 -transparent black \) \
        -compose over -composite "$WORK/level_expected_$sheet.png"
done
convert "$WORK/shot.png" -crop "$level_box" +repage "$WORK/level_seen.png"

rmse() { compare -metric RMSE "$1" "$2" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p'; }
mean() { convert "$1" -colorspace Gray -format '%[fx:mean]' info:; }
title_vs_expected=$(rmse "$WORK/title_seen.png" "$WORK/title_expected.png")
title_vs_bare=$(rmse "$WORK/title_seen.png" "$WORK/bare_title_box.png")
plain_vs_expected=$(rmse "$WORK/plain_seen.png" "$WORK/plain_expected.png")
title_mean=$(mean "$WORK/title_seen.png")
echo "title box: mean $title_mean, RMSE to title over background $title_vs_expected, to bare background $title_vs_bare"
echo "plain box: RMSE to background $plain_vs_expected"
level_vs_own=$(rmse "$WORK/level_seen.png" "$WORK/level_expected_$levels.png")
level_vs_other=$(rmse "$WORK/level_seen.png" "$WORK/level_expected_$other_levels.png")
echo "level box (LANG=$locale): RMSE to $levels $level_vs_own, to $other_levels $level_vs_other"

# Edits (insertions, deletions, substitutions of bytes) between two texts.
edits() {
    LC_ALL=C.UTF-8 awk -v a="$1" -v b="$2" 'BEGIN {
        n = length(a); m = length(b)
        for (j = 0; j <= m; j++) d[0, j] = j
        for (i = 1; i <= n; i++) {
            d[i, 0] = i
            for (j = 1; j <= m; j++) {
                c = d[i - 1, j - 1] + (substr(a, i, 1) != substr(b, j, 1))
                if (d[i - 1, j] + 1 < c) c = d[i - 1, j] + 1
                if (d[i, j - 1] + 1 < c) c = d[i, j - 1] + 1
                d[i, j] = c
            }
        }
        print d[n, m]
    }'
}
if [ -n "$ocr_language" ]; then
    command -v tesseract >/dev/null || fail "tesseract is not installed (tools/setup.sh --test installs it)"
    tesseract --list-langs 2>/dev/null | grep -qx "$ocr_language" ||
        fail "tesseract has no data for $ocr_language (tools/setup.sh --test installs it)"
    # Light letters in a glow on dark marble read as print when grey, enlarged, cut at a
    # brightness and inverted. Tesseract trips over a letter of the script font now and then,
    # differently at each cut: the best of three readings counts, and it may differ from the
    # name by one byte at most (awk counts bytes: a lost accent is two), far fewer than any two
    # languages' names differ.
    best=
    best_edits=999
    for cut in 45% 55% none; do
        if [ "$cut" = none ]; then cutting=(); else cutting=(-threshold "$cut"); fi
        convert "$WORK/level_seen.png" -colorspace Gray -resize 200% "${cutting[@]}" -negate "$WORK/level_ocr.png"
        reading=$(tesseract "$WORK/level_ocr.png" - -l "$ocr_language" --psm 7 2>/dev/null | tr -s ' \n' '  ' |
                  sed 's/^ //; s/ $//')
        n=$(edits "$reading" "$expected_text")
        echo "level box (LANG=$locale), cut at $cut, reads: $reading ($n edits from '$expected_text')"
        if [ "$n" -lt "$best_edits" ]; then best=$reading; best_edits=$n; fi
    done
    [ "$best_edits" -le 1 ] || fail "the first frame's level name reads '$best', not '$expected_text'"
fi

awk -v m="$title_mean" 'BEGIN { exit !(m > 0.03) }' || fail "the title box is black (mean $title_mean)"
awk -v e="$title_vs_expected" 'BEGIN { exit !(e < 0.06) }' ||
    fail "the title box does not show the title over the background (RMSE $title_vs_expected)"
awk -v e="$title_vs_expected" -v b="$title_vs_bare" 'BEGIN { exit !(b > e + 0.02) }' ||
    fail "the title box looks like bare background (RMSE $title_vs_bare vs $title_vs_expected)"
awk -v e="$plain_vs_expected" 'BEGIN { exit !(e < 0.06) }' ||
    fail "the box above the title is not the background (RMSE $plain_vs_expected)"
awk -v e="$level_vs_own" 'BEGIN { exit !(e < 0.06) }' ||
    fail "the level box does not show the first level of $levels (RMSE $level_vs_own)"
awk -v e="$level_vs_own" -v o="$level_vs_other" 'BEGIN { exit !(o > e + 0.02) }' ||
    fail "the level box looks as much like $other_levels (RMSE $level_vs_other vs $level_vs_own)"
