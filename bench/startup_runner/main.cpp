// Start-up runner: starts the game and the minimal SDL program alternately,
// each with QUILTO_TIMING=1, and reads the monotonic timestamps they print on
// stderr against the moment it spawned them. Prints the medians and the
// ratio of first frames. Needs a display (run it through bench/startup.sh).
//
//   startup_runner QUILTO SDL_FIRST_FRAME [STARTS]
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

int64_t nowUs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<int64_t>(t.tv_sec) * 1'000'000 + t.tv_nsec / 1000;
}

struct Start {
    std::optional<double> firstFrameMs;
    std::optional<double> loadedMs;
};

// One start of `program`; ends it by SIGTERM (the game's quit path) once it
// reported `lastEvent`, or lets it end by itself.
Start runOnce(const char* program, const char* lastEvent) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) std::exit(2);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    char* argv[] = {const_cast<char*>(program), nullptr};
    pid_t pid = 0;
    const int64_t spawnedAt = nowUs();
    if (posix_spawn(&pid, program, &actions, nullptr, argv, environ) != 0) {
        std::fprintf(stderr, "cannot start %s: %s\n", program, std::strerror(errno));
        std::exit(2);
    }
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);

    Start start;
    FILE* in = fdopen(pipeFds[0], "r");
    char line[512];
    while (std::fgets(line, sizeof line, in) != nullptr) {
        char event[64];
        long long at = 0;
        if (std::sscanf(line, "quilto-timing %63s %lld", event, &at) != 2) continue;
        const double ms = static_cast<double>(at - spawnedAt) / 1000.0;
        if (std::strcmp(event, "first-frame") == 0) start.firstFrameMs = ms;
        if (std::strcmp(event, "loaded") == 0) start.loadedMs = ms;
        if (std::strcmp(event, lastEvent) == 0) {
            kill(pid, SIGTERM);
            break;
        }
    }
    while (std::fgets(line, sizeof line, in) != nullptr) {}  // let it finish writing
    fclose(in);
    int status = 0;
    waitpid(pid, &status, 0);
    return start;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

std::vector<double> collect(const std::vector<Start>& starts, std::optional<double> Start::*field) {
    std::vector<double> values;
    for (const auto& s : starts) {
        if (s.*field) values.push_back(*(s.*field));
    }
    return values;
}

void row(const char* label, const std::vector<double>& values) {
    if (values.empty()) {
        std::printf("%-34s  no reading\n", label);
        return;
    }
    std::printf("%-34s  median %7.1f ms   min %7.1f   max %7.1f   (%zu starts)\n", label, median(values),
                *std::min_element(values.begin(), values.end()), *std::max_element(values.begin(), values.end()),
                values.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s QUILTO SDL_FIRST_FRAME [STARTS]\n", argv[0]);
        return 2;
    }
    const int startsWanted = argc > 3 ? std::max(1, std::atoi(argv[3])) : 9;
    setenv("QUILTO_TIMING", "1", 1);
    // Without a device the game would skip decoding its sounds: let it decode.
    setenv("SDL_AUDIODRIVER", std::getenv("SDL_AUDIODRIVER") ? std::getenv("SDL_AUDIODRIVER") : "dummy", 1);

    runOnce(argv[2], "first-frame");  // warm the file cache for both
    runOnce(argv[1], "loaded");
    std::vector<Start> game, minimal;
    for (int i = 0; i < startsWanted; ++i) {
        minimal.push_back(runOnce(argv[2], "first-frame"));
        game.push_back(runOnce(argv[1], "loaded"));
    }
    const auto minimalFirst = collect(minimal, &Start::firstFrameMs);
    const auto gameFirst = collect(game, &Start::firstFrameMs);
    const auto gameLoaded = collect(game, &Start::loadedMs);
    row("minimal SDL program, first frame", minimalFirst);
    row("game, first frame", gameFirst);
    row("game, end of loading", gameLoaded);
    if (!minimalFirst.empty() && !gameFirst.empty()) {
        std::printf("first frame, game / minimal program: %.2f (goal <= 1.2)\n",
                    median(gameFirst) / median(minimalFirst));
    }
    if (!gameLoaded.empty()) std::printf("end of loading: %.0f ms (goal <= 500)\n", median(gameLoaded));
    return gameFirst.size() == game.size() && gameLoaded.size() == game.size() ? 0 : 1;
}
