#!/bin/bash
# bench/rest_cpu.sh BUILD_DIR [SECONDS] [ROUNDS] [REFERENCE_BUILD_DIR]
#
# CPU share (utime + stime of the whole process, every thread, from
# /proc/PID/stat) while nothing moves: the title at rest, the records screen
# opened with R, a level-10 puzzle nobody touches, the same puzzle paused
# with P, the solution display and the options screen (O on the title the
# solution leads back to) at rest, against the minimal SDL program presenting
# 60 frames a second. In
# one private Xvfb, ROUNDS rounds (default 3) of the reference and the game
# alternately, SECONDS (default 10) per reading; prints every reading, the
# medians and the ratios to the reference. Music and sounds are off in the
# settings. Nothing is asserted.
# REST_CPU_SCREEN=3840x2160x24 QUILTO_BENCH_WINDOW=2016x1920 measures at scale 2.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
if [ -z "${REST_CPU_DISPLAY:-}" ]; then
    exec "$root/tools/xvfb/with-xvfb.sh" -s "${REST_CPU_SCREEN:-1920x1080x24}" env REST_CPU_DISPLAY=1 "$0" "$@"
fi
build=$(cd "${1:?usage: $0 BUILD_DIR [SECONDS] [ROUNDS] [REFERENCE_BUILD_DIR]}" && pwd)
seconds=${2:-10}
rounds=${3:-3}
reference=$(cd "${4:-$build}" && pwd)/bench/sdl_present60
work=$(mktemp -d "${TMPDIR:-/tmp}/quilto-rest-cpu.XXXXXX")
pid=
cleanup() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill -KILL "$pid"; fi
    rm -rf "$work"
}
trap cleanup EXIT
hz=$(getconf CLK_TCK)

# utime + stime of process $1 in clock ticks (the name may hold spaces).
ticks() { sed 's/.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }
# CPU share in % of one core of process $1 over $seconds.
share() {
    local before after
    before=$(ticks "$1")
    sleep "$seconds"
    after=$(ticks "$1")
    awk -v a="$before" -v b="$after" -v hz="$hz" -v s="$seconds" 'BEGIN { printf "%.2f", (b - a) / hz / s * 100 }'
}
window() {  # waits for the visible window titled exactly $1
    local id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1) || true
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    echo "rest_cpu.sh: no window '$1'" >&2
    return 1
}
key() { xdotool keydown "$1"; sleep 0.15; xdotool keyup "$1"; }
stop() { kill -TERM "$pid"; wait "$pid" || true; pid=; }
record() { echo "$2" >>"$work/$1"; printf '  %-22s %6s %%\n' "$1" "$2"; }

for round in $(seq "$rounds"); do
    echo "round $round"
    "$reference" &
    pid=$!
    window "sdl present60" >/dev/null
    sleep 1
    record reference "$(share "$pid")"
    stop

    home=$(mktemp -d "$work/home.XXXXXX")
    printf '\x00\x00\x01\x0a\x00' >"$home/.Quilto.ini"  # music off, sounds off, big, level 10
    env --default-signal=INT,QUIT HOME="$home" QUILTO_TIMING=1 "$build/quilto" 2>"$work/game.log" &
    pid=$!
    id=$(window Quilto)
    xdotool mousemove --window "$id" 60 60
    xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
    for _ in $(seq 100); do grep -q '^quilto-timing loaded' "$work/game.log" && break; sleep 0.1; done
    sleep 5  # the start-up icon bar slides away
    record title "$(share "$pid")"
    key r
    sleep 2
    record records "$(share "$pid")"
    key Escape
    sleep 1
    key Return
    sleep 2
    record puzzle "$(share "$pid")"
    key p
    sleep 2
    record paused "$(share "$pid")"
    key Escape
    sleep 2
    record solution "$(share "$pid")"
    key Escape
    sleep 2
    key o
    sleep 2
    record options "$(share "$pid")"
    stop
done

median() { sort -g "$work/$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
ref=$(median reference)
echo "medians of $rounds rounds, $seconds s each, % of one core:"
printf '  %-40s %6.2f %%\n' "minimal SDL program presenting 60 fps" "$ref"
for situation in title records puzzle paused solution options; do
    m=$(median "$situation")
    printf '  %-40s %6.2f %%   ratio to the reference %.3f\n' "$situation at rest" "$m" \
        "$(awk -v m="$m" -v r="$ref" 'BEGIN { print (r > 0) ? m / r : 0 }')"
done
