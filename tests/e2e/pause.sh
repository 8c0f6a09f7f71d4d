#!/bin/bash
# The pause in a real window, under a window manager (openbox): at level 2
# (15 s, the bar grows by about 62 pixels a second) the puzzle is started;
# another window takes the focus -> the field shows the pause picture and no
# piece or target cell, and the bar's pixels stay the same for 5 s; the focus
# back alone changes nothing; a click -> the same puzzle as before, the bar
# moving again. Then the process is stopped for 3 s (SIGSTOP) and continued:
# the pause shows and the 3 s are not counted. Last the keys P and Pause, a
# minimised window, one click that also brings the focus back, and a close.
# At scale 1 (1920x1080) the field is 960x960 at the window's corner, the
# bar's slot 20x928 at (974, 14).
# With PAUSE_SHOTS_DIR set, the screenshots are kept there.
source "$(dirname "$0")/lib.sh"
need_asset Images/Pause.jpg
command -v openbox >/dev/null || skip "openbox is not installed"

WM_PID=
OTHER_PID=
stop_helpers() {
    for pid in $OTHER_PID $WM_PID; do kill -TERM "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; done
    OTHER_PID=
    WM_PID=
}
trap 'rc=$?; stop_helpers; (exit $rc); cleanup' EXIT

openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
WM_PID=$!
for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || fail "openbox did not start"

source "$(dirname "$0")/pause_screen.sh"
# RMSE (0..1) of two screenshots inside a box WxH+X+Y.
rmse() {
    convert "$WORK/$2.png" -crop "$1" +repage "$WORK/crop-a.png"
    convert "$WORK/$3.png" -crop "$1" +repage "$WORK/crop-b.png"
    compare -metric RMSE "$WORK/crop-a.png" "$WORK/crop-b.png" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p'
}
# The bar's height in pixels: its vivid pixels in one column of the slot.
bar_height() { vivid "$1" 1x928+984+14; }
now_ms() { date +%s%3N; }
# The most the bar can grow in $1 ms of running clock at 15 s for 928 pixels,
# with a few pixels for rounding.
most_growth() { echo $(( $1 * 928 / 15000 + 4 )); }
FIELD=960x960+0+0
BAR=20x928+974+14

xlogo -geometry 120x120+0+0 2>/dev/null &
OTHER_PID=$!
OTHER=
for _ in $(seq 100); do
    OTHER=$(xdotool search --onlyvisible --class xlogo 2>/dev/null | head -n1) || true
    [ -n "$OTHER" ] && break
    sleep 0.1
done
[ -n "$OTHER" ] || fail "no second window"

fresh_home 0 0 1 2 4  # music and sounds off, big window, level 2
start_game LANG=de_DE.UTF-8  # the picture compared below is the German one
wait_window
xdotool windowactivate --sync "$WID" 2>/dev/null || xdotool windowactivate "$WID"
xdotool mousemove --window "$WID" 60 60
sleep 4.5  # the start-up icon bar slides away
xdotool key --window "$WID" Return
sleep 1
shot play
v=$(vivid play "$FIELD")
u=$(unlike_pause play)
echo "play: $v vivid pixels in the field, $u pixels unlike the pause screen, bar $(bar_height play) px"
[ "$v" -gt 500 ] || fail "no pieces seen in the field during play"
[ "$u" -gt 5000 ] || fail "the play screen looks like the pause screen"

# Another window takes the focus.
xdotool windowactivate --sync "$OTHER" 2>/dev/null || xdotool windowactivate "$OTHER"
xdotool windowmove "$OTHER" 0 0
sleep 0.7
shot paused
expect_paused paused
sleep 5
shot paused-5s
e=$(rmse "$BAR" paused paused-5s)
echo "bar after 5 s of pause: RMSE $e, height $(bar_height paused) -> $(bar_height paused-5s) px"
[ "$(awk -v e="$e" 'BEGIN { print (e == 0) }')" = 1 ] || fail "the bar changed during the pause (RMSE $e)"

# The focus back alone does not resume.
xdotool windowactivate --sync "$WID" 2>/dev/null || xdotool windowactivate "$WID"
sleep 1
shot refocused
expect_paused refocused
[ "$(rmse "$BAR" paused refocused)" = 0 ] || fail "the bar moved when the focus came back"

# A click resumes: the same puzzle, and the clock runs on from where it stood.
xdotool mousemove --window "$WID" 60 60 click 1
clicked=$(now_ms)
sleep 0.3
shot resumed
e=$(rmse "$FIELD" play resumed)
echo "field after the click against before the pause: RMSE $e"
[ "$(awk -v e="$e" 'BEGIN { print (e < 0.01) }')" = 1 ] || fail "not the same puzzle after the pause (RMSE $e)"
sleep 1.5
shot running
ran=$(( $(now_ms) - clicked ))
h0=$(bar_height paused)
h1=$(bar_height running)
echo "bar: $h0 px while paused, $h1 px $ran ms after the click (at most $(most_growth "$ran") px more)"
[ "$h1" -gt $((h0 + 40)) ] || fail "the bar does not move after the pause ($h0 -> $h1 px)"
[ "$h1" -le $((h0 + $(most_growth "$ran"))) ] || fail "the pause was counted ($h0 -> $h1 px)"

# Stopped for 3 s: the pause shows when it runs again, the 3 s not counted.
before_stop=$(now_ms)
shot before-stop
h0=$(bar_height before-stop)
kill -STOP "$GAME_PID"
sleep 3
kill -CONT "$GAME_PID"
stopped=$(( $(now_ms) - before_stop ))
sleep 0.7
shot continued
expect_paused continued
h1=$(bar_height continued)
echo "bar: $h0 px before SIGSTOP, $h1 px after $stopped ms stopped and SIGCONT"
[ "$h1" -ge "$h0" ] || fail "the bar went back ($h0 -> $h1 px)"
[ "$h1" -le $((h0 + $(most_growth $((stopped - 3000))))) ] || fail "the stopped time was counted ($h0 -> $h1 px)"

# The keys: P resumes; minimised and shown again, it is paused; Pause
# resumes, P pauses.
key p
sleep 0.5
shot after-p
expect_playing after-p
xdotool windowminimize --sync "$WID" 2>/dev/null || xdotool windowminimize "$WID"
sleep 0.5
xdotool windowactivate --sync "$WID" 2>/dev/null || xdotool windowactivate "$WID"
sleep 0.7
shot after-minimise
expect_paused after-minimise
key Pause
sleep 0.5
shot after-pause-key
expect_playing after-pause-key
key p
sleep 0.5
shot paused-by-p
expect_paused paused-by-p

# One click on the game's window resumes, also the one that brings the focus back.
xdotool windowactivate --sync "$OTHER" 2>/dev/null || xdotool windowactivate "$OTHER"
sleep 0.7
xdotool mousemove --window "$WID" 60 60 click 1
sleep 0.5
shot clicked-back
expect_playing clicked-back
[ "$(xdotool getwindowfocus)" = "$WID" ] || fail "the click did not bring the focus back"

close_window
wait_exit 10
[ "$GAME_RC" -eq 0 ] || fail "the game ended with status $GAME_RC"
[ "$(settings_bytes)" = "0 0 1 2 4" ] || fail "settings are '$(settings_bytes)', not '0 0 1 2 4'"
echo "pause e2e: ok"
