/*
 * Checks which leftover temporary files beside a settings file are removed. Such a file is named
 * after the settings file, followed by ".tmp", the writer's process number, a dash and a counter,
 * and it may go only when that process has ended. The tests plant files in the home directory,
 * call removeStaleReplacements once or twice and look at what is left.
 */
#include "platform/platform.h"

#include "support/Fixture.h"
#include "support/PosixOnly.h"
#include "support/Processes.h"

#include <fstream>
#include <string>

namespace {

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
    const EndedProcess endedProcess;
    const std::string ended = std::to_string(endedProcess.pid());
    const std::string self = std::to_string(ownPid());
    // Has to outlive the removal call, since one row relies on this number belonging to a process
    // that runs.
    const RunningProcess running;
    // From the row without a counter on, the names are near misses: a counter that is absent,
    // empty, followed by more text or written with a leading zero, and a process number with a
    // leading zero or a sign. The one of twenty nines does not fit into 64 bits. Accepting any of
    // them could delete a file that replaceFile did not write.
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
    // The link row points here. The last check shows that the target was not deleted through the
    // link.
    const auto victim = home / "victim";
    writeFile(victim);
    for (const auto& c : cases) {
        const auto path = home / c.name;
        // A row skipped here is never created, so the checking loop below has to skip it under the
        // same condition; otherwise a file expected to stay would count as removed.
        if (skipRow(!PosixSystem && c.kind == Kind::Fifo, c.name.c_str(), "Windows has no FIFOs")) continue;
        if (skipRow(c.kind == Kind::Link && !symlinksWork(), c.name.c_str(), NoSymlinks)) continue;
        switch (c.kind) {
            case Kind::File: writeFile(path); break;
            case Kind::OtherOwner:
                // Without the right to give it away, the file remains an ordinary one of an ended
                // writer, which is rightly removed. The checking loop therefore leaves this row
                // out in that case.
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
        // symlink_status looks at the link itself, where a plain exists would follow it to its
        // target.
        EXPECT_EQ(!std::filesystem::exists(std::filesystem::symlink_status(home / c.name)), c.removed);
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(victim));
}

TEST_F(StaleReplacementsTest, AMissingDirectoryIsNoError) {
    plat::removeStaleReplacements((home / "gone" / ".Quilto.ini").string());
    // An empty path has neither a directory nor a name. Both calls have to return without throwing
    // and without creating anything in the home.
    plat::removeStaleReplacements("");
    EXPECT_TRUE(std::filesystem::is_empty(home));
}

// A settings file saved through the player's own link leaves its fresh files
// beside the target: those go too.
TEST_F(StaleReplacementsTest, BesideTheTargetOfAFollowedLinkToo) {
    if (!symlinksWork()) GTEST_SKIP() << NoSymlinks;
    const EndedProcess endedProcess;
    const std::string ended = std::to_string(endedProcess.pid());
    std::filesystem::create_directories(home / "dots");
    writeFile(home / "dots" / "quilto.ini");
    std::filesystem::create_symlink(home / "dots" / "quilto.ini", home / ".Quilto.ini");
    // Each leftover carries the name of the file it lies beside: no leading dot next to the
    // target, but one next to the link.
    writeFile(home / "dots" / ("quilto.ini.tmp" + ended + "-0"));
    writeFile(home / (".Quilto.ini.tmp" + ended + "-0"));
    plat::removeStaleReplacements((home / ".Quilto.ini").string());
    EXPECT_FALSE(std::filesystem::exists(home / "dots" / ("quilto.ini.tmp" + ended + "-0")));
    EXPECT_FALSE(std::filesystem::exists(home / (".Quilto.ini.tmp" + ended + "-0")));
    // Only the leftovers go: the settings file and the link that leads to it both stay.
    EXPECT_TRUE(std::filesystem::is_regular_file(home / "dots" / "quilto.ini"));
    EXPECT_TRUE(std::filesystem::is_symlink(home / ".Quilto.ini"));
}
