#!/bin/bash
# desktop_motion.sh QUILTO XCLOSE CASE
# The desktop's wish for less motion at a start whose settings.conf names no
# motion, read as GNOME keeps it: gsettings' answer for
# org.gnome.desktop.interface enable-animations, or, where gsettings cannot
# be run, the GSettings keyfile. Stand-ins for gsettings on PATH give the
# answer; a hung one must not hold the start. The motion in force shows in
# settings.conf once an option is saved (calm play on and off again).
#   CASE: off (gsettings says false), on (true), keyfile (no gsettings, the
#   keyfile says false), hung (gsettings never answers; the keyfile says false)
source "$(dirname "$0")/lib.sh"
case_=${3:?usage: $0 QUILTO XCLOSE off|on|keyfile|hung}
bin=$WORK/bin
mkdir -p "$bin"
fresh_home 1 1 1 2 4
fake() { printf '#!/bin/sh\n%s\n' "$1" >"$bin/gsettings"; chmod +x "$bin/gsettings"; }
keyfile() {
    mkdir -p "$HOME_DIR/.config/glib-2.0/settings"
    printf '[org/gnome/desktop/interface]\nenable-animations=false\n' >"$HOME_DIR/.config/glib-2.0/settings/keyfile"
}
want=full
case "$case_" in
    off) fake 'echo false'; want=reduced ;;
    on) fake 'echo true'; keyfile ;;  # gsettings knows better than a stale keyfile
    keyfile) keyfile; want=reduced ;;
    hung) fake 'exec /bin/sleep 30'; keyfile; want=reduced ;;
    *) fail "unknown case $case_" ;;
esac
# Only the stand-in (or nothing) answers to the name gsettings.
start_game PATH="$bin"
started=$(date +%s%N)
wait_window
waited=$(( ($(date +%s%N) - started) / 1000000 ))
echo "window after ${waited} ms"
[ "$waited" -lt 8000 ] || fail "the start took ${waited} ms"
xdotool windowfocus --sync "$WID" 2>/dev/null || xdotool windowfocus "$WID"
sleep 1
key() { xdotool keydown "$1"; sleep 0.15; xdotool keyup "$1"; sleep 0.3; }
key o
key Down
key Down
key Return
key Return
key Escape
conf=$(cat "$HOME_DIR/.config/quilto/settings.conf" 2>/dev/null)
echo "settings.conf: $(tr '\n' ' ' <<<"$conf")"
if [ "$want" = reduced ]; then
    grep -qx 'motion=reduced' <<<"$conf" || fail "the desktop's wish was not taken"
else
    grep -q '^motion=' <<<"$conf" && fail "motion was written though the desktop animates"
    grep -qx 'calm=0' <<<"$conf" || fail "the options were not saved"
fi
close_for_status_0
