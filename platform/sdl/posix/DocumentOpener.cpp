// Opening a document with the desktop's opener. SDL_OpenURL cannot be used:
// it reports success even when xdg-open is missing or fails, and the game must
// know so that it can tell the player where the document is instead.
#include "platform/common/DocumentUrl.h"
#include "platform/platform.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

extern char** environ;

namespace plat {

namespace {

// xdg-open hands the document over and exits within a fraction of a second;
// one still running after this long is showing the document itself (a
// browser started in the foreground), which counts as success.
constexpr auto OpenerPatience = std::chrono::milliseconds(2000);
constexpr auto PollStep = std::chrono::milliseconds(10);

// Openers left running; reaped at later calls so none stays a zombie for long.
std::vector<pid_t>& openersRunning() {
    static std::vector<pid_t> running;
    return running;
}

void reapFinished() {
    auto& running = openersRunning();
    std::erase_if(running, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

// The first executable regular file of that name on PATH, as the shell finds it.
std::string findOnPath(std::string_view program) {
    const char* path = std::getenv("PATH");
    std::string_view dirs = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
    for (;;) {
        const size_t end = dirs.find(':');
        const std::string_view dir = dirs.substr(0, end);
        // An empty entry means the current directory.
        const std::string candidate = std::string(dir.empty() ? "." : dir) + "/" + std::string(program);
        struct stat info {};
        if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
        if (end == std::string_view::npos) return {};
        dirs.remove_prefix(end + 1);
    }
}

}  // namespace

OpenResult openDocument(std::string_view path) {
    reapFinished();
    const std::string opener = findOnPath("xdg-open");
    if (opener.empty()) return OpenResult::NoOpener;
    // No shell: the URL is one argument whatever characters the path holds.
    std::string url = detail::documentUrl(std::string(path));
    std::string name = "xdg-open";
    char* const argv[] = {name.data(), url.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, opener.c_str(), nullptr, nullptr, argv, environ) != 0) return OpenResult::OpenerFailed;
    const auto deadline = std::chrono::steady_clock::now() + OpenerPatience;
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? OpenResult::Shown : OpenResult::OpenerFailed;
        }
        if (done < 0) return OpenResult::OpenerFailed;
        std::this_thread::sleep_for(PollStep);
    }
    openersRunning().push_back(pid);
    return OpenResult::Shown;
}

}  // namespace plat
