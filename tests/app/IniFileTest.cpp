/*
 * These tests put a settings file, link, FIFO or folder at the settings path, run the reading and
 * saving functions on it, and compare the game's globals and the bytes on disk with expected
 * values. The settings travel as five bytes in a fixed order: three flags, the level, then the
 * picture number. All state is shared through globals such as ini_file_name, MusicOn and BflyNr,
 * so the path and the picture have to be set before a read, and a loop that reads has to put the
 * globals back for each row. The later tests depend on order: a read settles what counts as
 * unchanged, and a global altered afterwards is what triggers a write.
 */
#include "app/IniFile.h"

#include "support/Fixture.h"
#include "support/PosixOnly.h"


#include <fstream>
#include <iterator>

namespace {

// The level keeps 32 bits here although the file gives it one byte, so a level of 258 in the
// global would not pass for a 2.
struct Stored {
    uint8_t music, sound, big;
    int32_t level;
    uint8_t butterfly;
    bool operator==(const Stored&) const = default;
};

// The initialisers follow Stored's member order, which is also the byte order in the file;
// swapping two of them would compare the wrong settings.
Stored globalsNow() { return {MusicOn, SoundOn, BigSize, BrickTotalCount, BflyNr}; }

// Binary mode matters on Windows, where text mode would turn a byte of value 10 into two bytes,
// and the six-byte row holds a 10. An empty vector still creates the file, with length zero.
void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

class IniFileTest : public HeadlessTest {
protected:
    // The 7 doubles as a marker: no row of the table below has 7 as its fifth byte, so a 7 found
    // after a read means the picture was left alone.
    void SetUp() override {
        HeadlessTest::SetUp();
        ini_file_name = (home / ".Quilto.ini").string();
        BflyNr = 7;  // the draw start-up made before reading
    }
};

TEST_F(IniFileTest, ReadsWhatItCanAndWritesFiveBytesBack) {
    // What the settings path is: nothing, a file of bytes, a link to such a
    // file, or something that is no file to read (whose initial values stay).
    enum class Path { Missing, File, LinkToFile, LinkToDevZero, Fifo, Directory };
    // The bytes are used only for File and LinkToFile. The read member serves twice: as the
    // globals expected after reading and as the source of the bytes expected after saving.
    struct Case {
        const char* what;
        Path path;
        std::vector<uint8_t> bytes;
        Stored read;
    };
    const Stored initial{1, 1, 1, 2, 7};
    // Each byte is judged by itself. A short file sets what it has: three zeros give 0, 0, 0 and
    // keep level 2 and picture 7. Levels 2 to 10 are in range, so 11 falls back to 2 while the
    // picture 5 beside it is still taken. Picture 12 is accepted and 13 keeps the 7.
    const Case cases[] = {
        {"missing", Path::Missing, {}, initial},
        {"empty", Path::File, {}, initial},
        {"3 bytes", Path::File, {0, 0, 0}, {0, 0, 0, 2, 7}},
        {"4 bytes", Path::File, {0, 1, 0, 6}, {0, 1, 0, 6, 7}},
        {"5 bytes", Path::File, {1, 0, 1, 9, 12}, {1, 0, 1, 9, 12}},
        {"6 bytes", Path::File, {0, 0, 1, 10, 3, 99}, {0, 0, 1, 10, 3}},
        // Only 1 is on wherever the game acts on a flag: a damaged byte reads
        // as off, so the icons and what plays agree.
        {"odd flags", Path::File, {2, 255, 7, 4, 0}, {0, 0, 0, 4, 0}},
        {"odd flags beside a 1", Path::File, {1, 128, 1, 4, 0}, {1, 0, 1, 4, 0}},
        {"level 0", Path::File, {1, 1, 1, 0, 5}, {1, 1, 1, 2, 5}},
        {"level 1", Path::File, {1, 1, 1, 1, 5}, {1, 1, 1, 2, 5}},
        {"level 11", Path::File, {1, 1, 1, 11, 5}, {1, 1, 1, 2, 5}},
        {"level 255", Path::File, {1, 1, 1, 255, 5}, {1, 1, 1, 2, 5}},
        {"picture 13", Path::File, {1, 1, 1, 3, 13}, {1, 1, 1, 3, 7}},
        {"picture 200", Path::File, {1, 1, 1, 3, 200}, {1, 1, 1, 3, 7}},
        {"link to a file", Path::LinkToFile, {0, 0, 0, 5, 1}, {0, 0, 0, 5, 1}},
        {"link to /dev/zero", Path::LinkToDevZero, {}, initial},
        {"FIFO without a writer", Path::Fifo, {}, initial},
        {"directory", Path::Directory, {}, initial},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const bool posixOnly = c.path == Path::Fifo || c.path == Path::LinkToDevZero;
        if (skipRow(!PosixSystem && posixOnly, c.what, "Windows has no FIFOs and no /dev/zero")) continue;
        if (skipRow(c.path == Path::LinkToFile && !symlinksWork(), c.what, NoSymlinks)) continue;
        // The row before left its values in the globals: after the link to a file the level is 5,
        // yet the next row expects 2. The path and the picture are set after the reset, as in
        // SetUp.
        resetGlobals();
        ini_file_name = (home / ".Quilto.ini").string();
        BflyNr = 7;
        // Every row uses the same name, and a link, FIFO or folder left there would make the next
        // one fail to be created. Links are removed as links, without touching what they lead to.
        std::filesystem::remove_all(home);
        std::filesystem::create_directories(home);
        switch (c.path) {
            case Path::Missing: break;
            case Path::File: writeBytes(ini_file_name, c.bytes); break;
            case Path::LinkToFile:
                writeBytes((home / "elsewhere").string(), c.bytes);
                std::filesystem::create_symlink(home / "elsewhere", ini_file_name);
                break;
            case Path::LinkToDevZero: std::filesystem::create_symlink("/dev/zero", ini_file_name); break;
            case Path::Fifo: ASSERT_TRUE(makeFifo(ini_file_name)); break;
            case Path::Directory: std::filesystem::create_directory(ini_file_name); break;
        }

        ReadIniFile();  // a FIFO read that waited for a writer would hang here
        EXPECT_EQ(globalsNow(), c.read);

        // Saving straight after the read shows that the file is written from the globals, not
        // copied: one of three or six bytes comes back as five.
        SaveIniFile();
        if (c.path == Path::Directory) {
            // The fresh file cannot be renamed over a directory: nothing is
            // written, and nothing is left behind either.
            EXPECT_TRUE(std::filesystem::is_directory(ini_file_name));
            // The one entry is the directory that was made at the settings name.
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home), {}), 1);
            continue;
        }
        // The player's own link to the player's own file stays and is saved through.
        EXPECT_EQ(std::filesystem::is_symlink(ini_file_name), c.path == Path::LinkToFile);
        // The rows with the FIFO and the link to /dev/zero get here too, and must now have the
        // five bytes readable at the name, with no link left there.
        const auto written = plat::readFile(ini_file_name);
        ASSERT_TRUE(written.has_value());
        // The expectation comes from the accepted values, so {1, 1, 1, 11, 5} is saved as 1, 1, 1,
        // 2, 5. The cast is needed because braces refuse to narrow the 32-bit level.
        const std::vector<uint8_t> expected{c.read.music, c.read.sound, c.read.big,
                                            static_cast<uint8_t>(c.read.level), c.read.butterfly};
        EXPECT_EQ(*written, expected);
    }
}

TEST_F(IniFileTest, SavingStopsTheMusicOnlyWhenItIsOn) {
    auto music = std::make_shared<plat::Sound>();
    music->name = "music";
    // A minute is long enough that the sound does not run out by itself between the checks.
    music->lengthMs = 60000;
    MusicChannel = plat::startSound(music);
    // The case with music off has to come first, because the second save ends the sound and leaves
    // nothing playing to check.
    MusicOn = 0;
    SaveIniFile();
    EXPECT_TRUE(plat::stillPlaying(MusicChannel));
    MusicOn = 1;
    SaveIniFile();
    EXPECT_FALSE(plat::stillPlaying(MusicChannel));
}

TEST_F(IniFileTest, SavingLeavesNoTemporaryFileAndReplacesTheOldOne) {
    // Eight bytes are more than a save writes, so writing over the old content without cutting it
    // off would leave 9s at the end and fail the comparison.
    writeBytes(ini_file_name, {9, 9, 9, 9, 9, 9, 9, 9});
    MusicOn = 0;
    BrickTotalCount = 8;
    SaveIniFile();
    // The 0 and the 8 are set above; the 1s and the 7 are start values, since this test never
    // reads the file.
    EXPECT_EQ(*plat::readFile(ini_file_name), (std::vector<uint8_t>{0, 1, 1, 8, 7}));
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(home)) ++files;
    EXPECT_EQ(files, 1);
}

TEST_F(IniFileTest, AFailedSaveIsSaidOnceOnStandardError) {
    struct Case {
        const char* what;
        std::filesystem::path path;
    };
    std::filesystem::create_directory(home / "taken");
    // A folder sitting at the settings name itself makes the second case fail at the last step,
    // whereas the first has no folder to write into.
    std::filesystem::create_directory(home / "taken" / ".Quilto.ini");
    const Case cases[] = {
        {"folder gone", home / "no-such-dir" / ".Quilto.ini"},
        {"a folder at the name", home / "taken" / ".Quilto.ini"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ini_file_name = utf8Path(c.path);
        testing::internal::CaptureStderr();
        // Two saves in a row must give the message once, as the whole captured text is compared.
        // The second case expects it again with its own path, although no save has succeeded in
        // between.
        SaveIniFile();
        SaveIniFile();
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "Quilto: Die Einstellungen konnten nicht in " + ini_file_name + " gespeichert werden\n");
        EXPECT_FALSE(std::filesystem::is_regular_file(c.path));
    }
    testing::internal::CaptureStderr();
    ini_file_name = utf8Path(home / ".Quilto.ini");
    SaveIniFile();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "a save that works says nothing";
}

// Dotfile managers link ~/.Quilto.ini to a file kept elsewhere: the player's
// own link to the player's own file is saved through, into the target's
// folder; any other link (one another user made or one leading to another
// user's file) is replaced by the file itself, never written through.
TEST_F(IniFileTest, OnlyThePlayersOwnLinksToThePlayersOwnFilesAreSavedThrough) {
    if (!symlinksWork()) GTEST_SKIP() << NoSymlinks;
    namespace fs = std::filesystem;
    enum class Link { Mine, Strangers };
    // A relative destination is resolved from the folder the link lies in, so dots/step holding
    // "quilto.ini" leads to dots/quilto.ini.
    struct Hop {
        std::string name;  // relative to home
        std::string to;    // as the link holds it
        Link owner;
    };
    // With followed set, the save must land in the target and leave the link standing; otherwise
    // the link gives way to a plain file and the target keeps its bytes. Rows that hand something
    // to another user need the rights to do so and are skipped without them.
    struct Case {
        const char* what;
        std::vector<Hop> hops;  // the first is .Quilto.ini
        bool targetIsStrangers;
        bool followed;
        bool needsRoot;
    };
    const Case cases[] = {
        {"own link, own file", {{".Quilto.ini", "dots/quilto.ini", Link::Mine}}, false, true, false},
        {"own link, absolute target", {{".Quilto.ini", "", Link::Mine}}, false, true, false},
        {"two own links", {{".Quilto.ini", "dots/step", Link::Mine}, {"dots/step", "quilto.ini", Link::Mine}},
         false, true, false},
        {"own link to another user's file", {{".Quilto.ini", "dots/quilto.ini", Link::Mine}}, true, false, true},
        {"another user's link", {{".Quilto.ini", "dots/quilto.ini", Link::Strangers}}, false, false, true},
        {"own link through another user's link",
         {{".Quilto.ini", "dots/step", Link::Mine}, {"dots/step", "quilto.ini", Link::Strangers}}, false, false,
         true},
        {"link leading nowhere", {{".Quilto.ini", "dots/gone", Link::Mine}}, false, false, false},
        {"link to a folder", {{".Quilto.ini", "dots", Link::Mine}}, false, false, false},
        {"link to a device", {{".Quilto.ini", "/dev/null", Link::Mine}}, false, false, false},
        {"link to itself", {{".Quilto.ini", ".Quilto.ini", Link::Mine}}, false, false, false},
    };
    for (const auto& c : cases) {
        if (skipRow(c.needsRoot && !canGiveAway(), c.what, NotRoot)) continue;
        SCOPED_TRACE(c.what);
        fs::remove_all(home);
        fs::create_directories(home / "dots");
        const fs::path target = home / "dots" / "quilto.ini";
        writeBytes(target.string(), {0, 0, 0, 9, 3});
        if (c.targetIsStrangers) {
            ASSERT_TRUE(giveAway(target));
        }
        for (const auto& hop : c.hops) {
            const fs::path at = home / hop.name;
            // A link can be made without its destination existing, which the rows leading nowhere
            // and to itself rely on.
            fs::create_symlink(hop.to.empty() ? target : fs::path(hop.to), at);
            if (hop.owner == Link::Strangers) {
                ASSERT_TRUE(giveAway(at));
            }
        }
        ini_file_name = (home / ".Quilto.ini").string();
        MusicOn = 0;
        BrickTotalCount = 4;
        BflyNr = 5;
        SaveIniFile();

        const std::vector<uint8_t> saved{0, 1, 1, 4, 5}, before{0, 0, 0, 9, 3};
        EXPECT_EQ(fs::is_symlink(ini_file_name), c.followed);
        // The old and new bytes differ in four of five places, so the target shows clearly whether
        // it was written.
        EXPECT_EQ(*plat::readFile(target.string()), c.followed ? saved : before);
        ASSERT_TRUE(plat::readFile(ini_file_name).has_value());
        EXPECT_EQ(*plat::readFile(ini_file_name), saved);
        // Written beside the target and renamed: no fresh file is left anywhere.
        for (const auto& folder : {home, home / "dots"})
            for (const auto& entry : fs::directory_iterator(folder))
                EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    }
}

TEST_F(IniFileTest, AChangeIsWrittenAtTheNextFrameAndOnlyAChange) {
    // After this read 1, 1, 1, 4, 3 count as the stored settings, and KeepSettingsSaved writes
    // only when the globals differ from them.
    writeBytes(ini_file_name, {1, 1, 1, 4, 3});
    ReadIniFile();
    // Nothing changed: the file is not touched (a removed one stays removed).
    std::filesystem::remove(ini_file_name);
    KeepSettingsSaved();
    EXPECT_FALSE(std::filesystem::exists(ini_file_name));

    MusicOn = 0;
    KeepSettingsSaved();
    // One changed flag writes all five bytes, the other four as they were read.
    EXPECT_EQ(*plat::readFile(ini_file_name), (std::vector<uint8_t>{0, 1, 1, 4, 3}));
    BrickTotalCount = 5;
    KeepSettingsSaved();
    EXPECT_EQ(*plat::readFile(ini_file_name), (std::vector<uint8_t>{0, 1, 1, 5, 3}));

    // Written once per change, not again every frame.
    std::filesystem::remove(ini_file_name);
    KeepSettingsSaved();
    EXPECT_FALSE(std::filesystem::exists(ini_file_name));
}

TEST_F(IniFileTest, WithoutAFileOnlyAChangeWritesOneBeforeTheEnd) {
    // Reading a missing file also settles what counts as unchanged, so the picture drawn at
    // start-up is not taken for a change.
    ReadIniFile();
    KeepSettingsSaved();
    EXPECT_FALSE(std::filesystem::exists(ini_file_name));
    SoundOn = 0;
    KeepSettingsSaved();
    EXPECT_EQ(*plat::readFile(ini_file_name), (std::vector<uint8_t>{1, 0, 1, 2, 7}));
}
