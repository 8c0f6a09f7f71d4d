#!/bin/bash
# Set up, build (warnings are errors) and run the whole test suite twice: as
# the game ships, and built with AddressSanitizer and UndefinedBehaviorSanitizer
# (in build-sanitize), where a leak, an overflow or undefined behaviour fails
# the test that met it; then the Windows edition, cross-built and tested under
# Wine (tools/windows/test.sh), and the web edition played in headless
# Chromium (tools/web/test.sh). Beside the two suites, two more builds that
# run only the headless tests: CMake's default generator in a Release build,
# as a packager or a newcomer builds (build-make), and clang (build-clang).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh --test build-test
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
tools/setup.sh --test build-sanitize -DQUILTO_BENCH=OFF \
    "-DCMAKE_C_FLAGS=$sanitize" "-DCMAKE_CXX_FLAGS=$sanitize" "-DCMAKE_EXE_LINKER_FLAGS=$sanitize"
cc -shared -fPIC -O2 -Wall -Wextra -Werror -o build-sanitize/keep_gl_drivers.so tools/sanitizers/keep_gl_drivers.c

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
# Beside the two suites below, the long tests that drive no window (the
# Debian package, the generator over every language), at the lowest priority:
# they take only the processors the windows leave, and hold up no window.
nice -n 19 ctest --test-dir build-test --output-on-failure -L background -j "$(nproc)" </dev/null \
    >"$logs/background" 2>&1 &
background=$!
# And, one after the other at the same priority: two more builds that run
# only the headless tests, each with half the cores, then the Windows and
# web editions, which are tested after the suites.
half=$(( ($(nproc) + 1) / 2 ))
headless_only() {  # BUILD_DIR CMAKE_ARGS...: configure, build all, run the headless tests
    local dir=$1; shift
    mkdir -p "$dir"
    { cmake -S . -B "$dir" -DQUILTO_WERROR=ON -DQUILTO_BENCH=OFF "$@" &&
        cmake --build "$dir" -j "$half" &&
        ctest --test-dir "$dir" --output-on-failure -L headless -j "$half" </dev/null; } >"$dir/headless.log" 2>&1 ||
        { echo "== $dir"; cat "$dir/headless.log"; return 1; }
    echo "== $dir: $(grep -E 'tests passed' "$dir/headless.log")"
}
beside() {
    local make clang failed=0
    headless_only build-make -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release &
    make=$!
    CC=clang CXX=clang++ headless_only build-clang -G Ninja &
    clang=$!
    wait "$make" || failed=1
    wait "$clang" || failed=1
    { tools/windows/test.sh --build-only build-test && tools/web/build.sh build-web/site; } \
        >"$logs/editions" 2>&1 || { echo "== the Windows and web editions"; cat "$logs/editions"; failed=1; }
    return "$failed"
}
{ renice -n 19 -p "$BASHPID" >/dev/null && beside; } </dev/null >"$logs/beside" 2>&1 &
beside=$!
# The two suites at once, each in its own log, printed whole when all is done:
# every end-to-end test has its own Xvfb, and each suite still runs its own
# end-to-end tests one at a time, so at most two windows are driven together.
ctest --test-dir build-test --output-on-failure -LE background -j "$(nproc)" </dev/null >"$logs/play" 2>&1 &
play=$!
# The preloaded helper is plain code, so ASan must accept coming after it.
ASAN_OPTIONS=detect_leaks=1:verify_asan_link_order=0 \
LSAN_OPTIONS=suppressions=$PWD/tools/sanitizers/leaks.supp \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
LD_PRELOAD=$PWD/build-sanitize/keep_gl_drivers.so \
    ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)" </dev/null >"$logs/sanitize" 2>&1 &
sanitized=$!
status=0
wait "$play" || status=1
wait "$sanitized" || status=1
wait "$background" || status=1
wait "$beside" || status=1
echo "== build-test"; cat "$logs/play"
echo "== build-sanitize"; cat "$logs/sanitize"
echo "== build-test, in the background"; cat "$logs/background"
cat "$logs/beside"
[ "$status" = 0 ] || exit 1

# Last, the Windows tests (built by now): its window test compares with
# build-test's game, and must not load the machine while the Linux end-to-end
# tests time their windows.
tools/windows/test.sh build-test

# The web edition in a real browser (tools/web/test.sh).
tools/web/test.sh
