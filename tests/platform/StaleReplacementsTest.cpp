#include "platform/platform.h"

#include "support/Fixture.h"
#include "support/PosixOnly.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <fstream>
#include <string>

namespace {

#ifdef _WIN32
// A copy of this program, created suspended so it never gets to run; ended
// at once unless `keep`, else left to the returned handle.
std::pair<int64_t, HANDLE> suspendedCopy(bool keep) {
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
    if (!keep) {
        TerminateProcess(process.hProcess, 0);
        WaitForSingleObject(process.hProcess, INFINITE);
        CloseHandle(process.hProcess);
        process.hProcess = nullptr;
    }
    return {process.dwProcessId, process.hProcess};
}

int64_t endedPid() { return suspendedCopy(false).first; }
int64_t ownPid() { return GetCurrentProcessId(); }
struct Running {
    std::pair<int64_t, HANDLE> copy = suspendedCopy(true);
    ~Running() {
        TerminateProcess(copy.second, 0);
        CloseHandle(copy.second);
    }
    int64_t pid() const { return copy.first; }
};
#else
// The pid of a process that has ended and been reaped.
int64_t endedPid() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}
int64_t ownPid() { return ::getpid(); }
struct Running {
    int64_t pid() const { return 1; }  // init runs as long as the system does
};
#endif

void writeFile(const std::filesystem::path& path) { std::ofstream(path) << "12345"; }

}  // namespace

class StaleReplacementsTest : public HeadlessTest {};

TEST_F(StaleReplacementsTest, RemovesOnlyPlainFilesOfEndedWritersNamedAsReplaceFileNamesThem) {
    enum class Kind { File, OtherOwner, Link, Directory, Fifo };
    struct Case {
        std::string name;
        Kind kind;
        bool removed;
    };
    const std::string ended = std::to_string(endedPid());
    const std::string self = std::to_string(ownPid());
    const Running running;
    const Case cases[] = {
        {".Quilto.ini.tmp" + ended + "-0", Kind::File, true},
        {".Quilto.ini.tmp" + ended + "-17", Kind::File, true},
        {".Quilto.ini.tmp" + self + "-0", Kind::File, false},  // this process still writes
        {".Quilto.ini.tmp" + std::to_string(running.pid()) + "-0", Kind::File, false},  // a process that runs
        {".Quilto.ini.tmp" + ended + "-1", Kind::Link, false},
        {".Quilto.ini.tmp" + ended + "-2", Kind::Directory, false},
        {".Quilto.ini.tmp" + ended + "-3", Kind::Fifo, false},
        {".Quilto.ini.tmp" + ended + "-4", Kind::OtherOwner, false},
        {".Quilto.ini.tmp" + ended, Kind::File, false},
        {".Quilto.ini.tmp" + ended + "-", Kind::File, false},
        {".Quilto.ini.tmp" + ended + "-0.bak", Kind::File, false},
        {".Quilto.ini.tmp" + ended + "-05", Kind::File, false},
        {".Quilto.ini.tmp0" + ended + "-0", Kind::File, false},
        {".Quilto.ini.tmp+" + ended + "-0", Kind::File, false},
        {".Quilto.ini.tmp-" + ended + "-0", Kind::File, false},
        {".Quilto.ini.tmp99999999999999999999-0", Kind::File, false},
        {"x.Quilto.ini.tmp" + ended + "-0", Kind::File, false},
        {".Other.ini.tmp" + ended + "-0", Kind::File, false},
        {".Quilto.ini", Kind::File, false},
    };
    const auto victim = home / "victim";
    writeFile(victim);
    for (const auto& c : cases) {
        const auto path = home / c.name;
        if (skipRow(!PosixSystem && c.kind == Kind::Fifo, c.name.c_str(), "Windows has no FIFOs")) continue;
        if (skipRow(c.kind == Kind::Link && !symlinksWork(), c.name.c_str(), NoSymlinks)) continue;
        switch (c.kind) {
            case Kind::File: writeFile(path); break;
            case Kind::OtherOwner:
                writeFile(path);
                // Only root can give a file away; elsewhere the case is moot.
                if (canGiveAway()) {
                    ASSERT_TRUE(giveAway(path));
                }
                break;
            case Kind::Link: std::filesystem::create_symlink(victim, path); break;
            case Kind::Directory: std::filesystem::create_directory(path); break;
            case Kind::Fifo: ASSERT_TRUE(makeFifo(path)); break;
        }
    }

    plat::removeStaleReplacements((home / ".Quilto.ini").string());

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.kind == Kind::OtherOwner && !canGiveAway()) continue;
        if (c.kind == Kind::Fifo && !PosixSystem) continue;
        if (c.kind == Kind::Link && !symlinksWork()) continue;
        EXPECT_EQ(!std::filesystem::exists(std::filesystem::symlink_status(home / c.name)), c.removed);
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(victim));
}

TEST_F(StaleReplacementsTest, AMissingDirectoryIsNoError) {
    plat::removeStaleReplacements((home / "gone" / ".Quilto.ini").string());
    plat::removeStaleReplacements("");
    EXPECT_TRUE(std::filesystem::is_empty(home));
}

// A settings file saved through the player's own link leaves its fresh files
// beside the target: those go too.
TEST_F(StaleReplacementsTest, BesideTheTargetOfAFollowedLinkToo) {
    if (!symlinksWork()) GTEST_SKIP() << NoSymlinks;
    const std::string ended = std::to_string(endedPid());
    std::filesystem::create_directories(home / "dots");
    writeFile(home / "dots" / "quilto.ini");
    std::filesystem::create_symlink(home / "dots" / "quilto.ini", home / ".Quilto.ini");
    writeFile(home / "dots" / ("quilto.ini.tmp" + ended + "-0"));
    writeFile(home / (".Quilto.ini.tmp" + ended + "-0"));
    plat::removeStaleReplacements((home / ".Quilto.ini").string());
    EXPECT_FALSE(std::filesystem::exists(home / "dots" / ("quilto.ini.tmp" + ended + "-0")));
    EXPECT_FALSE(std::filesystem::exists(home / (".Quilto.ini.tmp" + ended + "-0")));
    EXPECT_TRUE(std::filesystem::is_regular_file(home / "dots" / "quilto.ini"));
    EXPECT_TRUE(std::filesystem::is_symlink(home / ".Quilto.ini"));
}
