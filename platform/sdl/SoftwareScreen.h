// A window SDL cannot draw to by itself: an X screen whose true-colour layout
// SDL has no pixel format for (an 8-bit screen's blue-green-red 2-3-3, say).
// SDL's software renderer then draws into a surface of ours as large as the
// display, and each present hands the window's part of it to the window in
// the screen's own layout. Slower than OpenGL, but the game plays.
#pragma once

#include <SDL.h>

namespace plat::sdl {

// A renderer for window drawing so, or null where its screen cannot be served
// (not X11, or a window of palette colours). The renderer's surface lives as long as
// the process.
SDL_Renderer* softwareScreenRenderer(SDL_Window* window);
// After SDL_RenderPresent: the frame to the window when it is drawn so.
void showSoftwareScreen(SDL_Window* window);

}  // namespace plat::sdl
