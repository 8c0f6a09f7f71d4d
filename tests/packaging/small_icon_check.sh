#!/bin/bash
# small_icon_check.sh ICON.png: the smallest menu icon shows the three pieces
# as three (three separate opaque areas, each a whole tromino of 3 squares'
# worth of pixels alike), centred, with at least a pixel of padding all round.
set -eu
icon=${1:?usage: $0 ICON.png}
size=$(identify -format '%w' "$icon")
components=$(convert "$icon" -alpha extract -threshold 50% -define connected-components:verbose=true \
    -define connected-components:area-threshold=0 -connected-components 4 null: | grep 'gray(255)')
count=$(wc -l <<<"$components")
[ "$count" = 3 ] || { echo "FAIL: $count opaque areas in the ${size} px icon, not 3:"; echo "$components"; exit 1; }
areas=$(awk '{ print $4 }' <<<"$components" | sort -u | wc -l)
[ "$areas" = 1 ] || { echo "FAIL: the three pieces differ in size:"; echo "$components"; exit 1; }
# The bounding box of everything opaque: equal margins left and right, top and bottom.
read -r w h x y < <(convert "$icon" -alpha extract -threshold 50% -format '%@\n' info: | tr 'x+' '  ')
right=$((size - x - w)) bottom=$((size - y - h))
[ "$x" = "$right" ] && [ "$y" = "$bottom" ] || { echo "FAIL: off-centre: margins $x/$right, $y/$bottom"; exit 1; }
[ "$x" -ge 1 ] && [ "$y" -ge 1 ] || { echo "FAIL: no padding (margins $x, $y)"; exit 1; }
echo "${size} px icon: 3 separate pieces, margins $x px all round"
