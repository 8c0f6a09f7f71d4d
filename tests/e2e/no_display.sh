#!/bin/bash
# Without any display the game says so on stderr and exits 1, instead of
# running on in a window nobody sees.
source "$(dirname "$0")/lib.sh"
fresh_home
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$WORK" HOME="$HOME_DIR" \
    timeout 10 "$QUILTO" >"$GAME_LOG" 2>&1
rc=$?
[ "$rc" = 1 ] || fail "exit status $rc without a display, expected 1"
grep -q '^Quilto: cannot open the window: ' "$GAME_LOG" || fail "no message about the window on stderr"
echo "no display: $(grep '^Quilto:' "$GAME_LOG")"
