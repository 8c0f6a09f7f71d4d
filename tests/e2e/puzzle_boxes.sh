#!/bin/bash
# Boxes and shortcuts in a puzzle, in a real window at level 2: Ctrl+Q asks
# the quit question over a covered field (the pause's picture, no piece);
# "No" leaves the puzzle paused; Ctrl+Q asks again while paused, and M
# switches the music off while paused, which the settings keep; only P plays
# on. Then the held Right arrow with the system's repeat set otherwise
# (100 ms, 100 a second): the game's own repeat (400 ms, then every 90 ms)
# moves the pointer four or five cells in 0.65 s.
source "$(dirname "$0")/lib.sh"
need_asset Images/Pause.jpg
source "$(dirname "$0")/pause_screen.sh"

focus_game() { xdotool windowfocus --sync "$WID" 2>/dev/null || xdotool windowfocus "$WID"; }
key() { focus_game; xdotool keydown "$1"; sleep 0.1; xdotool keyup "$1"; sleep 0.2; }
# Ctrl+Q on the game; waits for the question.
ask_quit() {
    focus_game
    xdotool keydown ctrl; xdotool key q; xdotool keyup ctrl
    wait_box "Ctrl+Q ($1)"
    sleep 0.7
}
# The field of screenshot $1 with the question's own rectangle blacked out,
# in it and in the pause screen it is compared with.
without_box() {
    local info x y w h
    info=$(xwininfo -id "$BOX") || fail "xwininfo of the question failed"
    x=$(( $(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info") - WIN_X ))
    y=$(( $(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info") - WIN_Y ))
    w=$(sed -n 's/^ *Width: *//p' <<<"$info")
    h=$(sed -n 's/^ *Height: *//p' <<<"$info")
    [ -f "$WORK/expected-whole.png" ] || cp "$WORK/expected.png" "$WORK/expected-whole.png"
    for f in "$WORK/$1.png" "$WORK/expected.png"; do
        convert "$f" -fill black -draw "rectangle $((x - 2)),$((y - 2)) $((x + w + 2)),$((y + h + 2))" "$f"
    done
}
say_no() {
    xdotool windowfocus --sync "$BOX" 2>/dev/null || xdotool windowfocus "$BOX"
    xdotool key Escape
    sleep 0.7
    [ -z "$(other_windows)" ] || fail "the question is still open after Escape"
}
pointer_x() { eval "$(xdotool getmouselocation --shell)"; echo $((X - WIN_X)); }

fresh_home 1 0 1 2 4  # music on, sounds off, big window, level 2
start_game LANG=de_DE.UTF-8 SDL_AUDIODRIVER=dummy
wait_window
read_window
sleep 4.5  # the start-up icon bar slides away
key Return
sleep 1
shot play
expect_playing play

ask_quit "in play"
shot asked
without_box asked
expect_paused asked
cp "$WORK/expected-whole.png" "$WORK/expected.png"
say_no
shot after-no
expect_paused after-no

ask_quit "while paused"
say_no
key m
sleep 0.5
shot after-m
expect_paused after-m
key p
sleep 0.5
shot resumed
expect_playing resumed

key Tab
xset r rate 100 100
focus_game
xdotool keydown Left; sleep 2.5; xdotool keyup Left  # to the field's left edge
sleep 0.3
x0=$(pointer_x)
[ "$x0" -lt 48 ] || fail "Left held 2.5 s left the pointer at $x0, not in column 0"
xdotool keydown Right; sleep 0.65; xdotool keyup Right
sleep 0.3
xset r rate
x1=$(pointer_x)
cells=$(( (x1 - x0) / 48 ))
echo "Right held for 0.65 s: the pointer went $cells cells ($x0 -> $x1)"
[ "$cells" -ge 3 ] && [ "$cells" -le 6 ] || fail "Right held 0.65 s moved $cells cells, not 4 or 5"

close_window
wait_exit 10
[ "$GAME_RC" -eq 0 ] || fail "the game ended with status $GAME_RC"
[ "$(settings_bytes)" = "0 0 1 2 4" ] || fail "settings are '$(settings_bytes)', not '0 0 1 2 4'"
echo "puzzle boxes e2e: ok"
