// A page's clock, pacing, viewport and end. The game's loops run as they
// are (built with asyncify): each present hands the browser its turn.
#include "platform/sdl/SdlState.h"

#include <emscripten.h>

#include <algorithm>
#include <chrono>

namespace plat {

// A page cannot tell a sleeping machine from a hidden tab; SDL's ticks serve.
int32_t clockMs() { return static_cast<int32_t>(static_cast<uint32_t>(SDL_GetTicks64())); }

namespace sdl {

namespace {

// In device pixels, so that a dense screen gets the frame (and the pictures)
// of a display that many pixels high. A page narrower than the frame (a
// phone held upright) counts as only as high as its width allows: the frame
// is 21 cells wide and 20 high.
EM_JS(int, pageHeight, (int fullScreen), {
    const css = fullScreen ? screen.height : Math.min(window.innerHeight, window.innerWidth * 20 / 21);
    return Math.floor(css * (window.devicePixelRatio || 1));
});

EM_JS(void, markTime, (const char* event), { performance.mark("quilto-" + UTF8ToString(event)); });

// False where the browser has no full screen for pages.
EM_JS(bool, askFullScreen, (bool on), { return QuiltoPage.fullScreen(on); });

EM_JS(void, startPageAgain, (), { QuiltoPage.startAgain(); });

// False while the browser is still entering or leaving the full screen the
// game asked for: the viewport is then neither the window's nor the screen's.
EM_JS(bool, fullScreenSettled, (bool on), { return QuiltoPage.fullScreenSettled(on); });

EM_JS(void, screenSize, (int32_t* width, int32_t* height), {
    const ratio = window.devicePixelRatio || 1;
    HEAP32[width >> 2] = Math.floor(screen.width * ratio);
    HEAP32[height >> 2] = Math.floor(screen.height * ratio);
});

}  // namespace

const char* renderDriver() { return "opengles2"; }

// Always: a mark in the page's performance timeline costs nothing, and the
// browser test reads the bytes fetched before the first frame by it.
void timingMark(const char* event) { markTime(event); }

void sleepUntilMicros(int64_t dueMicros) {
    const int64_t now = std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::steady_clock::now().time_since_epoch())
                            .count();
    // Always yields, even when the tick is already due.
    emscripten_sleep(static_cast<unsigned>(std::max<int64_t>(0, (dueMicros - now) / 1000)));
}

int32_t screenHeight() { return pageHeight(backend().fullScreen ? 1 : 0); }

bool roomOfDisplay() { return false; }

bool screenHeightChanged(int32_t given) {
    auto& b = backend();
    if (!fullScreenSettled(b.fullScreen) || screenHeight() == given) return false;
    // In full screen a new density also changes the screen's device pixels,
    // which the canvas covers.
    if (b.fullScreen) {
        int32_t width = 0, height = 0;
        screenSize(&width, &height);
        SDL_SetWindowSize(b.window, width, height);
    }
    return true;
}

bool switchFullScreen(SDL_Window* window, bool on) {
    if (!askFullScreen(on)) {
        SDL_SetError("the browser offers no full screen");
        return false;
    }
    // The frame is centred on the black of a canvas as large as the screen;
    // back in the window the game sizes the canvas to the frame again.
    if (on) {
        int32_t width = 0, height = 0;
        screenSize(&width, &height);
        SDL_SetWindowSize(window, width, height);
    }
    return true;
}

std::launch pictureDecoding() { return std::launch::deferred; }

unsigned decodingThreads() { return 1; }

// The settings are in the browser's storage by now; quitting shows the title
// again instead of a dead page.
void leaveProcess() {
    startPageAgain();
    for (;;) emscripten_sleep(1000);
}

}  // namespace sdl
}  // namespace plat
