/*
 * Lets SDL draw in software into a surface in memory and copies that surface to an X11 window,
 * turning each pixel into the layout of the window's visual. softwareScreenRenderer must succeed
 * first: it makes the surface, keeps the display and window, and builds one lookup table per
 * colour. showSoftwareScreen then converts whatever the surface holds and sends it. Both work on
 * the single `screen` below, so one window is served at a time.
 */
#include "platform/sdl/SoftwareScreen.h"

#include <SDL_syswm.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace plat::sdl {

namespace {

struct Screen {
    SDL_Surface* surface = nullptr;  // ARGB8888, the display's size
    Display* display = nullptr;
    Window window = 0;
    GC gc = nullptr;
    XImage* image = nullptr;  // the window's size, in the screen's layout
    std::array<std::array<unsigned long, 256>, 3> channel{};  // red, green, blue byte → pixel bits
};
Screen screen;

// A colour byte's bits in the place and width `mask` gives them.
std::array<unsigned long, 256> channelBits(unsigned long mask) {
    std::array<unsigned long, 256> bits{};
    // Without this, countr_zero would give the full width of the type, and shifting by that is
    // undefined.
    if (mask == 0) return bits;
    const int shift = std::countr_zero(mask);
    const int width = std::popcount(mask);
    // With a mask of 0xF800, shift is 11 and width 5: byte 255 becomes 31, then 0xF800. A 10-bit
    // channel shifts left instead, so 255 becomes 1020 before it is put in place.
    for (unsigned long c = 0; c < 256; ++c)
        bits[c] = (width >= 8 ? c << (width - 8) : c >> (8 - width)) << shift & mask;
    return bits;
}

// An image of w × h in the window's layout, or the one held when it fits.
XImage* imageOf(int w, int h, Visual* visual, int depth) {
    if (screen.image != nullptr && screen.image->width == w && screen.image->height == h) return screen.image;
    if (screen.image != nullptr) XDestroyImage(screen.image);  // frees its data too
    // Made without data first: given 0 bytes per line, Xlib works out the padded row length, which
    // the allocation below needs.
    screen.image = XCreateImage(screen.display, visual, static_cast<unsigned>(depth), ZPixmap, 0, nullptr,
                                static_cast<unsigned>(w), static_cast<unsigned>(h), 32, 0);
    if (screen.image == nullptr) return nullptr;
    screen.image->data = static_cast<char*>(std::calloc(static_cast<size_t>(screen.image->bytes_per_line), h));
    if (screen.image->data == nullptr) {
        XDestroyImage(screen.image);
        // Forgotten, or the next call would compare sizes with a destroyed image.
        screen.image = nullptr;
    }
    return screen.image;
}

}  // namespace

SDL_Renderer* softwareScreenRenderer(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes) == 0) return nullptr;
    const Visual* visual = attributes.visual;
    // SDL gives a direct-colour window a colormap of straight ramps: it maps as true colour does.
    if (visual == nullptr || (visual->c_class != TrueColor && visual->c_class != DirectColor)) return nullptr;
    SDL_DisplayMode mode{};
    // The display index is negative on failure; the first display is taken then.
    if (SDL_GetDesktopDisplayMode(std::max(0, SDL_GetWindowDisplayIndex(window)), &mode) != 0) return nullptr;
    screen.surface = SDL_CreateRGBSurfaceWithFormat(0, mode.w, mode.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (screen.surface == nullptr) return nullptr;
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen.surface);
    if (renderer == nullptr) return nullptr;
    screen.display = info.info.x11.display;
    screen.window = info.info.x11.window;
    screen.gc = DefaultGC(screen.display, DefaultScreen(screen.display));
    screen.channel = {channelBits(visual->red_mask), channelBits(visual->green_mask), channelBits(visual->blue_mask)};
    return renderer;
}

void showSoftwareScreen(SDL_Window* window) {
    if (screen.surface == nullptr) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    // A window larger than the surface gets only the part the surface covers.
    w = std::min(w, screen.surface->w);
    h = std::min(h, screen.surface->h);
    XWindowAttributes attributes{};
    if (w <= 0 || h <= 0 || XGetWindowAttributes(screen.display, screen.window, &attributes) == 0) return;
    XImage* image = imageOf(w, h, attributes.visual, attributes.depth);
    if (image == nullptr) return;
    const auto& [red, green, blue] = screen.channel;
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(screen.surface->pixels) +
                                                             static_cast<ptrdiff_t>(y) * screen.surface->pitch);
        auto* out = reinterpret_cast<uint8_t*>(image->data) + static_cast<ptrdiff_t>(y) * image->bytes_per_line;
        for (int x = 0; x < w; ++x) {
            const uint32_t p = row[x];
            // The alpha byte is dropped. In a 5-6-5 layout 0xFF3366CC gives 0x3000 | 0x0320 |
            // 0x0019 = 0x3339.
            const unsigned long pixel = red[(p >> 16) & 0xFF] | green[(p >> 8) & 0xFF] | blue[p & 0xFF];
            // One byte per pixel has no byte order to heed; XPutPixel handles the other layouts.
            if (image->bits_per_pixel == 8) out[x] = static_cast<uint8_t>(pixel);
            else XPutPixel(image, x, y, pixel);
        }
    }
    XPutImage(screen.display, screen.window, screen.gc, image, 0, 0, 0, 0, static_cast<unsigned>(w),
              static_cast<unsigned>(h));
    // Xlib buffers its requests; without the flush the frame could wait there until a later call.
    XFlush(screen.display);
}

}  // namespace plat::sdl
