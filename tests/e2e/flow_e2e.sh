#!/bin/bash
# The game flow in a real window: with a stored level of 5 (Profi), start
# with Enter, give up with Escape, go back with Enter (now level 4), slide the
# icon bar up with the mouse and click quit. The settings then hold level 4.
# Each screen is photographed and told apart from the one before it by the
# boxes where its pictures stand (scale 1 on a 1920x1080 screen). With
# FLOW_SHOTS_DIR set, the screenshots are kept there. With "quick" after the
# executables, every key and click is released at once, as a touchpad tap is:
# the game must not lose it between two frames.
source "$(dirname "$0")/lib.sh"
need_asset Images/NewTitle.jpg
need_asset Images/NewShowSolution.jpg

shot() {
    "$SOURCE_DIR/tools/xvfb/shot.sh" Quilto "$WORK/$1.png" >/dev/null || fail "no screenshot $1"
    if [ -n "${FLOW_SHOTS_DIR:-}" ]; then mkdir -p "$FLOW_SHOTS_DIR" && cp "$WORK/$1.png" "$FLOW_SHOTS_DIR/"; fi
}
if [ "${3:-}" = quick ]; then
    key() { xdotool key --delay 0 "$1"; }
    click() { xdotool click 1; }
else
    # Held for a few frames: the game samples keys and buttons once per frame.
    key() { xdotool keydown "$1"; sleep 0.15; xdotool keyup "$1"; }
    click() { xdotool mousedown 1; sleep 0.15; xdotool mouseup 1; }
fi

TITLE=693x190+143+280
LEVEL=522x104+239+564
CAPTION=305x68+348+50
BACK_BUTTON=512x84+217+764
DOCK=${BAR_W}x189+$BAR_X+771

fresh_home 1 1 1 5 4
start_game
wait_window
xdotool windowfocus --sync "$WID" 2>/dev/null || xdotool windowfocus "$WID"
# Away from the level title and the bottom band, and let the start-up bar slide away.
xdotool mousemove --window "$WID" 60 60
sleep 4.5
shot 1-title

key Return
sleep 0.7
shot 2-play
differs "$TITLE" 1-title 2-play || fail "the title is still shown after Enter"

key Escape
sleep 0.7
shot 3-solution
differs "$CAPTION" 2-play 3-solution || fail "no solution caption after Escape"
differs "$BACK_BUTTON" 2-play 3-solution || fail "no back button after Escape"

key Return
sleep 0.7
shot 4-title-level-4
differs "$TITLE" 3-solution 4-title-level-4 || fail "the title screen did not come back"
differs "$LEVEL" 1-title 4-title-level-4 || fail "the level title did not drop from Profi"

# Into the bottom band over the quit icon.
slide_to_icon 5
sleep 1.6
shot 5-dock
differs "$DOCK" 4-title-level-4 5-dock || fail "the icon bar did not slide up"

click
wait_exit 10
[ "$GAME_RC" -eq 0 ] || fail "the game ended with status $GAME_RC"
[ "$(settings_bytes)" = "1 1 1 4 4" ] || fail "settings are '$(settings_bytes)', not '1 1 1 4 4'"
echo "flow e2e: settings $(settings_bytes)"
