// The least an SDL2 program does to show a first frame the way the game does:
// OpenGL renderer with batching, a hidden 1008x960 window shown right before
// its first present. With QUILTO_TIMING=1 it prints the same stderr line as
// the game, so the start-up runner can set the two side by side.
#include "platform/sdl/reference/WindowSize.h"

#include <SDL.h>

#include <cstdio>
#include <ctime>

int main(int, char**) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "sdl_first_frame: %s\n", SDL_GetError());
        return 1;
    }
    const auto [width, height] = referenceWindowSize();
    SDL_Window* window = SDL_CreateWindow("Quilto", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                                          SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (renderer == nullptr) {
        std::fprintf(stderr, "sdl_first_frame: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 40, 30, 60, 255);
    SDL_RenderClear(renderer);
    SDL_ShowWindow(window);
    SDL_RenderPresent(renderer);
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::fprintf(stderr, "quilto-timing first-frame %lld\n",
                 static_cast<long long>(now.tv_sec) * 1'000'000 + now.tv_nsec / 1000);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
