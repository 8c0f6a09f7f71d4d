// Processes in a known state, for tests of what the game does with another
// process's leftovers: one that has ended, one that still runs, and this one.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

#ifdef _WIN32
#include <windows.h>

#include <string>
#include <utility>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

#ifdef _WIN32
namespace processes_detail {
// A copy of this program, created suspended so that it never gets to run.
inline std::pair<int64_t, HANDLE> suspendedCopy() {
    wchar_t self[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::wstring line = L"\"" + std::wstring(self) + L"\"";
    if (!CreateProcessW(self, line.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr, nullptr, &startup,
                        &process)) {
        return {-1, nullptr};
    }
    CloseHandle(process.hThread);
    return {process.dwProcessId, process.hProcess};
}

class HeldCopy {
public:
    HeldCopy() = default;
    HeldCopy(const HeldCopy&) = delete;
    HeldCopy& operator=(const HeldCopy&) = delete;
    ~HeldCopy() {
        if (!copy_.second) return;
        TerminateProcess(copy_.second, 0);
        CloseHandle(copy_.second);
    }
    int64_t pid() const { return copy_.first; }

protected:
    std::pair<int64_t, HANDLE> copy_ = suspendedCopy();
};
}  // namespace processes_detail

// A process that has ended. Its handle stays open while this lives, so no
// other process is given its pid meanwhile (Wine hands pids on within
// milliseconds while a parallel suite runs).
class EndedProcess : public processes_detail::HeldCopy {
public:
    EndedProcess() {
        if (!copy_.second) return;
        TerminateProcess(copy_.second, 0);
        WaitForSingleObject(copy_.second, INFINITE);
    }
};

// A process that runs as long as this lives.
class RunningProcess : public processes_detail::HeldCopy {};

inline int64_t ownPid() { return GetCurrentProcessId(); }
#else
// A process that has ended and been reaped. Linux hands out pids in turn,
// so its pid comes round again only after every other one has.
class EndedProcess {
public:
    int64_t pid() const { return pid_; }

private:
    static int64_t spawnAndReap() {
        const pid_t child = ::fork();
        if (child == 0) ::_exit(0);
        int status = 0;
        ::waitpid(child, &status, 0);
        return child;
    }
    int64_t pid_ = spawnAndReap();
};

class RunningProcess {
public:
    int64_t pid() const { return 1; }  // init runs as long as the system does
};

inline int64_t ownPid() { return ::getpid(); }
#endif
