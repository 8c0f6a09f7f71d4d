// A hang-up and a display that goes away. The hang-up (the terminal or the
// session ended) becomes the quit request, as SDL makes of SIGTERM. Xlib
// reports a lost display connection to one handler for the whole process and
// ends the process when it returns; left to its default, that is exit(1),
// which skips the game's end hooks and, in the child that shows a box, runs
// the game's static destructors in a copy of the process whose threads are gone.
#include "platform/sdl/SdlModalBox.h"
#include "platform/sdl/SdlState.h"

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>

#include <X11/Xlib.h>

namespace plat::sdl {

namespace {

std::atomic<bool> hungUp{false};
static_assert(std::atomic<bool>::is_always_lock_free);

void noteHangUp(int) { hungUp.store(true); }

int lostDisplay(Display*) {
    if (inBoxChild()) _exit(1);  // the game notices for itself, at its next call
    std::fputs("Quilto: the connection to the display was lost\n", stderr);
    endProgramWithoutDisplay(1);
}

}  // namespace

void watchDisplay() {
    XSetIOErrorHandler(lostDisplay);
    struct sigaction action {};
    sigaction(SIGHUP, nullptr, &action);
    if (action.sa_handler == SIG_IGN) return;  // started under nohup: stays ignored
    action = {};
    action.sa_handler = noteHangUp;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGHUP, &action, nullptr);
}

bool takeHangUp() { return hungUp.exchange(false); }

}  // namespace plat::sdl
