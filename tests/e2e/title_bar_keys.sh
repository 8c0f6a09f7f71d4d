#!/bin/bash
# The title's icon bar from the keyboard, in a real window: once the start-up
# bar has gone, M switches the music off and brings the bar into view for a
# while, with the music icon's new picture; Tab twice puts the pointer on the
# music icon, magnified, and Enter switches the music on again without
# starting a puzzle. The settings then hold the music on.
source "$(dirname "$0")/lib.sh"
need_asset Images/NewTitle.jpg

shot() { "$SOURCE_DIR/tools/xvfb/shot.sh" Quilto "$WORK/$1.png" >/dev/null || fail "no screenshot $1"; }
rmse() {  # RMSE (0..1) of two screenshots inside a box WxH+X+Y
    convert "$WORK/$2.png" -crop "$1" +repage "$WORK/crop-a.png"
    convert "$WORK/$3.png" -crop "$1" +repage "$WORK/crop-b.png"
    compare -metric RMSE "$WORK/crop-a.png" "$WORK/crop-b.png" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p'
}
above() { awk -v e="$1" -v t="$2" 'BEGIN { exit !(e > t) }'; }
key() { xdotool keydown "$1"; sleep 0.1; xdotool keyup "$1"; sleep 0.2; }

BAR=960x150+0+810   # the bottom of the field, where the bar rises
TITLE=693x190+143+280

fresh_home 1 1 1 5 4
start_game SDL_AUDIODRIVER=dummy
wait_window
read_window
xdotool windowfocus --sync "$WID" 2>/dev/null || xdotool windowfocus "$WID"
xdotool mousemove --window "$WID" 60 60
sleep 5  # the start-up bar slides away
shot 1-title
key m
sleep 1.5  # slid up
shot 2-after-m
e=$(rmse "$BAR" 1-title 2-after-m)
echo "the bar's band after M: RMSE $e"
above "$e" 0.02 || fail "M did not bring the bar into view (RMSE $e)"
sleep 4.5  # held, then slid away
shot 3-later
e=$(rmse "$BAR" 1-title 3-later)
above "$e" 0.02 && fail "the bar stayed after M (RMSE $e)"

key Tab
key Tab
sleep 1.5
shot 4-on-music
eval "$(xdotool getmouselocation --shell)"
echo "after two Tabs the pointer is at $((X - WIN_X)),$((Y - WIN_Y))"
[ $((Y - WIN_Y)) -gt 860 ] || fail "the pointer is not on the bar after Tab"
above "$(rmse "$BAR" 1-title 4-on-music)" 0.02 || fail "the bar is not in view after Tab"
key Return
sleep 0.5
shot 5-chosen
above "$(rmse "$TITLE" 1-title 5-chosen)" 0.01 && fail "Enter on the bar left the title"

close_window
wait_exit 10
[ "$GAME_RC" -eq 0 ] || fail "the game ended with status $GAME_RC"
[ "$(settings_bytes)" = "1 1 1 5 4" ] || fail "settings are '$(settings_bytes)', not '1 1 1 5 4' (music back on)"
echo "title bar keys: ok"
