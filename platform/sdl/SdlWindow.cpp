// The one window, its renderer and the paced present.
#include "platform/sdl/SdlState.h"
#include "platform/sdl/SoftwareScreen.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

namespace plat {

namespace sdl {

Backend& backend() {
    static Backend state;
    return state;
}

bool ensureVideo() {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return true;
    // Batching on; naming a driver turns batching off unless it is asked for.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, renderDriver());
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The click that brings the focus back also counts: the pause says "click".
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        backend().error = SDL_GetError();
        return false;
    }
    // With no display SDL falls back to drivers that show nothing; a game
    // nobody can see must not run on, unless such a driver was asked for.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if ((driver == "offscreen" || driver == "dummy") && std::getenv("SDL_VIDEODRIVER") == nullptr) {
        backend().error = "no display to open a window on";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    watchDisplay();
    return true;
}

void noteWindowEvent(uint8_t event) {
    backend().roomStale = true;
    switch (event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            backend().redrawsOwed = std::max(backend().redrawsOwed, 2);
            // A new size puts SDL's viewport back on the whole window.
            if (backend().drawEveryFrame && (event == SDL_WINDOWEVENT_RESIZED || event == SDL_WINDOWEVENT_SIZE_CHANGED))
                prepareFrameArea();
            break;
        default: break;
    }
}

void prepareFrameArea() {
    auto& b = backend();
    if (b.renderer == nullptr) return;
    SDL_RenderSetViewport(b.renderer, nullptr);
    if (!b.fullScreen) return;
    // The black around the frame; a clear ignores the viewport.
    SDL_SetRenderDrawColor(b.renderer, 0, 0, 0, 255);
    SDL_RenderClear(b.renderer);
    const SDL_Rect area = frameArea();
    SDL_RenderSetViewport(b.renderer, &area);
}

SDL_Rect frameArea() {
    auto& b = backend();
    int w = 0, h = 0;
    if (b.window != nullptr) SDL_GetWindowSize(b.window, &w, &h);
    if (!b.fullScreen) return {0, 0, w, h};
    return {(w - b.frameWidth) / 2, (h - b.frameHeight) / 2, b.frameWidth, b.frameHeight};
}

}  // namespace sdl

using sdl::backend;

namespace {

// Asked by index: the render-driver hint names OpenGL, which would win otherwise.
SDL_Renderer* softwareRenderer(SDL_Window* window) {
    for (int index = 0; index < SDL_GetNumRenderDrivers(); ++index) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(index, &info) == 0 && std::string_view(info.name) == "software")
            return SDL_CreateRenderer(window, index, SDL_RENDERER_SOFTWARE);
    }
    return nullptr;
}

}  // namespace

void nameWindow(std::string_view title) {
    auto& b = backend();
    b.title = std::string(title);
    if (b.window != nullptr) SDL_SetWindowTitle(b.window, b.title.c_str());
}

bool openWindow(int32_t width, int32_t height) {
    auto& b = backend();
    b.frameWidth = width;
    b.frameHeight = height;
    if (b.window != nullptr && b.fullScreen) {
        b.redrawsOwed = std::max(b.redrawsOwed, 3);
        return true;
    }
    if (b.window != nullptr) {
        // Resizing keeps the renderer, so every texture stays drawable. The
        // corner would stay put and a window placed low or right would grow
        // past the screen's edge: centred in the free room again.
        SDL_SetWindowSize(b.window, width, height);
        sdl::placeWindow();
        sdl::processEvents();
        sdl::prepareFrameArea();
        b.redrawsOwed = std::max(b.redrawsOwed, 3);
        return true;
    }
    if (!sdl::ensureVideo()) return false;
    // Hidden until the first present: creating the renderer may replace a
    // mapped window, which would flash blank.
    b.window = SDL_CreateWindow(b.title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                width, height, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    // Without GLX (an 8-bit screen, a server without the extension) there is
    // no OpenGL window: SDL's software renderer draws the same, only slower.
    const bool withOpenGl = b.window != nullptr;
    if (!withOpenGl) {
        b.error = SDL_GetError();
        b.window = SDL_CreateWindow(b.title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                    width, height, SDL_WINDOW_HIDDEN);
    }
    if (b.window == nullptr) return false;
    sdl::applyWindowIcon();
    sdl::placeWindow();
    // The OpenGL renderer would make the window anew for OpenGL, which failed.
    b.renderer = withOpenGl ? SDL_CreateRenderer(b.window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (b.renderer == nullptr) {
        if (withOpenGl) b.error = SDL_GetError();
        b.renderer = softwareRenderer(b.window);
    }
    if (b.renderer == nullptr) b.renderer = sdl::softwareScreenRenderer(b.window);
    if (b.renderer == nullptr) {
        b.error = SDL_GetError();
        SDL_DestroyWindow(b.window);
        b.window = nullptr;
        return false;
    }
    SDL_SetRenderDrawColor(b.renderer, 0, 0, 0, 255);
    SDL_RenderClear(b.renderer);
    SDL_StartTextInput();
    // The first swaps of a new window may be lost before it is mapped.
    b.redrawsOwed = 3;
    const char* everyFrame = std::getenv("QUILTO_DRAW_EVERY_FRAME");
    b.drawEveryFrame = everyFrame != nullptr && std::string_view(everyFrame) == "1";
    return true;
}

bool useFullScreen(bool on) {
    auto& b = backend();
    if (b.window == nullptr) return false;
    if (on == b.fullScreen) return true;
    if (!sdl::switchFullScreen(b.window, on)) {
        b.error = SDL_GetError();
        return false;
    }
    b.fullScreen = on;
    sdl::processEvents();
    sdl::prepareFrameArea();
    b.redrawsOwed = std::max(b.redrawsOwed, 3);
    return true;
}

std::string windowError() { return backend().error; }

void clearFrame() {
    auto& b = backend();
    if (b.renderer == nullptr) return;
    if (!b.drawEveryFrame) {
        b.frame.clear({0, 0, 0, 255});
        return;
    }
    SDL_SetRenderDrawColor(b.renderer, 0, 0, 0, 255);
    SDL_RenderClear(b.renderer);
}

void presentFrame() {
    auto& b = backend();
    if (b.presents == 1) sdl::timingMark("loaded");
    using Clock = std::chrono::steady_clock;
    const auto since = [](Clock::time_point t) {
        return std::chrono::duration_cast<std::chrono::microseconds>(t.time_since_epoch()).count();
    };
    const int64_t asked = since(Clock::now());
    const int64_t due = b.schedule.due(asked);
    sdl::sleepUntilMicros(due);
    b.pacingMicros = std::max<int64_t>(0, since(Clock::now()) - asked);
    // An equal frame is left on the screen: no render, no swap, same pacing.
    if (b.renderer != nullptr && (b.drawEveryFrame || b.redrawsOwed > 0 || !(b.frame == b.onScreen))) {
        if (!b.drawEveryFrame) sdl::prepareFrameArea();
        b.layer.submit(b.renderer, b.frame, b.onScreen);
        // Mapped right before the first swap: a frame swapped while the window
        // is still unmapped is lost under GLX and the window would stay black.
        const bool first = !b.shown;
        if (first) SDL_ShowWindow(b.window);
        b.shown = true;
        SDL_RenderPresent(b.renderer);
        sdl::showSoftwareScreen(b.window);
        if (first) sdl::timingMark("first-frame");
        if (!b.patchedAFrame && b.layer.patchedFrames() > 0) {
            b.patchedAFrame = true;
            sdl::timingMark("first-patched-frame");
        }
        if (b.redrawsOwed > 0) --b.redrawsOwed;
        if (b.drawEveryFrame) sdl::prepareFrameArea();  // its quads go to the renderer at once
    } else if (b.renderer != nullptr) {
        b.layer.frameKept();
        if (!b.keptAFrame) {
            b.keptAFrame = true;
            sdl::timingMark("first-kept-frame");
        }
    }
    std::swap(b.frame, b.onScreen);
    b.frame.reset();
    ++b.presents;
    sdl::endInputFrame();
    sdl::processEvents();
}

int32_t displayHeight() {
    auto& b = backend();
    b.heightGiven = sdl::ensureVideo() ? sdl::screenHeight() : 0;
    return b.heightGiven;
}

bool displayHeightChanged() {
    auto& b = backend();
    return b.heightGiven >= 0 && b.window != nullptr && sdl::screenHeightChanged(b.heightGiven);
}

}  // namespace plat
