#!/bin/bash
# Fails when code reaches past the platform seam: an SDL header outside the
# SDL backend, or an operating system's header or macro in the game or its
# tests. The OS may show only in platform/, in the tests' support folder and
# in the tests of one system's own layer (tests/platform/<os>/, which CMake
# builds on that system alone). bench/ and tools/ are host programs for
# POSIX and stay out of the OS rule.
root=${1:?usage: check_seam.sh SOURCE_DIR}
cd "$root" || exit 2
sources=(--include='*.h' --include='*.hpp' --include='*.cpp' --include='*.c')
status=0

sdl=$(grep -rlE '^\s*#\s*include\s*[<"]SDL' "${sources[@]}" \
          app puzzle input effects platform bench tests tools 2>/dev/null |
      grep -v '^platform/sdl/' || true)
if [ -n "$sdl" ]; then
    echo "SDL included outside platform/sdl/:"; echo "$sdl"; status=1
fi

headers='windows\.h|winsock2?\.h|shlobj\.h|io\.h|direct\.h|unistd\.h|fcntl\.h|pwd\.h|dirent\.h|dlfcn\.h|spawn\.h|malloc\.h|sys/'
macros='_WIN32|_WIN64|__MINGW32__|_MSC_VER|__linux__|__unix__|__APPLE__|__GLIBC__'
os=$(grep -rnE "^\s*#\s*include\s*[<\"]($headers)|\b($macros)\b" "${sources[@]}" \
         app puzzle input effects tests 2>/dev/null |
     grep -vE '^tests/(support|platform/(posix|windows))/' || true)
if [ -n "$os" ]; then
    echo "the operating system used outside platform/ and tests/support/:"; echo "$os"; status=1
fi

[ "$status" = 0 ] && echo "seam clean"
exit "$status"
