#!/bin/bash
# Records in a real window: level 1, with a slow best time already kept,
# solved whole: the title shows the time and "New best!"; the game ended and
# started again, R on the title shows the new best time's bar against the
# level's limit (gold, 220 px for the whole limit at scale 1, row 1 at y
# 168..183). With RECORDS_SHOTS_DIR set, the title and records screenshots
# are kept there.
# Then the same puzzle code given twice on the command line: the field of
# its first frame is the same to the byte both times.
source "$(dirname "$0")/lib.sh"
need_asset Images/RecordsGlyphs.png
records=".local/share/quilto/records"

shot() {
    "$SOURCE_DIR/tools/xvfb/shot.sh" Quilto "$WORK/$1.png" >/dev/null || fail "no screenshot $1"
    if [ -n "${RECORDS_SHOTS_DIR:-}" ]; then mkdir -p "$RECORDS_SHOTS_DIR" && cp "$WORK/$1.png" "$RECORDS_SHOTS_DIR/"; fi
}
ready() { wait_window; settle_on_title; }

fresh_home 1 1 1 2 4
mkdir -p "$(dirname "$HOME_DIR/$records")"
printf 'quilto records 1\nlevel 1 best 14900 intime 1 late 0 givenup 0 calm 0\ntimes 1 14900\nend\n' >"$HOME_DIR/$records"
start_game LANG=en_GB.UTF-8
ready
key Return
sleep 1
python3 "$(dirname "$0")/half_solve.py" "$WID" "$WORK" whole || fail "could not solve the puzzle"
sleep 2
shot title-new-best
line=$(grep '^level 1 ' "$HOME_DIR/$records") || fail "no records of level 1: $(cat "$HOME_DIR/$records" 2>&1)"
best=$(sed -n 's/^level 1 best \([0-9]*\) intime 2 .*/\1/p' <<<"$line")
[ -n "$best" ] && [ "$best" -lt 14900 ] || fail "level 1 not solved in time faster than before: $line"
# "New best!" glows under the time, where nothing yellow stands otherwise.
glow=$(convert "$WORK/title-new-best.png" -crop 300x44+350+726 +repage -depth 8 txt:- |
       awk -F'[(),]' 'NR > 1 && $3 > 200 && $4 > 180 && $5 < 140 { n++ } END { print n + 0 }')
[ "$glow" -gt 200 ] || fail "no new best shown on the title ($glow yellow pixels)"
close_window
wait_exit 10
[ "$GAME_RC" = 0 ] || fail "the game ended with $GAME_RC"

start_game LANG=en_GB.UTF-8
ready
key r
sleep 1
shot records
close_window
wait_exit 10
# Gold pixels along the middle of row 1's bar.
gold=$(convert "$WORK/records.png" -crop 240x1+250+176 +repage -depth 8 txt:- |
       awk -F'[(),]' 'NR > 1 && $3 > 200 && $4 > 150 && $5 < 110 { n++ } END { print n + 0 }')
want=$(( (220 * best + 15000 / 2) / 15000 ))  # level 1: 15 s
echo "best $best ms: $gold gold pixels, $want expected"
[ $(( gold - want )) -le 2 ] && [ $(( want - gold )) -le 2 ] || fail "the bar shows $gold px, not $want"

# One code, two starts: the same field.
code=3-0000-0003
for run in 1 2; do
    fresh_home 1 1 1 2 4
    setsid env --default-signal=INT,QUIT HOME="$HOME_DIR" "$QUILTO" --puzzle "$code" </dev/null >>"$GAME_LOG" 2>&1 &
    GAME_PID=$!
    ready
    key Return
    sleep 1
    shot "code-$run"
    close_window
    wait_exit 10
    convert "$WORK/code-$run.png" -crop 960x960+0+0 +repage -depth 8 rgb:"$WORK/field-$run.rgb"
done
cmp -s "$WORK/field-1.rgb" "$WORK/field-2.rgb" || fail "the code gave two different fields"
[ "$(convert "$WORK/code-1.png" -crop 960x960+0+0 -format '%k' info:)" -gt 100 ] || fail "no puzzle on the field"

echo "ok: best time on the records screen after a restart; one code, one field"
