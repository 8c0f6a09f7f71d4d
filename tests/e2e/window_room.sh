#!/bin/bash
# window_room.sh QUILTO XCLOSE XDOCK PANEL CELL [WINE_RUN]
# Under openbox, with a panel PANEL pixels high reserving the bottom of the
# screen: the window, frame included, lies inside the work area, and its
# cell is the table's CELL where that fits, else the largest whole cell that
# does. With WINE_RUN, QUILTO is the Windows program, run under Wine.
source "$(dirname "$0")/lib.sh"
XDOCK=${3:?} PANEL=${4:?} CELL=${5:?} WINE_RUN=${6:-}
command -v openbox >/dev/null || skip "no openbox to manage the window"
command -v xprop >/dev/null || skip "no xprop"
openbox --sm-disable >/dev/null 2>&1 &
WM_PID=$!
"$XDOCK" "$PANEL" &
DOCK_PID=$!
trap 'rc=$?; kill "$DOCK_PID" "$WM_PID" 2>/dev/null; (exit $rc); cleanup' EXIT
read -r screen_w screen_h < <(xdpyinfo | sed -n 's/^ *dimensions: *\([0-9]*\)x\([0-9]*\) pixels.*/\1 \2/p')

# The work area as the window manager publishes it, once the panel counts.
for _ in $(seq 100); do
    read -r wa_x wa_y wa_w wa_h < <(xprop -root _NET_WORKAREA 2>/dev/null |
        sed -n 's/.* = \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\).*/\1 \2 \3 \4/p') || true
    [ "${wa_h:-0}" = $((screen_h - PANEL)) ] && break
    sleep 0.1
done
[ "${wa_h:-0}" = $((screen_h - PANEL)) ] || fail "the work area never left out the ${PANEL}-px panel"
echo "screen ${screen_w}x${screen_h}, work area ${wa_w}x${wa_h}+${wa_x}+${wa_y}"

fresh_home
if [ -n "$WINE_RUN" ]; then
    export WINEDEBUG=-all
    build_dir=$(dirname "$QUILTO")
    while [ "$build_dir" != / ] && [ ! -f "$build_dir/CMakeCache.txt" ]; do build_dir=$(dirname "$build_dir"); done
    export WINEPREFIX=$build_dir/wine-prefix
    # The first program of a Wine server fixes the screen every later one
    # sees: this game starts a server of its own, on this screen.
    wineserver -k 2>/dev/null && wineserver -w 2>/dev/null || true
    "$WINE_RUN" "$QUILTO" --version >/dev/null 2>&1 || true  # creates the prefix on first use
    wineserver -k 2>/dev/null && wineserver -w 2>/dev/null || true
    rm -f "$WINEPREFIX/drive_c/users/${USER:-$(id -un)}/.Quilto.ini"
    setsid env --default-signal=INT,QUIT "$WINE_RUN" "$QUILTO" </dev/null >>"$GAME_LOG" 2>&1 &
    GAME_PID=$!
else
    start_game
fi
wait_window

# The frame is known once the window is mapped; the game may refit once then.
# Settled: the same geometry over a whole second.
frame_extents() {
    xprop -id "$WID" _NET_FRAME_EXTENTS 2>/dev/null |
        sed -n 's/.* = \([0-9]*\), \([0-9]*\), \([0-9]*\), \([0-9]*\).*/\1 \2 \3 \4/p'
}
last= same=0
for _ in $(seq 100); do
    read_window
    read -r left right top bottom < <(frame_extents) || true
    now="$WIN_X $WIN_Y $WIN_W $WIN_H ${left:-} ${right:-} ${top:-} ${bottom:-}"
    if [ "$now" = "$last" ] && [ -n "${bottom:-}" ]; then same=$((same + 1)); else same=0; fi
    last=$now
    [ "$same" -ge 10 ] && break
    sleep 0.1
done
[ "$same" -ge 10 ] || fail "the window never settled (last: $last)"
echo "window ${WIN_W}x${WIN_H} at ${WIN_X},${WIN_Y}, frame left $left right $right top $top bottom $bottom"

fx=$((WIN_X - left)) fy=$((WIN_Y - top)) fw=$((WIN_W + left + right)) fh=$((WIN_H + top + bottom))
[ "$fx" -ge "$wa_x" ] && [ "$fy" -ge "$wa_y" ] && [ $((fx + fw)) -le $((wa_x + wa_w)) ] &&
    [ $((fy + fh)) -le $((wa_y + wa_h)) ] ||
    fail "the window with its frame, ${fw}x${fh}+${fx}+${fy}, leaves the work area ${wa_w}x${wa_h}+${wa_x}+${wa_y}"
# The cell the room allows, from the work area and frame the X server reports.
fit=$(( (wa_w - left - right) / 21 ))
[ $(( (wa_h - top - bottom) / 20 )) -lt "$fit" ] && fit=$(( (wa_h - top - bottom) / 20 ))
want=$CELL
[ "$fit" -lt "$want" ] && want=$fit
[ "$WIN_W" = $((21 * want)) ] && [ "$WIN_H" = $((20 * want)) ] ||
    fail "window ${WIN_W}x${WIN_H}, expected $((21 * want))x$((20 * want)) (table cell $CELL, room for $fit)"
echo "cell $want (table $CELL, room for $fit)"

close_window
wait_exit 20
[ "$GAME_RC" = 0 ] || fail "exit status $GAME_RC after the close request"
