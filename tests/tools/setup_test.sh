#!/bin/bash
# tools/setup.sh on a pretend machine: id, sudo, dpkg-query, apt-get and cmake
# are stand-ins on a PATH holding nothing else, so every way of (not) being
# able to install can be tried without touching the real system.
set -u
source_dir=${1:?usage: setup_test.sh SOURCE_DIR}
work=$(mktemp -d "${TMPDIR:-/tmp}/quilto-setup.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The pretend machine's programs. $work/state holds the installed packages,
# the uid, how sudo behaves and a log of what was run.
tools=$work/tools
mkdir -p "$tools"
for t in bash grep dirname nproc cat true; do ln -s "$(type -P "$t")" "$tools/$t"; done
stub() { printf '#!/bin/bash\n%s\n' "$2" >"$tools/$1"; chmod +x "$tools/$1"; }
stub id 'cat "$STATE/uid"'
stub dpkg-query 'grep -qx "${@: -1}" "$STATE/installed" && echo "install ok installed"'
stub apt-get 'echo "apt-get $*" >>"$STATE/log"
[ "$1" = install ] || exit 0
skip=0
for p in "$@"; do
    [ "$skip" = 1 ] && { skip=0; continue; }
    case $p in -o) skip=1; continue ;; -*|install) continue ;; esac
    grep -qx "$p" "$STATE/refuse" 2>/dev/null && { echo "E: Unable to locate package $p" >&2; continue; }
    echo "Selecting previously unselected package $p."; echo "Unpacking $p (1.0) ..."
    echo "Setting up $p (1.0) ..."; echo "$p" >>"$STATE/installed"
done'
stub cmake 'echo "cmake $*" >>"$STATE/log"'
sudo_stub='case $(cat "$STATE/sudo") in
    nopasswd) [ "$1" = -n ] && shift; [ "$1" = -v ] && exit 0; echo "sudo $*" >>"$STATE/log"; exec "$@" ;;
    *) [ "$1" = -v ] && exit 1; [ "$1" = -n ] && exit 1; exit 1 ;;
esac'

all_build_packages="g++ cmake ninja-build pkg-config libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev xfonts-base gettext appstream"

# run NAME UID SUDO(none|nopasswd|password) INSTALLED_PACKAGES [REFUSED_PACKAGES]
run() {
    state=$work/$1
    mkdir -p "$state"
    echo "$2" >"$state/uid"
    echo "$3" >"$state/sudo"
    tr ' ' '\n' <<<"$4" >"$state/installed"
    tr ' ' '\n' <<<"${5:-}" >"$state/refuse"
    : >"$state/log"
    rm -f "$tools/sudo"
    [ "$3" != none ] && stub sudo "$sudo_stub"
    env -i PATH="$tools" STATE="$state" "$source_dir/tools/setup.sh" "$work/build" \
        >"$state/out" 2>"$state/err" </dev/null
    rc=$?
    out=$(cat "$state/out")
    err=$(cat "$state/err")
    log=$(cat "$state/log")
}

run root_installs 0 none "g++ cmake ninja-build pkg-config"
[ "$rc" = 0 ] || fail "root: status $rc ($err)"
[ "$(head -n1 <<<"$out")" = "setup: installing libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev xfonts-base gettext appstream" ] ||
    fail "root: first line '$(head -n1 <<<"$out")'"
[ "$(grep -c . <<<"$out")" = 7 ] || fail "root: not one line per package: $out"
grep -q '^apt-get install .*libsdl2-mixer-dev' <<<"$log" || fail "root: apt-get install not run: $log"
grep -q '^sudo' <<<"$log" && fail "root: went through sudo"
grep -q '^cmake --build' <<<"$log" || fail "root: no build after installing"

run nothing_missing 1000 none "$all_build_packages"
[ "$rc" = 0 ] && [ -z "$err" ] || fail "nothing missing: status $rc ($err)"
grep -q installing <<<"$out" && fail "nothing missing: says installing: $out"
grep -q apt-get <<<"$log" && fail "nothing missing: ran apt-get"

run no_sudo 1000 none "g++ cmake"
[ "$rc" = 1 ] || fail "no sudo: status $rc"
want="setup: missing packages; run: su -c 'apt-get install ninja-build pkg-config libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev xfonts-base gettext appstream'"
[ "$err" = "$want" ] || fail "no sudo: stderr '$err'"
[ -z "$out" ] || fail "no sudo: stdout '$out'"
[ -z "$log" ] || fail "no sudo: ran $log"

run sudo_needs_password_no_terminal 1000 password "$all_build_packages" 
# everything there: sudo is never asked
[ "$rc" = 0 ] || fail "all there, sudo with password: status $rc"
run sudo_needs_password_no_terminal 1000 password "g++ cmake ninja-build pkg-config libsdl2-dev"
[ "$rc" = 1 ] || fail "sudo without terminal: status $rc"
[ "$err" = "setup: missing packages; run: sudo apt-get install libsdl2-image-dev libsdl2-mixer-dev xfonts-base gettext appstream" ] ||
    fail "sudo without terminal: stderr '$err'"
grep -q installing <<<"$out" && fail "sudo without terminal: says installing"

# At a terminal sudo may ask; when it refuses, only su is left.
if command -v script >/dev/null; then
    run sudo_refused 1000 password "$all_build_packages"
    state=$work/sudo_refused
    tr ' ' '\n' <<<"g++ cmake ninja-build pkg-config libsdl2-dev libsdl2-image-dev" >"$state/installed"
    script -qec "env -i PATH='$tools' STATE='$state' '$source_dir/tools/setup.sh' '$work/build' 2>&1" /dev/null \
        >"$state/out" </dev/null
    rc=$?
    out=$(tr -d '\r' <"$state/out")
    [ "$rc" = 1 ] || fail "sudo refused: status $rc"
    [ "$out" = "setup: sudo refused; run: su -c 'apt-get install libsdl2-mixer-dev xfonts-base gettext appstream'" ] ||
        fail "sudo refused: output '$out'"
fi

run sudo_without_password 1000 nopasswd "g++ cmake ninja-build pkg-config libsdl2-dev libsdl2-image-dev"
[ "$rc" = 0 ] || fail "sudo without password: status $rc ($err)"
grep -q '^sudo apt-get install .*libsdl2-mixer-dev' <<<"$log" || fail "sudo without password: no sudo apt-get: $log"
[ "$(grep -c '^Setting up' <<<"$out")" = 4 ] || fail "sudo without password: output $out"

run package_not_found 0 none "g++ cmake ninja-build pkg-config libsdl2-dev libsdl2-image-dev" libsdl2-mixer-dev
[ "$rc" = 1 ] || fail "package not found: status $rc"
grep -q 'E: Unable to locate package libsdl2-mixer-dev' <<<"$err" || fail "package not found: apt's error hidden: $err"
grep -q 'setup: libsdl2-mixer-dev could not be installed' <<<"$err" || fail "package not found: no setup line: $err"
grep -q '^cmake' <<<"$log" && fail "package not found: built anyway"

run test_tools 0 none "$all_build_packages"
env -i PATH="$tools" STATE="$work/test_tools" "$source_dir/tools/setup.sh" --test "$work/build" \
    >"$work/test_tools/out" 2>&1 </dev/null
for p in desktop-file-utils man-db tesseract-ocr tesseract-ocr-deu python3-polib; do
    grep -q "installing .*$p" "$work/test_tools/out" || fail "--test does not install $p"
done

[ "$failures" = 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "setup.sh: all cases passed"
