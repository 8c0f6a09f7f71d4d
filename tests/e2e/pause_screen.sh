# Sourced by the end-to-end tests that look for the pause's cover, after
# lib.sh, with WID the game's window at scale 1 (the field 960x960 at its
# corner) and the German pause picture. With PAUSE_SHOTS_DIR set, the
# screenshots are kept there.
shot() {
    xwd -silent -id "$WID" | convert xwd:- "png:$WORK/$1.png" || fail "no screenshot $1"
    if [ -n "${PAUSE_SHOTS_DIR:-}" ]; then mkdir -p "$PAUSE_SHOTS_DIR" && cp "$WORK/$1.png" "$PAUSE_SHOTS_DIR/"; fi
}
# Pixels of screenshot $1 inside box $2 whose chroma (max - min of R, G, B)
# exceeds 40 %: the piece colours and the bar; the marble is nearly grey.
vivid() {
    convert "$WORK/$1.png" -crop "$2" +repage -colorspace HCL -channel G -separate +channel \
        -threshold 40% -format '%[fx:round(mean*w*h)]' info:
}
# Vivid pixels of screenshot $1 in the field outside the pause picture's box
# (its glow is blue).
vivid_outside_picture() {
    convert "$WORK/$1.png" -crop 960x960+0+0 +repage -fill black -draw 'rectangle 160,360 799,599' \
        -colorspace HCL -channel G -separate +channel -threshold 40% -format '%[fx:round(mean*w*h)]' info:
}
# Pixels of the field of screenshot $1 that differ by more than 20 % from
# the field as the pause should show it: the background at double scale with
# the pause picture over it, keyed on black.
convert "$SOURCE_DIR/assets/Images/Background-504x480.jpg" -filter Triangle -resize 200% \
    \( "$SOURCE_DIR/assets/Images/Pause.jpg" -alpha set -fuzz 0 -transparent black \) \
    -geometry +160+360 -compose over -composite -crop 960x960+0+0 +repage "$WORK/expected.png"
unlike_pause() {
    convert "$WORK/$1.png" -crop 960x960+0+0 +repage "$WORK/field.png"
    compare -metric AE -fuzz 20% "$WORK/field.png" "$WORK/expected.png" null: 2>&1 | sed 's/ .*//'
}
expect_paused() {
    local v u
    v=$(vivid_outside_picture "$1")
    u=$(unlike_pause "$1")
    echo "$1: $v vivid pixels around the pause picture, $u pixels unlike the pause screen"
    [ "$v" -lt 50 ] || fail "$1: piece colours in the field while paused ($v pixels)"
    [ "$u" -lt 200 ] || fail "$1: the field is not the pause screen ($u pixels differ)"
}

expect_playing() {
    local u
    u=$(unlike_pause "$1")
    echo "$1: $u pixels unlike the pause screen"
    [ "$u" -gt 5000 ] || fail "$1: still paused"
}
