#!/bin/bash
# generator_languages.sh SOURCE_DIR
# The generator's files of every language in po/LINGUAS (and English), made
# afresh from the catalogues into a scratch tree: each passes the fit check
# and equals, byte for byte, the committed file. So the German pictures and
# texts are what the German catalogue gives, and no catalogue was changed
# without its files. Then two broken catalogues must fail the run: a level
# name with a letter the font lacks, and a text left untranslated.
set -u
source_dir=${1:?usage: generator_languages.sh SOURCE_DIR}
work=$(mktemp -d "${TMPDIR:-/tmp}/quilto-generator.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
skip() { echo "SKIPPED: $*"; exit 77; }
for module in PIL numpy scipy cairo fontTools polib; do
    /usr/bin/python3 -c "import $module" 2>/dev/null || skip "python3 module $module missing (tools/setup.sh --test)"
done

codes=$(sed 's/#.*//' "$source_dir/po/LINGUAS" | tr -s ' \t' '\n\n' | sed '/^$/d')
languages=(--language en)
for code in $codes; do languages+=(--language "$code"); done

# What the files of a language are made from and no language changes: the
# icon sheet the manual cuts its pictures from, and the marble of both sets
# that the level names and the pause picture are painted on.
inputs=(assets/Images/NewMenuSymbols.png assets/Images/Background-504x480.jpg assets/2x/Images/Background-504x480.jpg)
with_inputs() {  # DIR: an output tree holding the inputs
    local f
    for f in "${inputs[@]}"; do
        mkdir -p "$1/$(dirname "$f")"
        cp "$source_dir/$f" "$1/$f"
    done
}
out=$work/out
with_inputs "$out"
QUILTO_OUTPUT_ROOT=$out "$source_dir/tools/assets/generate.sh" "${languages[@]}" >"$work/log" 2>&1 ||
    { cat "$work/log"; fail "the generator failed on the shipped catalogues"; }
grep -A100 '^fit check:' "$work/log" | grep -v '^generating'
for f in "${inputs[@]}"; do rm "$out/$f"; done
made=0
while IFS= read -r file; do
    made=$((made + 1))
    cmp -s "$out/$file" "$source_dir/$file" || fail "$file made from the catalogues differs from the committed one"
done < <(cd "$out" && find . -type f | sed 's|^\./||' | sort)
# English and each translation: nine pictures in both sets, a manual and a man page
expected=$(( (1 + $(wc -w <<<"$codes")) * 20 ))
[ "$made" = "$expected" ] || fail "$made files made, expected $expected"
echo "$made files made from the catalogues, each equal to the committed one"

# A broken catalogue: German with a snowman in the first level name.
broken() {  # NAME SED_SCRIPT: a catalogue xx from German, edited, run through the pictures
    local po=$work/po-$1
    mkdir -p "$po"
    with_inputs "$work/out-$1"
    echo "de xx" >"$po/LINGUAS"
    cp "$source_dir/po/de.po" "$po/de.po"
    sed "s/^\"Language: de\\\\n\"/\"Language: xx\\\\n\"/; $2" "$source_dir/po/de.po" >"$po/xx.po"
    QUILTO_PO_DIR=$po QUILTO_OUTPUT_ROOT=$work/out-$1 "$source_dir/tools/assets/generate.sh" --language xx pictures \
        >"$work/$1.log" 2>&1
}
broken glyph 's/^msgstr "Anfänger"$/msgstr "Anfänger ☃"/' && fail "a letter the font lacks passed the fit check"
grep -q 'fit check FAILED: xx NewLevelTitles-xx.jpg: .*no glyph for ☃' "$work/glyph.log" ||
    fail "the fit check did not name the missing letter: $(cat "$work/glyph.log")"
broken untranslated 's/^msgstr "Die Lösung"$/msgstr ""/' && fail "an untranslated text passed"
grep -q "untranslated in po/xx.po: \[picture\] 'The solution'" "$work/untranslated.log" ||
    fail "the run did not name the untranslated text: $(cat "$work/untranslated.log")"

[ "$failures" = 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "generator: every language fits and reproduces its files; broken catalogues fail"
