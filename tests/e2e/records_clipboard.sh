#!/bin/bash
# A puzzle code through the X clipboard: one game copies its last puzzle's
# code with Ctrl+C on the records screen, a second one running beside it
# pastes it with Ctrl+V on the title. The pasted puzzle's first frame has the
# same field, to the byte, as that code given on the command line.
source "$(dirname "$0")/lib.sh"
need_asset Images/RecordsGlyphs.png
records=".local/share/quilto/records"
code=3-0000-0003

with_control() { xdotool keydown ctrl keydown "$1"; sleep 0.15; xdotool keyup "$1" keyup ctrl; }
field() {  # NAME: the field of the puzzle's first frame, after Enter on the title
    key Return
    sleep 1
    "$SOURCE_DIR/tools/xvfb/shot.sh" Quilto "$WORK/$1.png" >/dev/null || fail "no screenshot $1"
    convert "$WORK/$1.png" -crop 960x960+0+0 +repage -depth 8 rgb:"$WORK/$1.rgb"
}

fresh_home 1 1 1 2 4
setsid env --default-signal=INT,QUIT HOME="$HOME_DIR" "$QUILTO" --puzzle "$code" </dev/null >>"$GAME_LOG" 2>&1 &
GAME_PID=$!
wait_window
settle_on_title
field given
close_window
wait_exit 10

# The copier: its records name the code as the last puzzle's.
fresh_home 1 1 1 2 4
mkdir -p "$(dirname "$HOME_DIR/$records")"
printf 'quilto records 1\ncode %s\nend\n' "$code" >"$HOME_DIR/$records"
start_game LANG=en_GB.UTF-8
wait_window
settle_on_title
key r
sleep 1
with_control c
copier_pid=$GAME_PID copier_wid=$WID

# The paster, while the copier still holds the clipboard.
fresh_home 1 1 1 2 4
start_game LANG=en_GB.UTF-8
WID=
for _ in $(seq 100); do
    WID=$(xdotool search --onlyvisible --name '^Quilto$' 2>/dev/null | grep -vx "$copier_wid" | head -n1) || true
    [ -n "$WID" ] && break
    kill -0 "$GAME_PID" 2>/dev/null || fail "the second game ended before showing its window"
    sleep 0.1
done
[ -n "$WID" ] || fail "no window of the second game within 10 s"
settle_on_title
with_control v
sleep 1
paster_pid=$GAME_PID paster_wid=$WID

GAME_PID=$copier_pid WID=$copier_wid
close_window
wait_exit 10
GAME_PID=$paster_pid WID=$paster_wid
field pasted
close_window
wait_exit 10

[ "$(convert "$WORK/given.png" -crop 960x960+0+0 -format '%k' info:)" -gt 100 ] || fail "no puzzle on the field"
cmp -s "$WORK/given.rgb" "$WORK/pasted.rgb" || fail "the pasted code did not give the code's field"
echo "ok: a code copied in one game and pasted in another gives the code's field"
