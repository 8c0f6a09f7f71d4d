// The least an SDL2 program does to keep a window up at 60 frames a second
// the way the game would if it drew every frame: the game's renderer
// settings, a 1008x960 window cleared and presented on the game's schedule.
// Runs until it is asked to quit (SIGTERM) or for SECONDS when given.
//   sdl_present60 [SECONDS]
#include "platform/sdl/FrameSchedule.h"
#include "platform/sdl/reference/WindowSize.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 0.0;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "sdl_present60: %s\n", SDL_GetError());
        return 1;
    }
    const auto [width, height] = referenceWindowSize();
    SDL_Window* window = SDL_CreateWindow("sdl present60", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width,
                                          height, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (renderer == nullptr) {
        std::fprintf(stderr, "sdl_present60: %s\n", SDL_GetError());
        return 1;
    }
    using Clock = std::chrono::steady_clock;
    const auto micros = [] {
        return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count();
    };
    const auto begin = micros();
    plat::sdl::FrameSchedule schedule;
    for (bool running = true; running;) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) running = false;
        }
        SDL_SetRenderDrawColor(renderer, 40, 30, 60, 255);
        SDL_RenderClear(renderer);
        std::this_thread::sleep_until(Clock::time_point(std::chrono::microseconds(schedule.due(micros()))));
        SDL_RenderPresent(renderer);
        if (seconds > 0.0 && static_cast<double>(micros() - begin) >= seconds * 1e6) running = false;
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
