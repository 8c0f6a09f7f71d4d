// The minimal SDL2 program the title scene is measured against: the same
// renderer settings as the game, 471 rotated, scaled, alpha-blended copies of
// one 107 × 107 sprite per frame, paced to 60 per second like the game.
//   sdl_reference_sprites STAR.png [SECONDS]
// Prints: sdl_reference fps=… interval_p95_ms=… busy_mean_ms=… busy_p95_ms=… cpu_ms_per_frame=…
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

int64_t micros() {
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count();
}

double processCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double percentile(std::vector<double> v, double q) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(q * static_cast<double>(v.size() - 1))];
}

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
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL_Init: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("sdl reference", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1008,
                                          960, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    SDL_Texture* star = renderer ? IMG_LoadTexture(renderer, argv[1]) : nullptr;
    if (star == nullptr) {
        std::fprintf(stderr, "set-up failed: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetTextureBlendMode(star, SDL_BLENDMODE_BLEND);

    std::mt19937 random(1);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    std::vector<Sprite> sprites(471);
    for (auto& s : sprites) {
        s = {250 + 500 * unit(random), 530 + 150 * unit(random), -300 + 600 * unit(random), unit(random)};
    }

    std::vector<double> intervals, busy;
    const int64_t begin = micros();
    int64_t anchor = begin, lastReturn = begin, measureFrom = 0;
    int64_t tick = 0;
    double cpuFrom = 0.0;
    int frames = 0;
    for (;;) {
        const int64_t frameStart = micros();
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) return 0;
        }
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        const float t = static_cast<float>(frameStart - begin) / 1e6f;
        for (const auto& s : sprites) {
            const float p = std::fmod(t / 4.002f + s.phase, 1.0f);
            SDL_SetTextureAlphaMod(star, static_cast<Uint8>(255.0f * (1.0f - p * p)));
            const float w = 107.0f * p, h = 107.0f * p * std::fabs(std::sin(p * 17.45f)) + 1.0f;
            const SDL_FRect dst{s.x + s.drift * p - w / 2, s.y + 200 * p * p - h / 2, w, h};
            SDL_RenderCopyExF(renderer, star, nullptr, &dst, 4.0 * s.drift * p, nullptr, SDL_FLIP_NONE);
        }
        // Paced as the game: tick k at floor(k * 1000 / 60) ms after the anchor.
        const int64_t call = micros();
        ++tick;
        const int64_t due = anchor + tick * 1000 / 60 * 1000;
        if (due > call) {
            std::this_thread::sleep_for(std::chrono::microseconds(due - call));
        } else if (call - due > 17'000) {
            anchor = call;
            tick = 0;
        }
        const int64_t presentStart = micros();
        SDL_RenderPresent(renderer);
        const int64_t done = micros();
        if (done - begin >= 1'000'000) {
            if (measureFrom == 0) {
                measureFrom = done;
                cpuFrom = processCpuMs();
            } else {
                ++frames;
                intervals.push_back(static_cast<double>(done - lastReturn) / 1000.0);
                busy.push_back(static_cast<double>((call - frameStart) + (done - presentStart)) / 1000.0);
            }
            if (static_cast<double>(done - measureFrom) >= seconds * 1e6) break;
        }
        lastReturn = done;
    }
    double sum = 0.0;
    for (const double b : busy) sum += b;
    const double elapsed = static_cast<double>(lastReturn - measureFrom) / 1e6;
    std::printf("sdl_reference fps=%.2f interval_p95_ms=%.2f busy_mean_ms=%.2f busy_p95_ms=%.2f "
                "cpu_ms_per_frame=%.2f frames=%d\n",
                frames / elapsed, percentile(intervals, 0.95), sum / static_cast<double>(busy.size()),
                percentile(busy, 0.95), (processCpuMs() - cpuFrom) / frames, frames);
    SDL_DestroyTexture(star);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
