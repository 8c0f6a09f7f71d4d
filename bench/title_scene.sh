#!/bin/bash
# title_scene.sh [BUILD_DIR] [SECONDS]
#
# Runs, one after the other under one private Xvfb, the minimal SDL program
# (471 rotated, scaled, alpha-blended stars) and the title screen's heaviest
# scene with the pointer resting on the icon bar, then prints both lines of
# figures and the scene-to-reference ratios. Nothing is asserted.
# QUILTO_BENCH_SCALE=2 runs both at the game's scale-2 window (2016 x 1920 on a
# 3840 x 2160 screen).
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
seconds=${2:-10}
xvfb=$root/tools/xvfb/with-xvfb.sh

scale=${QUILTO_BENCH_SCALE:-1}
cell=$(awk -v s="$scale" 'BEGIN { print int(48 * s) }')
export QUILTO_BENCH_SCALE=$scale QUILTO_BENCH_WINDOW=$((21 * cell))x$((20 * cell))
export TS_X=$(awk -v s="$scale" 'BEGIN { print int(400 * s) }') TS_Y=$(awk -v s="$scale" 'BEGIN { print int(870 * s) }')
screen=1920x1080x24
awk -v s="$scale" 'BEGIN { exit !(s > 1) }' && screen=3840x2160x24
star=$root/assets/Images/Star.png
awk -v s="$scale" 'BEGIN { exit !(s > 1) }' && star=$root/assets/2x/Images/Star.png  # the star the game draws there
export TS_BUILD=$build TS_SECONDS=$seconds TS_STAR=$star
"$xvfb" -s "$screen" bash -c '
    set -eu
    reference=$("$TS_BUILD/bench/sdl_reference_sprites" "$TS_STAR" "$TS_SECONDS")
    out=$(mktemp)
    "$TS_BUILD/bench/title_scene" "$TS_SECONDS" >"$out" &
    scene_pid=$!
    # The bar magnifies only with the pointer over it: rest it on icon 2 inside the bottom band.
    if window=$(timeout 10 xdotool search --sync --name "^Quilto title scene$" | head -n1); then
        xdotool mousemove --window "$window" "$TS_X" "$TS_Y"
    else
        echo "title_scene.sh: the scene window did not appear" >&2
    fi
    wait "$scene_pid"
    scene=$(cat "$out"); rm -f "$out"
    echo "$reference"
    echo "$scene"
    field() { sed -n "s/.*$1=\([0-9.]*\).*/\1/p" <<<"$2"; }
    awk -v sf="$(field fps "$scene")" -v rf="$(field fps "$reference")" \
        -v sb="$(field busy_p95_ms "$scene")" -v rb="$(field busy_p95_ms "$reference")" \
        -v sc="$(field cpu_ms_per_frame "$scene")" -v rc="$(field cpu_ms_per_frame "$reference")" \
        "BEGIN { printf \"ratio scene/reference: fps %.3f, busy_p95 %.3f, cpu_per_frame %.3f\n\", sf/rf, sb/rb, sc/rc }"
'
