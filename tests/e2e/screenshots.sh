#!/bin/bash
# The pictures of the game that the metainfo shows, taken from the real window
# at scale 1 (1008 x 960 on a 1920 x 1080 screen), in English and every
# language of po/LINGUAS: the title screen with its icon bar, and a five-piece
# puzzle half solved by dragging and turning pieces as a player does
# (half_solve.py). Arguments after the executables: the folder to write
# title-<code>.png and puzzle-<code>.png into. `cmake --build BUILD --target
# screenshots` writes them into docs/screenshots/; the test writes them into a
# temporary folder.
source "$(dirname "$0")/lib.sh"
out=${3:?usage: screenshots.sh QUILTO XCLOSE OUT_DIR}
mkdir -p "$out"

shot() {
    "$SOURCE_DIR/tools/xvfb/shot.sh" Quilto "$WORK/$1.png" >/dev/null || fail "no screenshot $1"
    local size
    size=$(identify -format '%wx%h' "$WORK/$1.png")
    [ "$size" = 1008x960 ] || fail "$1 is $size, not 1008x960"
}

languages=$(sed 's/#.*//' "$SOURCE_DIR/po/LINGUAS")
for lang in en $languages; do
    # The game takes its language from the locale's name alone.
    locale=$lang.UTF-8
    [ "$lang" = en ] && locale=en_GB.UTF-8
    # music and sounds off, the largest window, level 5 (five pieces)
    fresh_home 0 0 1 5 0
    start_game LANG="$locale" SDL_AUDIODRIVER=dummy
    wait_window
    xdotool windowfocus --sync "$WID" 2>/dev/null || xdotool windowfocus "$WID"
    # The icon bar slid up under the mouse, the help icon magnified with its caption.
    slide_to_icon 4
    sleep 2
    shot "title-$lang"
    xdotool mousemove --window "$WID" 60 60
    key Return
    sleep 0.7
    python3 "$(dirname "$0")/half_solve.py" "$WID" "$WORK" || fail "could not half solve the puzzle ($lang)"
    shot "puzzle-$lang"
    close_window
    wait_exit 10
    # Without the time of day and such in the PNG, so that an unchanged
    # picture is also an unchanged file.
    for name in title puzzle; do
        convert "$WORK/$name-$lang.png" -strip -define png:exclude-chunks=date,time "$out/$name-$lang.png" ||
            fail "could not write $out/$name-$lang.png"
    done
    echo "ok    $out/title-$lang.png, $out/puzzle-$lang.png"
done
