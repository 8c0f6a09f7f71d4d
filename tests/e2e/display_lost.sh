#!/bin/bash
# display_lost.sh QUILTO XCLOSE WHERE SIGNAL
# The display goes away under the game: its Xvfb killed by SIGNAL (TERM or
# KILL) while the quit question is shown (WHERE question), while the box
# about a failing manual opener is shown (manual) or on the title screen
# (title); or the X server cuts the game's connection (WHERE cut, as xkill
# does). The game writes its settings and ends with status 1; nothing of it
# is left running, and neither it nor a box's process leaves a core file.
source "$(dirname "$0")/lib.sh"
where=${3:?usage: display_lost.sh QUILTO XCLOSE question|manual|title|cut TERM|KILL}
signal=${4:-TERM}
[ -n "${XVFB_PID:-}" ] || fail "needs the pid of its Xvfb (run under with-xvfb.sh)"

# Cores land in the directory the game runs in only with a plain core pattern.
scratch=$WORK/scratch
mkdir -p "$scratch"
cd "$scratch" || fail "no scratch directory"
ulimit -c unlimited
pattern=$(cat /proc/sys/kernel/core_pattern)
cores_visible=1
if [[ $pattern == \|* || $pattern == /* ]]; then
    cores_visible=0
    echo "note: core pattern '$pattern' puts cores elsewhere: no core check here"
fi

other_windows() {
    xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "Quilto".*/\1/p' | grep -vx "$(printf '0x%x' "$WID")"
}
# Live processes of the game's session (start_game gives it one of its own);
# a zombie has died and counts as gone.
session_alive() { ps -e -o sid=,stat=,pid=,args= | awk -v s="$1" '$1 == s && $2 !~ /^Z/'; }

stored="0 1 1 7 3"
fresh_home $stored
bin=$WORK/bin
mkdir -p "$bin"
printf '#!/bin/sh\nexit 3\n' >"$bin/xdg-open"  # no application takes the file
chmod +x "$bin/xdg-open"
start_game PATH="$bin:/usr/bin:/bin"
session=$GAME_PID
wait_window
rm "$HOME_DIR/.Quilto.ini"  # there at the end only if the game wrote it
xdotool mousemove --window "$WID" 60 60
sleep 4.5  # the title's opening animation

box_pid=
case "$where" in
    question)
        xdotool windowfocus --sync "$WID" 2>/dev/null || xdotool windowfocus "$WID"
        xdotool key --delay 0 Escape ;;
    manual)
        # Into the bottom band, then over the help icon.
        slide_to_icon 4
        sleep 1.6
        xdotool mousedown 1; sleep 0.15; xdotool mouseup 1 ;;
esac
if [ "$where" = question ] || [ "$where" = manual ]; then
    for _ in $(seq 50); do
        [ -n "$(other_windows)" ] && break
        kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended instead of showing the $where box"
        sleep 0.1
    done
    [ -n "$(other_windows)" ] || fail "no $where box within 5 s"
    box_pid=$(pgrep -P "$GAME_PID" | head -n1)
    [ -n "$box_pid" ] || fail "the $where box has no process of its own"
fi

if [ "$where" = cut ]; then
    xdotool windowkill "$WID" || fail "xdotool could not cut the game's connection"
else
    kill -"$signal" "$XVFB_PID"
fi
wait_exit 10
echo "display lost ($where, ${signal}): exit status $GAME_RC"
[ "$GAME_RC" = 1 ] || fail "the game ended with status $GAME_RC, not 1, when its display went away"
[ -f "$HOME_DIR/.Quilto.ini" ] || fail "no settings written when the display went away"
[ "$(settings_bytes)" = "$stored" ] || fail "settings written as '$(settings_bytes)', not '$stored'"
grep -q '^Quilto: the connection to the display was lost$' "$GAME_LOG" ||
    fail "no word on standard error about the lost display"
for _ in $(seq 30); do
    [ -z "$(session_alive "$session")" ] && break
    sleep 0.1
done
[ -z "$(session_alive "$session")" ] || fail "still running from the game: $(session_alive "$session")"
if [ "$cores_visible" = 1 ]; then
    cores=$(compgen -G "$scratch/core*" || true)
    [ -z "$cores" ] || fail "core files left: $cores"
fi
echo "display lost ($where, $signal): settings written, nothing left running${cores_visible:+, no core}"
