// A desktop's pacing, display and end (the clock is each system's own: posix/, windows/).
#include "platform/sdl/SdlState.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

namespace plat {

namespace sdl {

const char* renderDriver() { return "opengl"; }

void timingMark(const char* event) {
    // Read once, at the first call, so a later change of the variable has no effect; any value but
    // exactly "1" leaves the marks off.
    static const bool enabled = [] {
        const char* value = std::getenv("QUILTO_TIMING");
        return value != nullptr && std::string_view(value) == "1";
    }();
    if (!enabled) return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Microseconds: 2 s and 3,500,000 ns print as 2003500.
    std::fprintf(stderr, "quilto-timing %s %lld\n", event,
                 static_cast<long long>(now.tv_sec) * 1'000'000 + now.tv_nsec / 1000);
}


void sleepUntilMicros(int64_t dueMicros) {
    using Clock = std::chrono::steady_clock;
    // The due time must count from the steady clock's own epoch; one already past returns at once.
    std::this_thread::sleep_until(Clock::time_point(std::chrono::microseconds(dueMicros)));
}

int32_t screenHeight() {
    auto& b = backend();
    // SDL answers a negative index on failure, which becomes the first display.
    const int display = b.window != nullptr ? std::max(0, SDL_GetWindowDisplayIndex(b.window)) : 0;
    SDL_DisplayMode mode{};
    if (SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.h;
}

// Lets windowRoom() go on to measure; false would make it return an empty room.
bool roomOfDisplay() { return true; }

bool screenHeightChanged(int32_t) { return false; }

bool switchFullScreen(SDL_Window* window, bool on) {
    return SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
}

std::launch pictureDecoding() { return std::launch::async; }

// May be 0 where the count is unknown.
unsigned decodingThreads() { return std::thread::hardware_concurrency(); }

// Destroys the globals, but not the locals of the calling functions.
void leaveProcess() { std::exit(0); }

}  // namespace sdl
}  // namespace plat
