# Sourced by the end-to-end tests. Each test runs under tools/xvfb/with-xvfb.sh
# (so DISPLAY is a private Xvfb) with the game executable as $1 and xclose as $2.
# Every test gets a fresh HOME; the game is stopped by its pid on the way out.
set -u
# The game's language follows the locale: no test inherits the caller's, and
# a test that wants one passes it to start_game.
unset LANGUAGE LC_ALL LC_MESSAGES LANG

QUILTO=${1:?usage: $0 QUILTO_EXECUTABLE XCLOSE_EXECUTABLE}
XCLOSE=${2:?usage: $0 QUILTO_EXECUTABLE XCLOSE_EXECUTABLE}
SOURCE_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
WORK=$(mktemp -d "${TMPDIR:-/tmp}/quilto-e2e.XXXXXX")
GAME_PID=
GAME_LOG=$WORK/game.log

stop_game() {
    if [ -n "$GAME_PID" ] && kill -0 "$GAME_PID" 2>/dev/null; then
        kill -KILL "$GAME_PID" 2>/dev/null
        wait "$GAME_PID" 2>/dev/null
    fi
    GAME_PID=
}

# A sanitizer's report in the game's output fails the test, whatever the
# script checked: in a sanitized build that is how a leak or overflow shows.
cleanup() {
    local rc=$?
    stop_game
    if [ -f "$GAME_LOG" ] && grep -qE '^==[0-9]+==ERROR: |^SUMMARY: [A-Za-z]+Sanitizer|runtime error: ' "$GAME_LOG"; then
        echo "FAIL: a sanitizer reported an error in the game:" >&2
        sed -n '/^==[0-9]*==ERROR: \|runtime error: /,$p' "$GAME_LOG" >&2
        rc=1
    fi
    rm -rf "$WORK"
    exit "$rc"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    if [ -s "$GAME_LOG" ]; then echo "--- game output:" >&2; grep -v '^ALSA lib' "$GAME_LOG" >&2; fi
    stop_game  # also when failing inside $(...), where the EXIT trap does not run
    exit 1
}

# Exit code 77 is registered as "skipped" with ctest.
skip() { echo "SKIPPED: $*"; exit 77; }
need_asset() { [ -f "$SOURCE_DIR/assets/$1" ] || skip "assets/$1 is not in the source tree yet"; }

# A fresh home; with arguments, a settings file of those byte values.
fresh_home() {
    HOME_DIR=$(mktemp -d "$WORK/home.XXXXXX")
    if [ $# -gt 0 ]; then
        local bytes=""
        for b in "$@"; do bytes+=$(printf '\\x%02x' "$b"); done
        printf "$bytes" >"$HOME_DIR/.Quilto.ini"
    fi
}

# start_game [VAR=VALUE...]: the game in the background with HOME_DIR as HOME.
# env restores SIGINT, which bash ignores in background jobs. The game gets a
# session of its own (setsid execs in place: a background child of a script
# leads no process group, so $! stays the game's pid) and no terminal input:
# how the test command was started cannot touch it. In the caller's group, a
# game stopped by a test drew SIGHUP when that group was orphaned meanwhile.
start_game() {
    setsid env --default-signal=INT,QUIT HOME="$HOME_DIR" "$@" "$QUILTO" </dev/null >>"$GAME_LOG" 2>&1 &
    GAME_PID=$!
}

# Waits for the game's visible window titled exactly "Quilto"; sets WID.
wait_window() {
    WID=
    for _ in $(seq 100); do
        WID=$(xdotool search --onlyvisible --name '^Quilto$' 2>/dev/null | head -n1) || true
        [ -n "$WID" ] && return 0
        kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended before showing its window"
        sleep 0.1
    done
    fail "no visible window titled Quilto within 10 s"
}

# Sets WIN_X, WIN_Y (upper-left on the root), WIN_W, WIN_H and WIN_TITLE from
# the X server's view of window WID.
read_window() {
    local info
    info=$(xwininfo -id "$WID") || fail "xwininfo failed"
    WIN_X=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
    WIN_Y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
    WIN_W=$(sed -n 's/^ *Width: *//p' <<<"$info")
    WIN_H=$(sed -n 's/^ *Height: *//p' <<<"$info")
    WIN_TITLE=$(sed -n 's/^xwininfo: Window id: [^ ]* "\(.*\)"$/\1/p' <<<"$info")
}

# Waits up to $1 seconds for the game to end; sets GAME_RC.
wait_exit() {
    local limit=$(( ${1:-10} * 10 ))
    for _ in $(seq "$limit"); do
        kill -0 "$GAME_PID" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$GAME_PID" 2>/dev/null && fail "the game did not end within ${1:-10} s"
    wait "$GAME_PID"
    GAME_RC=$?
    GAME_PID=
}

# The ids of the windows titled Quilto other than the game's own (WID): its
# boxes. xdotool cannot match their UTF-8 title; xwininfo lists it.
other_windows() {
    xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "Quilto".*/\1/p' | grep -vx "$(printf '0x%x' "$WID")"
}

# Waits up to 5 s for a box of the game; sets BOX. $1 says what asked for it.
wait_box() {
    BOX=
    for _ in $(seq 50); do
        BOX=$(other_windows | head -n1)
        [ -n "$BOX" ] && return 0
        kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended instead of asking"
        sleep 0.1
    done
    fail "no box within 5 s after $1"
}

# The title's icon bar (tests/support/icon_bar.py): its width and left edge
# at scale 1; icon_x K [SCALE] the x of icon K's centre (0 the first).
BAR_W=$(python3 "$SOURCE_DIR/tests/support/icon_bar.py" width)
BAR_X=$(python3 "$SOURCE_DIR/tests/support/icon_bar.py" left)
icon_x() { python3 "$SOURCE_DIR/tests/support/icon_bar.py" x "$@"; }
# slide_to_icon K [SCALE]: the pointer into the bottom band beside icon K, then
# onto it, as a player brings the bar up under an icon.
slide_to_icon() {
    local s=${2:-1} x
    x=$(icon_x "$1" "$s")
    xdotool mousemove --window "$WID" $((x - 6)) "$(awk -v s="$s" 'BEGIN { printf "%d", 930 * s }')"
    sleep 0.1
    xdotool mousemove --window "$WID" "$x" "$(awk -v s="$s" 'BEGIN { printf "%d", 936 * s }')"
}

# The window's close button, as a window manager would press it.
close_window() { "$XCLOSE" "$WID" || fail "xclose could not send WM_DELETE_WINDOW"; }

# differs BOX A B: the screenshots $WORK/A.png and $WORK/B.png differ inside
# the box WxH+X+Y by an RMSE (0..1) above 0.03; the figure is printed.
differs() {
    local box=$1 a=$2 b=$3 e
    convert "$WORK/$a.png" -crop "$box" +repage "$WORK/crop-a.png"
    convert "$WORK/$b.png" -crop "$box" +repage "$WORK/crop-b.png"
    e=$(compare -metric RMSE "$WORK/crop-a.png" "$WORK/crop-b.png" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p')
    echo "$a vs $b in $box: RMSE $e"
    awk -v e="$e" 'BEGIN { exit !(e > 0.03) }'
}

settings_bytes() { od -An -v -tu1 "$HOME_DIR/.Quilto.ini" | tr -s ' \n' ' ' | sed 's/^ //;s/ $//'; }

# key K: K pressed and let go as a hand does, held for 0.15 s. Tests that need
# other timing define their own.
key() { xdotool keydown "$1"; sleep 0.15; xdotool keyup "$1"; }

# Enter in the game's window, held as a hand holds it: on the title a puzzle starts.
press_enter() {
    xdotool windowfocus --sync "$WID" 2>/dev/null || xdotool windowfocus "$WID"
    key Return
}

# The title settled: the window focused, the pointer over the time bar (no
# piece under it when a puzzle starts) and the start-up icon bar slid away.
settle_on_title() {
    xdotool windowfocus --sync "$WID" 2>/dev/null || xdotool windowfocus "$WID"
    xdotool mousemove --window "$WID" 984 60
    sleep 4.5
}

# The close button, then the game's end within 10 s with status 0; $1 starts the failure's text.
close_for_status_0() {
    close_window
    wait_exit 10
    [ "$GAME_RC" = 0 ] || fail "${1:-}exit status $GAME_RC"
}
