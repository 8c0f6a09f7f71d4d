// The minimal SDL2 program the title scene is measured against: the same
// renderer settings as the game, 471 rotated, scaled, alpha-blended copies of
// one 107 × 107 sprite per frame, paced to 60 per second like the game.
//   sdl_reference_sprites STAR.png [SECONDS]
// Prints: sdl_reference fps=… interval_p95_ms=… busy_mean_ms=… busy_p95_ms=… cpu_ms_per_frame=…
#include "bench/FrameStats.h"
#include "platform/sdl/FrameSchedule.h"
#include "platform/sdl/reference/WindowSize.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>
#include <vector>

namespace {

// Animates a fixed set of sprites and measures what each frame costs. Start-up draws every
// sprite's start, drift and phase once; after that a frame is computed purely from elapsed time
// and those values, so no state builds up between frames. Each frame polls events, queues the
// copies, sleeps until the schedule's due time and presents. The timings go to the statistics,
// whose answer decides whether another frame follows.
struct Sprite {
    float x, y, drift, phase;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s STAR.png [SECONDS]\n", argv[0]);
        return 2;
    }
    const double seconds = argc > 2 ? std::atof(argv[2]) : 10.0;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Without vsync the present does not wait for the display, so the schedule sets the pace and
    // the wait stays out of the busy time.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    // Must be set before the texture is loaded: a texture takes its scale quality when it is
    // created.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    const auto [width, height] = referenceWindowSize();
    const float k = static_cast<float>(width) / 1008.0f;  // the scene grows with the window, as the game's
    SDL_Window* window = SDL_CreateWindow("sdl reference", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width,
                                          height, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    SDL_Texture* star = renderer ? IMG_LoadTexture(renderer, argv[1]) : nullptr;
    if (star == nullptr) {
        std::fprintf(stderr, "set-up failed: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetTextureBlendMode(star, SDL_BLENDMODE_BLEND);

    // The constant seed gives repeated runs the same scene.
    std::mt19937 random(1);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<Sprite> sprites(471);
    for (auto& s : sprites) {
        s = {k * (250 + 500 * unit(random)), k * (530 + 150 * unit(random)), k * (-300 + 600 * unit(random)),
             unit(random)};
    }

    plat::sdl::FrameSchedule schedule;  // paced as the game
    FrameStats stats(seconds);
    const int64_t begin = nowMicros();
    for (bool measuring = true; measuring;) {
        const int64_t frameStart = nowMicros();
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            // Leaves without printing, so an interrupted run yields no figures.
            if (event.type == SDL_QUIT) return 0;
        }
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        const float t = static_cast<float>(frameStart - begin) / 1e6f;
        for (const auto& s : sprites) {
            // Progress through a 4.002-second cycle, from 0 up to 1; the phase staggers the
            // sprites. At p = 0.5 and k = 1 the alpha is 191, the width 53.5 and the centre has
            // fallen 50.
            const float p = std::fmod(t / 4.002f + s.phase, 1.0f);
            SDL_SetTextureAlphaMod(star, static_cast<Uint8>(255.0f * (1.0f - p * p)));
            // The added 1 keeps the height above zero when the sine vanishes.
            const float w = k * 107.0f * p, h = k * 107.0f * p * std::fabs(std::sin(p * 17.45f)) + 1.0f;
            const SDL_FRect dst{s.x + s.drift * p - w / 2, s.y + k * 200 * p * p - h / 2, w, h};
            SDL_RenderCopyExF(renderer, star, nullptr, &dst, 4.0 * s.drift * p, nullptr, SDL_FLIP_NONE);
        }
        const int64_t call = nowMicros();
        const int64_t due = schedule.due(call);
        if (due > call) std::this_thread::sleep_for(std::chrono::microseconds(due - call));
        const int64_t presentStart = nowMicros();
        SDL_RenderPresent(renderer);
        const int64_t done = nowMicros();
        // Busy time leaves out the sleep: 3 ms of drawing, 12 ms asleep and 1 ms presenting count
        // as 4 ms. The present belongs in it because batched copies may only be submitted there.
        measuring = stats.add((call - frameStart) + (done - presentStart), done);
    }
    stats.print("sdl_reference");
    // The texture goes first, since destroying the renderer frees its textures too.
    SDL_DestroyTexture(star);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
