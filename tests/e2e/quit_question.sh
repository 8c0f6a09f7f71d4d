#!/bin/bash
# The quit question that Escape on the title asks, held or tapped quickly.
# "Nein" or closing it plays on and "Ja" ends the game; Tab and the arrows
# move the focus from "Ja" to "Nein", which Return then chooses. SIGTERM or SIGINT
# while it is shown ends the game the orderly way (status 0, settings
# written); SIGKILL of the game leaves neither the question's own process nor
# its window behind.
source "$(dirname "$0")/lib.sh"

gone() {  # a pid that no longer runs (a zombie left to an init that does not reap counts as gone)
    local stat
    stat=$(ps -o stat= -p "$1" 2>/dev/null)
    [ -z "$stat" ] || [[ $stat == Z* ]]
}

# Starts the game with the stored settings $@ and waits on its title screen.
# The file is removed once read, so that it is there at the end only if the
# game wrote it.
start_on_title() {
    fresh_home "$@"
    start_game
    wait_window
    rm "$HOME_DIR/.Quilto.ini"
    xdotool mousemove --window "$WID" 60 60  # away from the level title
    sleep 1
}

# Escape on the title, held or (with "quick") released at once; waits for the
# question and sets BOX (its window) and BOX_PID (its process, the game's only
# child).
ask_quit() {
    xdotool windowfocus --sync "$WID" 2>/dev/null || xdotool windowfocus "$WID"
    if [ "${1:-}" = quick ]; then xdotool key --delay 0 Escape
    else xdotool keydown Escape; sleep 0.15; xdotool keyup Escape; fi
    wait_box Escape
    BOX_PID=$(pgrep -P "$GAME_PID" | head -n1)
}

answer() {  # $1: the key that answers the question
    xdotool windowfocus --sync "$BOX" 2>/dev/null || xdotool windowfocus "$BOX"
    xdotool key "$1"
}

start_on_title 0 1 1 7 3
for no in Escape close; do  # "Nein", or the question's close button: the game plays on
    ask_quit
    if [ "$no" = close ]; then "$XCLOSE" "$BOX" || fail "xclose could not close the question"; else answer "$no"; fi
    sleep 1
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended after answering with $no"
    [ -z "$(other_windows)" ] || fail "the question is still shown after answering with $no"
done
# The focus starts on "Ja", which Return chooses; Tab or an arrow moves it,
# shown on the box, and Return then chooses "Nein".
box_shot() { xwd -silent -id "$BOX" | convert xwd:- "png:$WORK/$1.png" || fail "no picture of the question"; }
for move in Tab Right Left; do
    ask_quit
    xdotool windowfocus --sync "$BOX" 2>/dev/null || xdotool windowfocus "$BOX"
    sleep 0.3
    box_shot box-before
    xdotool key "$move"
    sleep 0.3
    box_shot box-moved
    e=$(compare -metric AE "$WORK/box-before.png" "$WORK/box-moved.png" null: 2>&1 | sed 's/ .*//')
    echo "$move on the question: $e pixels changed"
    [ "$e" -gt 50 ] || fail "$move shows no move of the focus on the question"
    xdotool key Return
    sleep 1
    kill -0 "$GAME_PID" 2>/dev/null || fail "Return after $move chose Ja"
    [ -z "$(other_windows)" ] || fail "the question is still shown after $move and Return"
done
# Signals are the game's own again once the question is gone.
kill -TERM "$GAME_PID"
wait_exit 10
[ "$GAME_RC" = 0 ] || fail "SIGTERM after the question: exit status $GAME_RC"
[ "$(settings_bytes)" = "0 1 1 7 3" ] || fail "SIGTERM after the question: settings came back as '$(settings_bytes)'"

start_on_title 0 1 1 7 3
ask_quit
answer Return
wait_exit 10
[ "$GAME_RC" = 0 ] || fail "answer Ja: exit status $GAME_RC"
[ "$(settings_bytes)" = "0 1 1 7 3" ] || fail "answer Ja: settings came back as '$(settings_bytes)'"

for signal in TERM INT; do
    start_on_title 1 0 1 6 2
    ask_quit quick
    [ -n "$BOX_PID" ] || fail "SIG$signal: the question has no process of its own to watch"
    sent=$(date +%s%N)
    kill -"$signal" "$GAME_PID"
    wait_exit 10
    echo "SIG$signal during the question: the game ended after $(( ($(date +%s%N) - sent) / 1000000 )) ms"
    [ "$GAME_RC" = 0 ] || fail "SIG$signal during the question: exit status $GAME_RC"
    [ "$(settings_bytes)" = "1 0 1 6 2" ] || fail "SIG$signal: settings came back as '$(settings_bytes)'"
    gone "$BOX_PID" || fail "SIG$signal: the question's process $BOX_PID outlived the game"
    [ -z "$(other_windows)" ] || fail "SIG$signal: the question's window outlived the game"
done

start_on_title 1 1 1 2 0
ask_quit quick
[ -n "$BOX_PID" ] || fail "SIGKILL: the question has no process of its own to watch"
kill -KILL "$GAME_PID"
wait "$GAME_PID" 2>/dev/null
GAME_PID=
for _ in $(seq 50); do
    gone "$BOX_PID" && [ -z "$(other_windows)" ] && break
    sleep 0.1
done
gone "$BOX_PID" || fail "SIGKILL: the question's process $BOX_PID outlived the game"
[ -z "$(other_windows)" ] || fail "SIGKILL: the question's window $(other_windows) outlived the game"
# A signal to the question's own process ends only that copy of the game,
# without its destructors: no core, and the game plays on.
mkdir -p "$WORK/scratch"
cd "$WORK/scratch" || fail "no scratch directory"
ulimit -c unlimited  # a core would land here with a plain core pattern
for signal in TERM QUIT; do
    start_on_title 1 0 1 6 2
    ask_quit quick
    [ -n "$BOX_PID" ] || fail "SIG$signal to the question: it has no process of its own"
    kill -"$signal" "$BOX_PID"
    for _ in $(seq 30); do
        gone "$BOX_PID" && break
        sleep 0.1
    done
    gone "$BOX_PID" || fail "SIG$signal to the question: its process $BOX_PID still runs"
    sleep 0.5
    kill -0 "$GAME_PID" 2>/dev/null || fail "SIG$signal to the question's process ended the game"
    [ -z "$(other_windows)" ] || fail "SIG$signal to the question's process left its window"
    kill -TERM "$GAME_PID"
    wait_exit 10
    [ "$GAME_RC" = 0 ] && [ "$(settings_bytes)" = "1 0 1 6 2" ] ||
        fail "SIGTERM after SIG$signal to the question: status $GAME_RC, settings '$(settings_bytes)'"
    [ -z "$(compgen -G "$WORK/scratch/core*")" ] || fail "SIG$signal to the question's process left a core"
done
echo "quit question: answered both ways, ended by SIGTERM and SIGINT, gone with the game on SIGKILL; its own process ends alone"
