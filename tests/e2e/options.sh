#!/bin/bash
# The options screen in a real window (scale 1 on a 1920x1080 screen): the
# seventh icon of the bar opens it, Escape goes back, O opens it again; calm
# play switched on there is saved at once and still in force after a restart:
# a puzzle then draws no time bar. With OPTIONS_SHOTS_DIR set, the screenshots
# are kept there.
source "$(dirname "$0")/lib.sh"
need_asset Images/OptionsHeading.png

shot() {
    "$SOURCE_DIR/tools/xvfb/shot.sh" Quilto "$WORK/$1.png" >/dev/null || fail "no screenshot $1"
    if [ -n "${OPTIONS_SHOTS_DIR:-}" ]; then mkdir -p "$OPTIONS_SHOTS_DIR" && cp "$WORK/$1.png" "$OPTIONS_SHOTS_DIR/"; fi
}
key() { xdotool keydown "$1"; sleep 0.15; xdotool keyup "$1"; sleep 0.2; }
config_of() { cat "$HOME_DIR/.config/quilto/settings.conf" 2>/dev/null; }
# Mean green of the time bar's lower part, in per cent.
bar_green() { convert "$WORK/$1.png" -crop 40x300+964+640 +repage -format '%[fx:int(100*mean.g)]' info:; }
# The heading and the first rows, where the title shows plain marble and its name.
HEADING=600x300+180+40

fresh_home 1 1 1 2 4
start_game
wait_window
xdotool windowfocus --sync "$WID" 2>/dev/null || xdotool windowfocus "$WID"
xdotool mousemove --window "$WID" 60 60
sleep 4.5  # the bar that shows itself at the start slides away
shot 1-title

# Into the bottom band, then over the options icon.
slide_to_icon 6
sleep 1.6
xdotool mousedown 1; sleep 0.15; xdotool mouseup 1
sleep 0.5
shot 2-options
differs "$HEADING" 1-title 2-options || fail "the options icon did not open the options screen"

key Escape
xdotool mousemove --window "$WID" 60 60
sleep 3.5  # the bar slides away again
shot 3-title
differs "$HEADING" 2-options 3-title || fail "Escape did not leave the options screen"
[ -z "$(config_of)" ] || fail "looking at the options changed settings.conf to '$(config_of)'"

key o
shot 4-options-by-o
differs "$HEADING" 3-title 4-options-by-o || fail "O did not open the options screen"
# Down twice to calm play, Enter switches it on.
key Down
key Down
key Return
sleep 0.3
shot 5-calm-on
grep -qx 'calm=1' <<<"$(config_of)" || fail "calm play is not saved: settings.conf holds '$(config_of)'"
key Escape
sleep 0.3
close_for_status_0 "after the options: "

# The next game: calm play still on, so a puzzle runs without the bar.
start_game
wait_window
xdotool windowfocus --sync "$WID" 2>/dev/null || xdotool windowfocus "$WID"
xdotool mousemove --window "$WID" 60 60
sleep 1
press_enter
sleep 6  # 40 % of the first level's 15 seconds: a bar would stand 370 px high
shot 6-calm-puzzle
green=$(bar_green 6-calm-puzzle)
echo "time bar's lower part: green ${green} %"
[ "$green" -lt 40 ] || fail "a time bar is drawn in calm play (green ${green} %)"
close_for_status_0 "after the calm puzzle: "
grep -qx 'calm=1' <<<"$(config_of)" || fail "settings.conf lost calm play: '$(config_of)'"
echo "options e2e: settings.conf '$(config_of | tr '\n' ' ')'"
