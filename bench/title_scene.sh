#!/bin/bash
# title_scene.sh [BUILD_DIR] [SECONDS]
#
# Runs, one after the other under one private Xvfb, the minimal SDL program
# (471 rotated, scaled, alpha-blended stars) and the title screen's heaviest
# scene with the pointer resting on the icon bar, then prints both lines of
# figures and the scene-to-reference ratios. Nothing is asserted.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
seconds=${2:-10}
xvfb=$root/tools/xvfb/with-xvfb.sh

export TS_BUILD=$build TS_SECONDS=$seconds TS_STAR=$root/assets/Images/Star.png
"$xvfb" -s 1920x1080x24 bash -c '
    set -eu
    reference=$("$TS_BUILD/bench/sdl_reference_sprites" "$TS_STAR" "$TS_SECONDS")
    out=$(mktemp)
    "$TS_BUILD/bench/title_scene" "$TS_SECONDS" >"$out" &
    scene_pid=$!
    # The bar magnifies only with the pointer over it: rest it on icon 2 inside the bottom band.
    if window=$(timeout 10 xdotool search --sync --name "^Quilto title scene$" | head -n1); then
        xdotool mousemove --window "$window" 400 870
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
