#!/bin/bash
# hang_up.sh QUILTO XCLOSE WHERE
# SIGHUP (the terminal or the session ended) ends the game as SIGTERM does:
# status 0 and, byte for byte, the settings a SIGTERM at the same moment
# writes. WHERE: title, puzzle (one being played), size (after the size icon
# made the window smaller), question (while the quit question is shown).
source "$(dirname "$0")/lib.sh"
where=${3:?usage: hang_up.sh QUILTO XCLOSE title|puzzle|size|question}

other_windows() {
    xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "Quilto".*/\1/p' | grep -vx "$(printf '0x%x' "$WID")"
}

# The same script up to the signal $1; sets ENDED_WITH to "STATUS: SETTINGS".
run_until() {
    fresh_home 1 1 1 5 3
    start_game
    wait_window
    rm "$HOME_DIR/.Quilto.ini"  # there at the end only if the game wrote it
    xdotool windowfocus --sync "$WID" 2>/dev/null || xdotool windowfocus "$WID"
    xdotool mousemove --window "$WID" 60 60
    sleep 4.5  # the title's opening animation
    case "$where" in
        puzzle)
            xdotool keydown Return; sleep 0.15; xdotool keyup Return
            sleep 1 ;;
        size)
            # The size icon.
            slide_to_icon 3
            sleep 1.6
            xdotool mousedown 1; sleep 0.15; xdotool mouseup 1
            for _ in $(seq 50); do
                read_window
                [ "$WIN_W" = 756 ] && break
                sleep 0.1
            done
            [ "$WIN_W" = 756 ] || fail "the size icon left the window ${WIN_W} wide"
            sleep 0.5 ;;
        question)
            xdotool key --delay 0 Escape
            for _ in $(seq 50); do
                [ -n "$(other_windows)" ] && break
                sleep 0.1
            done
            [ -n "$(other_windows)" ] || fail "no quit question within 5 s" ;;
    esac
    kill -"$1" "$GAME_PID"
    wait_exit 10
    local written=none
    [ -f "$HOME_DIR/.Quilto.ini" ] && written=$(settings_bytes)
    ENDED_WITH="$GAME_RC: $written"
}

run_until TERM
by_term=$ENDED_WITH
run_until HUP
by_hup=$ENDED_WITH
echo "$where: SIGTERM gave status and settings '$by_term', SIGHUP '$by_hup'"
[[ $by_term == "0: "[0-9]* ]] || fail "$where: SIGTERM did not end the game with status 0 and settings"
[ "$by_hup" = "$by_term" ] || fail "$where: SIGHUP gave '$by_hup', SIGTERM '$by_term'"
if [ "$where" = size ]; then
    [ "$by_hup" = "0: 1 1 0 5 3" ] || fail "the smaller window was not saved: '$by_hup'"
fi
