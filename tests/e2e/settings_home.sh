#!/bin/bash
# settings_home.sh QUILTO XCLOSE
# Without HOME, or with HOME empty, the settings (the five-byte file and the
# config folder's settings.conf) live in the home directory of the user's
# passwd entry. With a passwd entry without a home directory the
# game still plays, writes nothing anywhere and says so once on standard
# error. Runs as a plain user (nobody, when started as root); the passwd
# entries come from nss_wrapper (without its deep binding of libc, which
# AddressSanitizer refuses).
source "$(dirname "$0")/lib.sh"
wrapper=$(compgen -G "/usr/lib/*/libnss_wrapper.so" | head -n1)
[ -n "$wrapper" ] || skip "nss_wrapper is not installed (libnss-wrapper)"

as_plain=()
uid=$(id -u) gid=$(id -g)
if [ "$uid" = 0 ]; then
    if setpriv --reuid=65534 --regid=65534 --clear-groups test -x "$QUILTO" 2>/dev/null; then
        as_plain=(setpriv --reuid=65534 --regid=65534 --clear-groups)
        uid=65534 gid=65534
        chmod 711 "$WORK"
    else
        echo "note: nobody cannot run $QUILTO here: runs as root"
    fi
fi
printf 'player:x:%s:\n' "$gid" >"$WORK/group"

# start_as HOME_SETTING PASSWD_HOME: HOME_SETTING unset or empty.
start_as() {
    printf 'player:x:%s:%s:Player:%s:/bin/sh\n' "$uid" "$gid" "$2" >"$WORK/passwd"
    local home_arg=(-u HOME)
    [ "$1" = empty ] && home_arg=(HOME=)
    : >"$GAME_LOG"
    # The game's own directory: a save gone astray would land here.
    CWD=$(mktemp -d "$WORK/cwd.XXXXXX")
    chown "$uid:$gid" "$CWD"
    (cd "$CWD" && exec setsid env --default-signal=INT,QUIT "${home_arg[@]}" LD_PRELOAD="${LD_PRELOAD:+$LD_PRELOAD:}$wrapper" \
        NSS_WRAPPER_PASSWD="$WORK/passwd" NSS_WRAPPER_GROUP="$WORK/group" NSS_WRAPPER_DISABLE_DEEPBIND=1 \
        "${as_plain[@]}" "$QUILTO" </dev/null >>"$GAME_LOG" 2>&1) &
    GAME_PID=$!
}

for home_setting in unset empty; do
    account=$(mktemp -d "$WORK/account.XXXXXX")
    chown "$uid:$gid" "$account"
    printf '\x00\x01\x00\x06\x02' >"$account/.Quilto.ini"  # the smaller window
    chown "$uid:$gid" "$account/.Quilto.ini"
    start_as "$home_setting" "$account"
    wait_window
    read_window
    [ "$WIN_W" = 756 ] || fail "HOME $home_setting: the stored smaller window was not read (${WIN_W} wide)"
    rm "$account/.Quilto.ini"  # there at the end only if the game wrote it
    # The full-screen choice is kept in the same home's config folder.
    xdotool key F11
    for _ in $(seq 50); do [ -f "$account/.config/quilto/settings.conf" ] && break; sleep 0.1; done
    [ "$(cat "$account/.config/quilto/settings.conf" 2>/dev/null)" = "fullscreen=1" ] ||
        fail "HOME $home_setting: the full-screen choice was not saved in the passwd home's config folder"
    close_for_status_0 "HOME $home_setting: "
    HOME_DIR=$account
    [ -f "$account/.Quilto.ini" ] || fail "HOME $home_setting: no settings written to the passwd home"
    [ "$(settings_bytes)" = "0 1 0 6 2" ] || fail "HOME $home_setting: settings in the passwd home are '$(settings_bytes)'"
    [ -z "$(ls -A "$CWD")" ] || fail "HOME $home_setting: files in the game's directory: $(ls -A "$CWD")"
    echo "HOME $home_setting: settings read from and written to the passwd home $account"
done

root_had=0
[ -e /.Quilto.ini ] && root_had=1
start_as unset ""
wait_window
xdotool mousemove --window "$WID" 60 60
sleep 3
kill -0 "$GAME_PID" 2>/dev/null || fail "without any home the game ended"
press_enter  # a puzzle starts
sleep 1
kill -0 "$GAME_PID" 2>/dev/null || fail "without any home the game ended in the puzzle"
close_for_status_0 "without any home: "
[ -z "$(ls -A "$CWD")" ] || fail "without any home: files in the game's directory: $(ls -A "$CWD")"
[ "$root_had" = 1 ] || [ ! -e /.Quilto.ini ] || fail "without any home: /.Quilto.ini was written"
said=$(grep -c '^Quilto: no home folder, so the settings will not be saved$' "$GAME_LOG")
[ "$said" = 1 ] || fail "without any home: said so $said times on standard error"
echo "no home at all: the game played, wrote nothing and said so once"
