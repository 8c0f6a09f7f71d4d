#!/bin/sh
# The message catalogues under po/: every text a player reads, in English in
# the sources and translated in po/<code>.po for each code in po/LINGUAS.
#
#   tools/catalogues.sh update   extract the texts into po/quilto.pot and merge
#                                it into every po/<code>.po (new texts come out
#                                untranslated, changed ones fuzzy)
#   tools/catalogues.sh check    fail unless po/quilto.pot is what the sources
#                                give now; print every catalogue's statistics
#                                (msgfmt --check) and check the markup the
#                                manual and man page texts carry
#   tools/catalogues.sh new CODE start po/CODE.po from the template and add
#                                CODE to po/LINGUAS
#
# Texts are marked in C++ with language.translated("context", "text"), in the
# asset generator (tools/assets/*.py) with msg("context", "text") or
# msg_plural(...); the desktop entry and metainfo templates under packaging/
# are read by xgettext's own rules for them.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
po=$root/po
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

extract() {
    cd "$root"
    common="--from-code=UTF-8 --add-comments=Translators: --add-location=file --sort-by-file"
    # shellcheck disable=SC2086
    xgettext $common -L C++ -k -ktranslated:1c,2 -o "$work/cpp.pot" app/*.cpp
    # shellcheck disable=SC2086
    xgettext $common -L Python -k -kmsg:1c,2 -kmsg_plural:1c,2,3 -o "$work/py.pot" tools/assets/*.py
    # shellcheck disable=SC2086
    xgettext $common -L Desktop -k -kGenericName -kComment -kKeywords -o "$work/desktop.pot" \
        packaging/de.quilto.Quilto.desktop.in
    # shellcheck disable=SC2086
    xgettext $common -o "$work/metainfo.pot" packaging/de.quilto.Quilto.metainfo.xml.in
    msgcat --use-first -o "$work/all.pot" "$work/cpp.pot" "$work/py.pot" "$work/desktop.pot" "$work/metainfo.pot"
    # msgcat drops xgettext's header: give the template one of its own.
    {
        printf '%s\n' '# The texts of Quilto, for translation.' \
            '# This file is distributed under the same licence as Quilto (CC BY 4.0 for the texts).' \
            'msgid ""' 'msgstr ""' \
            '"Project-Id-Version: Quilto\n"' \
            '"Report-Msgid-Bugs-To: team@quilto.de\n"' \
            '"Language: \n"' \
            '"MIME-Version: 1.0\n"' \
            '"Content-Type: text/plain; charset=UTF-8\n"' \
            '"Content-Transfer-Encoding: 8bit\n"' \
            '"Plural-Forms: nplurals=INTEGER; plural=EXPRESSION;\n"' ''
        msgcat --no-wrap "$work/all.pot" | sed '1,/^$/d'
    } > "$work/quilto.pot"
    msgcat -o "$work/quilto.pot" "$work/quilto.pot"
}

codes() { sed 's/#.*//' "$po/LINGUAS" | tr -s ' \t' '\n\n' | sed '/^$/d'; }

case "${1:-}" in
update)
    extract
    cp "$work/quilto.pot" "$po/quilto.pot"
    for code in $(codes); do
        msgmerge --quiet --update --backup=none --previous "$po/$code.po" "$po/quilto.pot"
    done
    echo "po/quilto.pot: $(grep -c '^msgid ' "$po/quilto.pot") texts (the header included)"
    ;;
check)
    extract
    if ! cmp -s "$work/quilto.pot" "$po/quilto.pot"; then
        diff -u "$po/quilto.pot" "$work/quilto.pot" | head -40 >&2
        echo "po/quilto.pot is out of date with the sources: run tools/catalogues.sh update" >&2
        exit 1
    fi
    status=0
    files=""
    for code in $(codes); do
        stats=$(msgfmt --check --statistics -o /dev/null "$po/$code.po" 2>&1) || status=1
        echo "$code: $stats"
        case $stats in *fuzzy* | *untranslated*) status=1 ;; esac
        # every text of the template there and translated
        msgcmp "$po/$code.po" "$po/quilto.pot" || status=1
        files="$files $po/$code.po"
    done
    # shellcheck disable=SC2086
    [ -z "$files" ] || /usr/bin/python3 "$root/tools/assets/check_catalogues.py" $files || status=1
    exit $status
    ;;
new)
    code=${2:?which language code, e.g. fr or pt_BR}
    [ -e "$po/$code.po" ] && { echo "po/$code.po exists already" >&2; exit 1; }
    msginit --no-translator --locale="$code.UTF-8" -i "$po/quilto.pot" -o "$po/$code.po"
    # msgfmt --check wants the date; the translator's own header lines follow.
    stamp=$(date -u '+%Y-%m-%d %H:%M+0000')
    sed -i "/^\"Language-Team: /a \"PO-Revision-Date: $stamp\\\\n\"" "$po/$code.po"
    codes | grep -qx "$code" || echo "$code" >> "$po/LINGUAS"
    ;;
*)
    sed -n '2,20s/^# \{0,1\}//p' "$0" >&2
    exit 2
    ;;
esac
