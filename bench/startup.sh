#!/bin/bash
# bench/startup.sh BUILD_DIR [STARTS] [SCREEN]
# Time from process start to the first visible frame and to the end of
# loading, game against a minimal SDL program, in a private Xvfb.
set -eu
build=${1:?usage: $0 BUILD_DIR [STARTS] [SCREEN]}
starts=${2:-9}
screen=${3:-1920x1080x24}
root=$(cd "$(dirname "$0")/.." && pwd)
home=$(mktemp -d "${TMPDIR:-/tmp}/quilto-bench.XXXXXX")
trap 'rm -rf "$home"' EXIT
HOME=$home "$root/tools/xvfb/with-xvfb.sh" -s "$screen" \
    "$build/bench/startup_runner" "$build/quilto" "$build/bench/sdl_first_frame" "$starts"
