#include "platform/sdl/SdlModalBox.h"

#include "platform/sdl/SdlBoxData.h"

#include "platform/sdl/SdlState.h"
#include "platform/sdl/posix/XModalBox.h"

#include <SDL_syswm.h>
#include <sys/wait.h>

#include <pthread.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <string>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <memory>
#include <vector>

namespace plat::sdl {

namespace {

// Seen alike by the game and by the child that shows the box: a page that
// stays shared across fork. Touched from signal handlers, hence lock-free.
struct Shared {
    std::atomic<pid_t> child{0};
    std::atomic<bool> terminated{false};
};
static_assert(std::atomic<pid_t>::is_always_lock_free && std::atomic<bool>::is_always_lock_free);

Shared* shared = nullptr;
pid_t game = 0;
// Copied into each child at fork: set only in the one forked to show the box,
// not in the document opener's, which may outlive the game.
bool showingBox = false;
bool boxChild = false;  // this process is the child that shows the box

// The signals from outside that would end the child. SIGQUIT too: a core
// asked for comes from the game itself, not from its copy.
constexpr std::array<int, 8> ChildEndingSignals{SIGHUP, SIGINT, SIGQUIT, SIGTERM,
                                                SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2};

// The child is a copy of the game: exit() would run the game's exit
// handlers and destructors there, for threads and a display it does not own.
void endBoxChild(int signal) { _exit(128 + signal); }

// SDL's box child takes its locale from the environment and converts the
// UTF-8 text through it: in the C locale or a Latin-1 one, or when the
// player's UTF-8 locale is not installed, the text ends at its first letter
// outside ASCII. The child therefore gets the environment with LC_ALL set to
// C.UTF-8, which every glibc system has; built here, before the fork, since
// the child may only swap the pointer.
std::vector<std::string> boxVariables;
std::vector<char*> boxEnvironment;

void prepareBoxEnvironment() {
    boxVariables.clear();
    for (char** variable = environ; *variable != nullptr; ++variable) {
        if (std::string_view(*variable).starts_with("LC_ALL=")) continue;
        boxVariables.emplace_back(*variable);
    }
    boxVariables.emplace_back("LC_ALL=C.UTF-8");
    boxEnvironment.clear();
    for (std::string& variable : boxVariables) boxEnvironment.push_back(variable.data());
    boxEnvironment.push_back(nullptr);
}

// Runs in every child right after fork, where only async-signal-safe calls
// are allowed.
void markBoxChild() {
    if (!showingBox) return;
    boxChild = true;
    for (const int signal : ChildEndingSignals) {
        struct sigaction action {};
        sigaction(signal, nullptr, &action);
        if (action.sa_handler == SIG_IGN) continue;
        action = {};
        action.sa_handler = endBoxChild;
        sigemptyset(&action.sa_mask);
        sigaction(signal, &action, nullptr);
    }
    // Killed when the game's thread that forked it ends, by any death.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != game) _exit(1);  // the game died before the line above
    shared->child.store(getpid());
    // A signal that came before the game could know this child.
    if (shared->terminated.load()) _exit(1);
    environ = boxEnvironment.data();
}

void closeBox(int) {
    shared->terminated.store(true);
    const pid_t child = shared->child.load();
    if (child > 0) kill(child, SIGKILL);
}

bool prepared() {
    static const bool ready = [] {
        void* page = mmap(nullptr, sizeof(Shared), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (page == MAP_FAILED) return false;
        shared = std::construct_at(static_cast<Shared*>(page));
        return pthread_atfork(nullptr, nullptr, markBoxChild) == 0;
    }();
    return ready;
}

// While alive, SIGTERM, SIGINT and SIGHUP close the box instead of becoming a
// quit request that nobody reads until the box is answered. A signal the
// game was started with ignored stays ignored.
class SignalsCloseBox {
public:
    SignalsCloseBox() {
        struct sigaction action {};
        action.sa_handler = closeBox;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (size_t i = 0; i < Signals.size(); ++i) {
            sigaction(Signals[i], nullptr, &saved_[i]);
            if (saved_[i].sa_handler != SIG_IGN) sigaction(Signals[i], &action, nullptr);
        }
    }
    ~SignalsCloseBox() {
        for (size_t i = 0; i < Signals.size(); ++i) sigaction(Signals[i], &saved_[i], nullptr);
    }
    SignalsCloseBox(const SignalsCloseBox&) = delete;
    SignalsCloseBox& operator=(const SignalsCloseBox&) = delete;

private:
    static constexpr std::array<int, 3> Signals{SIGTERM, SIGINT, SIGHUP};
    std::array<struct sigaction, Signals.size()> saved_{};
};

// The box of our own on X11, shown from a child as SDL shows its own (the
// child sets the locale; the game's own must stay). 0 when shown, with
// `chosen` the button or -1; 1 when the child could show none (SDL's may);
// -1 when the child failed or was ended.
int showOwnBox(std::string_view title, std::string_view text, std::span<const BoxButton> buttons, int& chosen) {
    unsigned long parent = 0;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (backend().window != nullptr && SDL_GetWindowWMInfo(backend().window, &info) == SDL_TRUE &&
        info.subsystem == SDL_SYSWM_X11)
        parent = info.info.x11.window;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return 1;
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        const std::optional<int> answer = showXModalBox(title, text, buttons, parent);
        const std::array<int, 2> out{answer ? 0 : -1, answer.value_or(-1)};
        const bool written = write(pipeEnds[1], out.data(), sizeof out) == static_cast<ssize_t>(sizeof out);
        _exit(written ? 0 : 1);
    }
    close(pipeEnds[1]);
    std::array<int, 2> in{-1, -1};
    ssize_t got = -1;
    if (child > 0) {
        do {
            got = read(pipeEnds[0], in.data(), sizeof in);
        } while (got < 0 && errno == EINTR);
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }
    close(pipeEnds[0]);
    if (child < 0) return 1;
    if (got != static_cast<ssize_t>(sizeof in)) return -1;
    if (in[0] != 0) return 1;
    chosen = in[1];
    return 0;
}

bool onX11() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && std::string_view(driver) == "x11";
}

}  // namespace

bool inBoxChild() { return boxChild; }

BoxAnswer showModalBox(BoxKind kind, std::string_view title, std::string_view text,
                       std::span<const BoxButton> buttons) {
    const SdlBoxData data(kind, title, text, buttons, backend().window);

    int chosen = -1;
    int shown = -1;
    bool terminated = false;
    if (prepared()) {
        shared->child.store(0);
        shared->terminated.store(false);
        game = getpid();
        prepareBoxEnvironment();
        {
            const SignalsCloseBox guard;
            showingBox = true;
            shown = onX11() ? showOwnBox(title, text, buttons, chosen) : 1;
            // Where no box of our own could be shown, SDL's.
            if (shown == 1) shown = SDL_ShowMessageBox(data.box(), &chosen);
            showingBox = false;
            shared->child.store(0);  // reaped by now: its number may be reused
        }
        terminated = shared->terminated.load();
    } else {
        shown = SDL_ShowMessageBox(data.box(), &chosen);
    }

    if (terminated) {
        backend().quitRequested = true;
        return {BoxAnswer::Outcome::Terminated};
    }
    if (shown != 0) return {BoxAnswer::Outcome::Failed};
    if (chosen < 0 || static_cast<size_t>(chosen) >= buttons.size()) return {BoxAnswer::Outcome::Dismissed};
    return {BoxAnswer::Outcome::Chosen, static_cast<size_t>(chosen)};
}

}  // namespace plat::sdl
