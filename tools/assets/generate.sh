#!/bin/sh
# Regenerates every built-in picture, sound and the manual under assets/, and docs/assets.png.
# Needs the Debian packages listed in tools/assets/README.md; uses Debian's /usr/bin/python3.
set -e
here=$(cd "$(dirname "$0")" && pwd)
export PYTHONHASHSEED=0 SOURCE_DATE_EPOCH=0 LC_ALL=C.UTF-8 TZ=UTC
export QUILTO_ASSET_TMP="${QUILTO_ASSET_TMP:-$(mktemp -d)}"
trap 'rm -rf "$QUILTO_ASSET_TMP"' EXIT
/usr/bin/python3 "$here/generate.py" "$@"
