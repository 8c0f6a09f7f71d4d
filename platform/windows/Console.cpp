// A program of the Windows GUI subsystem starts without standard handles when
// run from a console; --help and --version should still answer there.
#include "platform/platform.h"

#include <cstdio>
#include <cstdlib>

#include <io.h>
#include <windows.h>

namespace plat {

namespace {

bool usable(DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    return handle != nullptr && handle != INVALID_HANDLE_VALUE;
}

// The stream's own handle: after freopen the process's standard handles may
// still be the empty ones it started with.
bool console(std::FILE* stream) {
    const intptr_t handle = _get_osfhandle(_fileno(stream));
    DWORD mode = 0;
    return handle != -1 && GetConsoleMode(reinterpret_cast<HANDLE>(handle), &mode) != FALSE;
}

UINT consolePage = 0;  // the console's own output code page, given back at the end

void restoreConsolePage() {
    // What is still buffered must reach the console in UTF-8.
    std::fflush(stdout);
    std::fflush(stderr);
    SetConsoleOutputCP(consolePage);
}

// The game writes UTF-8; a console shows bytes in its output code page (850
// or 437 in the west), which would garble every accent.
void speakUtf8() {
    if (!console(stdout) && !console(stderr)) return;
    const UINT page = GetConsoleOutputCP();
    if (page == 0 || page == CP_UTF8 || !SetConsoleOutputCP(CP_UTF8)) return;
    consolePage = page;
    std::atexit(restoreConsolePage);
}

}  // namespace

void useStartingConsole() {
    const bool out = usable(STD_OUTPUT_HANDLE);
    const bool err = usable(STD_ERROR_HANDLE);
    // A file, a pipe or a console already; else the console started from, if any.
    if ((!out || !err) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        if (!out) std::freopen("CONOUT$", "w", stdout);
        if (!err) std::freopen("CONOUT$", "w", stderr);
    }
    speakUtf8();
}

// Windows ends no program for writing into a closed pipe: the write fails.
void ignoreClosedOutput() {}

}  // namespace plat
