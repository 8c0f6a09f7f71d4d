// GNOME's animation switch: gsettings knows every backend the desktop may use
// (dconf above all); where it is not installed, the keyfile backend's file.
#include "platform/common/MotionSetting.h"
#include "platform/platform.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>

extern char** environ;

namespace plat {

namespace {

// gsettings answers in a few milliseconds; a hung session bus must not hold the start.
constexpr auto Patience = std::chrono::milliseconds(1500);

// gsettings' answer, or none when it cannot be run or does not answer in time.
std::optional<std::string> askGsettings() {
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::string program = "gsettings", get = "get", schema = "org.gnome.desktop.interface",
                key = "enable-animations";
    char* const argv[] = {program.data(), get.data(), schema.data(), key.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "gsettings", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return std::nullopt;
    }
    std::string answer;
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    bool ended = false;
    while (!ended) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd waiting{out[0], POLLIN, 0};
        if (poll(&waiting, 1, static_cast<int>(left.count())) <= 0) break;
        char buffer[256];
        const ssize_t got = read(out[0], buffer, sizeof buffer);
        if (got <= 0) ended = true;
        else if (answer.size() < 4096) answer.append(buffer, static_cast<size_t>(got));
    }
    close(out[0]);
    if (!ended) kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!ended || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return answer;
}

// GLib takes HOME as it stands (even empty), else the passwd entry's home;
// without an absolute one it would make its cache folders below the current
// directory, so the game leaves gsettings alone then.
bool homeUsable() {
    const char* home = std::getenv("HOME");
    const std::string folder = home != nullptr ? std::string(home) : homeFolder();
    return folder.starts_with('/');
}

}  // namespace

bool desktopWantsLessMotion() {
    if (homeUsable())
        if (const auto answer = askGsettings()) return detail::animationsOffInAnswer(*answer);
    return detail::keyfileSaysAnimationsOff(configFolder());
}

}  // namespace plat
