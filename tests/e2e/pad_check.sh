#!/bin/bash
# A virtual game controller on the real SDL backend (platform/sdl/pad_check, $3).
# Controller events come only to a focused window unless SDL is told to take
# them in the background: Xvfb has no window manager to give focus.
source "$(dirname "$0")/lib.sh"
PAD=${3:?usage: $0 QUILTO XCLOSE PAD_CHECK}
HOME=$WORK SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS=1 SDL_AUDIODRIVER=dummy timeout 30 "$PAD" </dev/null || fail "controller checks failed"
