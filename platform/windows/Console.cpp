// A program of the Windows GUI subsystem starts without standard handles when
// run from a console; --help and --version should still answer there.
#include "platform/platform.h"

#include <cstdio>

#include <windows.h>

namespace plat {

namespace {

bool usable(DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

}  // namespace

void useStartingConsole() {
    const bool out = usable(STD_OUTPUT_HANDLE);
    const bool err = usable(STD_ERROR_HANDLE);
    if (out && err) return;  // a file, a pipe or a console already
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
    if (!out) std::freopen("CONOUT$", "w", stdout);
    if (!err) std::freopen("CONOUT$", "w", stderr);
}

// Windows ends no program for writing into a closed pipe: the write fails.
void ignoreClosedOutput() {}

}  // namespace plat
