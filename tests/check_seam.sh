#!/bin/bash
# Fails when a file outside the SDL backend includes an SDL header.
root=${1:?usage: check_seam.sh SOURCE_DIR}
cd "$root" || exit 2
offenders=$(grep -rlE '^\s*#\s*include\s*[<"]SDL' \
    --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.c' \
    app puzzle input effects platform bench tests tools 2>/dev/null \
    | grep -v '^platform/sdl/' || true)
if [ -n "$offenders" ]; then
    echo "SDL included outside platform/sdl/:"; echo "$offenders"; exit 1
fi
echo "seam clean"
