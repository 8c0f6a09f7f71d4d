#!/bin/bash
# The real program's options, with no display at all: --help and --version
# answer and exit 0, anything else (a wrong puzzle code too) is refused with
# status 2; the locale picks the language. A window attempt would fail here
# with status 1 instead.
source "$(dirname "$0")/lib.sh"
fresh_home
VERSION=${3:?usage: command_line.sh QUILTO XCLOSE VERSION}

# LANG # arguments # status # first line of stdout # first line of stderr
cases=(
    "de_DE.UTF-8#--help#0#Aufruf: quilto [--help | --version | --puzzle CODE]#"
    "en_US.UTF-8#--help#0#Usage: quilto [--help | --version | --puzzle CODE]#"
    "#--help#0#Usage: quilto [--help | --version | --puzzle CODE]#"
    "de_AT#--help#0#Aufruf: quilto [--help | --version | --puzzle CODE]#"
    "C.UTF-8#--version#0#quilto $VERSION#"
    "en_US.UTF-8#--bogus#2##quilto: unknown option '--bogus'"
    "de_DE.UTF-8#--bogus#2##quilto: unbekannte Option „--bogus“"
    "en_US.UTF-8#--help x#2##quilto: unknown option 'x'"
    "de_DE.UTF-8#--puzzle 4-0000-0010#2##quilto: Dieser Rätselcode geht nicht auf: Ein Zeichen ist vertippt."
    "en_US.UTF-8#--puzzle=0-0000-001K#2##quilto: A puzzle code begins with its level, 1 to 9."
)
for c in "${cases[@]}"; do
    IFS='#' read -r lang args want_rc want_out want_err <<<"$c"
    # shellcheck disable=SC2086  # the arguments are split on purpose
    env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$lang" \
        HOME="$HOME_DIR" timeout 10 "$QUILTO" $args >"$WORK/out" 2>"$WORK/err"
    rc=$?
    got_out=$(head -n1 "$WORK/out")
    got_err=$(head -n1 "$WORK/err")
    [ "$rc" = "$want_rc" ] || fail "LANG=$lang quilto $args: status $rc, expected $want_rc ($(cat "$WORK/err"))"
    [ "$got_out" = "$want_out" ] || fail "LANG=$lang quilto $args: stdout starts '$got_out', expected '$want_out'"
    [ "$got_err" = "$want_err" ] || fail "LANG=$lang quilto $args: stderr starts '$got_err', expected '$want_err'"
    if [ "$want_rc" = 2 ]; then
        # A wrong puzzle code is one line, the reason; an unknown option is followed by the usage.
        lines=2
        case $args in --puzzle*) lines=1 ;; esac
        [ "$(wc -l <"$WORK/err")" = "$lines" ] || fail "quilto $args: stderr is not the line(s) expected"
    fi
    echo "LANG=${lang:-unset} quilto $args -> $rc"
done
[ ! -e "$HOME_DIR/.Quilto.ini" ] || fail "an option wrote the settings file"
