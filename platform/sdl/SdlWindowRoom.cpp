// The room the desktop leaves the window: the display's usable area (without
// task bars, docks and panels) less the window's frame.
#include "platform/sdl/SdlState.h"

#include <algorithm>

namespace plat {

namespace sdl {

namespace {

struct Frame {
    int top = 0, left = 0, bottom = 0, right = 0;
};

int displayOfWindow() {
    const auto& b = backend();
    return b.window != nullptr ? std::max(0, SDL_GetWindowDisplayIndex(b.window)) : 0;
}

// Zero until the system says: on X11 the window manager tells the frame only
// once the window is mapped; Windows knows it as soon as the window exists.
Frame frameOfWindow() {
    Frame f;
    const auto& b = backend();
    if (b.window == nullptr || SDL_GetWindowBordersSize(b.window, &f.top, &f.left, &f.bottom, &f.right) != 0)
        return {};
    return f;
}

}  // namespace

void placeWindow() {
    auto& b = backend();
    if (b.window == nullptr || b.fullScreen) return;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(displayOfWindow(), &usable) != 0) return;
    const Frame f = frameOfWindow();
    int w = 0, h = 0;
    SDL_GetWindowSize(b.window, &w, &h);
    // Centred with its frame; a window larger than the room keeps its title
    // bar on the screen, where it can be dragged.
    const int x = usable.x + f.left + std::max(0, (usable.w - (w + f.left + f.right)) / 2);
    const int y = usable.y + f.top + std::max(0, (usable.h - (h + f.top + f.bottom)) / 2);
    SDL_SetWindowPosition(b.window, x, y);
}

}  // namespace sdl

WindowRoom windowRoom() {
    if (!sdl::roomOfDisplay() || !sdl::ensureVideo()) return {};
    auto& b = sdl::backend();
    if (!b.roomStale) return b.room;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(sdl::displayOfWindow(), &usable) != 0) return {};
    const sdl::Frame f = sdl::frameOfWindow();
    b.room = {std::max(0, usable.w - f.left - f.right), std::max(0, usable.h - f.top - f.bottom)};
    // Asked again after the next window event: the frame, the display or the
    // panels may have changed with it.
    b.roomStale = b.window == nullptr;
    return b.room;
}

}  // namespace plat
