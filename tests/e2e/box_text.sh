#!/bin/bash
# box_text.sh QUILTO XCLOSE LOCALE_SETUP [failing]
# The "manual not opened" box shows its whole text whatever the player's
# locale: it is German and full of umlauts under a German locale, and SDL's
# box converts its text through the locale. LOCALE_SETUP is one of
#   unset    no LANG at all: English
#   latin1   LANG=de_DE, a German locale in ISO-8859-1, built for the test
#   missing  LANG=de_DE.UTF-8 without that locale (the game's locale folder
#            is the test's own, which lacks it), so the C library falls back to C
#   utf8     LANG=de_DE.UTF-8 built for the test
# With "failing", xdg-open is there but fails, and the box says so in words
# of its own. The box is read back with tesseract, which takes the bitmap
# font's g for an s in some words ("anzeist"): the words looked for are
# those it reads reliably.
source "$(dirname "$0")/lib.sh"
setup=${3:?usage: box_text.sh QUILTO XCLOSE unset|latin1|missing|utf8 [failing]}
opener=${4:-missing}
command -v tesseract >/dev/null || skip "tesseract is not installed"
command -v localedef >/dev/null || skip "localedef is not installed"

# Locales of the test's own, so the machine's list of generated ones does
# not matter; C.UTF-8, which the box relies on, comes from the system.
locales=$WORK/locales
mkdir -p "$locales"
ln -s /usr/lib/locale/C.utf8 "$locales/C.utf8"
environment=(LOCPATH="$locales")
case $setup in
    unset) words=(manual could not be opened program show yourself web browser Reference); ocr=eng ;;
    latin1)
        localedef -i de_DE -f ISO-8859-1 "$locales/de_DE" 2>/dev/null || skip "localedef cannot build de_DE"
        [ "$(LOCPATH=$locales LANG=de_DE locale charmap 2>/dev/null)" = ISO-8859-1 ] || skip "no de_DE in ISO-8859-1"
        environment+=(LANG=de_DE) ;;
    missing) environment+=(LANG=de_DE.UTF-8) ;;
    utf8)
        localedef -i de_DE -f UTF-8 "$locales/de_DE.UTF-8" 2>/dev/null || skip "localedef cannot build de_DE.UTF-8"
        environment+=(LANG=de_DE.UTF-8) ;;
    *) fail "unknown locale set-up $setup" ;;
esac
if [ "$setup" != unset ]; then
    words=(Anleitung konnte nicht geöffnet werden fand kein Programm können selbst Webbrowser öffnen
           Quilto-Referenz)
    ocr=deu
fi
if [ "$opener" = failing ]; then
    case $ocr in
        eng) words=(manual could not be shown program opens reported failure yourself web browser Reference) ;;
        deu) words=(Anleitung konnte nicht werden Programm öffnet meldete Fehler können selbst
                    Webbrowser öffnen Quilto-Referenz) ;;
    esac
fi

fresh_home
bin=$WORK/bin  # no xdg-open on this PATH, or one that fails as xdg-open does (exit 3)
mkdir -p "$bin"
if [ "$opener" = failing ]; then
    printf '#!/bin/sh\nexit 3\n' >"$bin/xdg-open"
    chmod +x "$bin/xdg-open"
fi
start_game PATH="$bin" "${environment[@]}"
wait_window
sleep 4.5  # the title's opening animation
# Over the help icon.
slide_to_icon 4
sleep 1.6
xdotool mousedown 1; sleep 0.15; xdotool mouseup 1

box=
for _ in $(seq 50); do
    box=$(xwininfo -root -tree 2>/dev/null | grep -v "$(printf '0x%x' "$WID") " |
          sed -n 's/^ *\(0x[0-9a-f]*\) "Quilto": .*/\1/p' | head -n1)
    [ -n "$box" ] && break
    sleep 0.1
done
[ -n "$box" ] || fail "no box after the help click"
sleep 0.5
xwd -silent -id "$box" | convert xwd:- "$WORK/box.png"
# The box's bitmap font is small: tesseract reads it best enlarged, dark on light.
convert "$WORK/box.png" -colorspace Gray -filter point -resize 400% -negate -normalize -negate "$WORK/box-big.png"
tesseract "$WORK/box-big.png" "$WORK/box" -l "$ocr" --psm 6 >/dev/null 2>&1 || fail "tesseract failed"
text=$(tr '\n' ' ' <"$WORK/box.txt")
echo "box text ($setup): $text"
missing=()
for word in "${words[@]}"; do
    grep -qiF -- "$word" <<<"$text" || missing+=("$word")
done
[ ${#missing[@]} = 0 ] || fail "the box lacks: ${missing[*]}"
xdotool key --window "$box" Return 2>/dev/null || true
close_window
wait_exit 10
echo "the box's text ($opener opener) is whole under the $setup locale"
