#!/bin/sh
# Regenerates every built-in picture, sound and the manuals under assets/, the manual pages under
# packaging/man/ and docs/assets.png; with --language CODE only that language's files.
# Needs the Debian packages listed in tools/assets/README.md; uses Debian's /usr/bin/python3.
set -e
here=$(cd "$(dirname "$0")" && pwd)
for tool in /usr/bin/python3 optipng zopflipng oggenc flite fluidsynth msgfmt; do
  command -v "$tool" >/dev/null 2>&1 || { echo "generate.sh: $tool is missing (see tools/assets/README.md)" >&2; exit 1; }
done
for f in /usr/share/sounds/sf2/FluidR3_GM.sf2 /usr/share/fonts/opentype/lobster/lobster.otf \
         /usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf; do
  [ -f "$f" ] || { echo "generate.sh: $f is missing (see tools/assets/README.md)" >&2; exit 1; }
done
/usr/bin/python3 -c 'import fontTools' 2>/dev/null ||
  { echo "generate.sh: python3-fonttools is missing (see tools/assets/README.md)" >&2; exit 1; }
export PYTHONHASHSEED=0 SOURCE_DATE_EPOCH=0 LC_ALL=C.UTF-8 TZ=UTC
export QUILTO_ASSET_TMP="${QUILTO_ASSET_TMP:-$(mktemp -d)}"
trap 'rm -rf "$QUILTO_ASSET_TMP"' EXIT
/usr/bin/python3 "$here/generate.py" "$@"
