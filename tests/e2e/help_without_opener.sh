#!/bin/bash
# help_without_opener.sh QUILTO XCLOSE failing|missing|working
# The help icon with an xdg-open that fails, or none on PATH: a box titled
# Quilto appears beside the game window instead of nothing, its button closes it,
# and the game goes on. With one that works, no box.
source "$(dirname "$0")/lib.sh"
mode=${3:?usage: help_without_opener.sh QUILTO XCLOSE failing|missing|working}
fresh_home
bin=$WORK/bin
mkdir -p "$bin"
if [ "$mode" != missing ]; then
    # exit 3 as xdg-open does when no application takes the file
    status=$([ "$mode" = failing ] && echo 3 || echo 0)
    printf '#!/bin/sh\necho "$*" >> "%s/opener.calls"\nexit %s\n' "$WORK" "$status" >"$bin/xdg-open"
    chmod +x "$bin/xdg-open"
fi
start_game PATH="$bin" LANG=de_DE.UTF-8  # the German manual
wait_window
sleep 4.5  # the title's opening animation

# Into the bottom band, then over the help icon.
slide_to_icon 4
sleep 1.6
xdotool mousedown 1; sleep 0.15; xdotool mouseup 1

# Another top-level window titled Quilto: the box. Its geometry as x y w h.
find_box() {
    local wid_hex
    wid_hex=$(printf '0x%x' "$WID")
    xwininfo -root -tree 2>/dev/null | grep -v "$wid_hex " |
        sed -n 's/^ *0x[0-9a-f]* "Quilto": .* \([0-9]*\)x\([0-9]*\)+\([0-9]*\)+\([0-9]*\) .*/\3 \4 \1 \2/p' | head -n1
}
if [ "$mode" = working ]; then
    sleep 2
    grep -q '^file:///.*/Quilto-Referenz.html$' "$WORK/opener.calls" 2>/dev/null ||
        fail "xdg-open was not handed the manual"
    [ -z "$(find_box)" ] || fail "a box although the opener worked"
    close_window
    wait_exit 10
    [ "$GAME_RC" = 0 ] || fail "exit status $GAME_RC after the close request"
    echo "help with a working opener: no box"
    exit 0
fi
box=
for _ in $(seq 50); do
    box=$(find_box)
    [ -n "$box" ] && break
    sleep 0.1
done
[ -n "$box" ] || fail "no box beside the game window after the help click ($mode opener)"
if [ "$mode" = failing ]; then
    grep -q '^file:///.*/Quilto-Referenz.html$' "$WORK/opener.calls" 2>/dev/null ||
        fail "xdg-open was not handed the manual"
fi
# Its one button sits centred at the bottom.
read -r bx by bw bh <<<"$box"
xdotool mousemove $((bx + bw / 2)) $((by + bh - 20)) click 1
for _ in $(seq 30); do
    [ -z "$(find_box)" ] && break
    sleep 0.1
done
[ -z "$(find_box)" ] || fail "the box's button did not close it"
kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended with the box"
close_window
wait_exit 10
[ "$GAME_RC" = 0 ] || fail "exit status $GAME_RC after the close request"
echo "help with a $mode opener: box shown and closed, game went on"
