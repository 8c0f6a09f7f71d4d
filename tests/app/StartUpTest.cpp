/*
 * Checks what start-up makes of the desktop height, the settings file, the locale and the home
 * directory. Apart from the plain scale table, the tests prepare the headless backend, run
 * QuiltoMain until a scripted close request or a failure ends it, and then read what remains: the
 * window, recorded draw and sound calls, globals and the file on disk. Tests that run several
 * games clear the backend and the globals before each one, and only then set the environment and
 * write the settings, because the reset would undo an earlier HOME.
 */
#include "app/StartUp.h"

#include "effects/THiddenMacDock.h"
#include "effects/TMacDockImitat_Horizontal.h"
#include "support/Fixture.h"

#include <algorithm>
#include <fstream>

namespace hl = plat::headless;

// The heights come in pairs on either side of each limit: 1921 rows still give 2.0, 1920 give 1.5.
// A limit thus belongs to the smaller scale.
TEST(ScaleForDesktop, FollowsTheDesktopRowsAtTheirBoundaries) {
    struct Case {
        int32_t height;
        float big, small;
    };
    const Case cases[] = {{2160, 2.0f, 1.75f}, {1921, 2.0f, 1.75f}, {1920, 1.5f, 1.25f},
                          {1600, 1.5f, 1.25f}, {1441, 1.5f, 1.25f}, {1440, 1.0f, 0.75f},
                          {1080, 1.0f, 0.75f}, {961, 1.0f, 0.75f}, {960, 0.75f, 0.5f},
                          {721, 0.75f, 0.5f},  {720, 0.5f, 0.25f}, {481, 0.5f, 0.25f},
                          {480, 0.35f, 0.1f},  {200, 0.35f, 0.1f}};
    for (const auto& c : cases) {
        EXPECT_EQ(ScaleForDesktop(c.height, 1), c.big) << c.height;
        EXPECT_EQ(ScaleForDesktop(c.height, 0), c.small) << c.height;
        EXPECT_EQ(ScaleForDesktop(c.height, 2), c.small) << c.height << " (flag 2 is not 1)";
    }
}

class StartUpTest : public HeadlessTest {
protected:
    // Bytes in file order: music, sound, size, level and one more. The stream closes on return, so
    // the file is complete before the game reads it.
    void writeSettings(std::vector<uint8_t> bytes) {
        std::ofstream out(home / ".Quilto.ini", std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Runs the program until its first frame has been presented, then asks it to close.
    void runUntilFirstFrameAndClose() {
        // The request is made whenever the script is called, so the game closes at its first look
        // at the input. The budget bounds the run should it not.
        hl::setInputScript([](int32_t) { hl::input().quitRequested = true; });
        hl::setFrameBudget(50);
        // The end of the program arrives as an exception, which leaves the globals standing for
        // the tests to inspect.
        EXPECT_THROW(QuiltoMain(), hl::ProgramEnded);
    }
    // Keeps the order of drawing, so an index in the result is also a place in the stack, 0 being
    // the lowest.
    static std::vector<hl::DrawCall> picturesInFrame(int32_t frame) {
        std::vector<hl::DrawCall> pictures;
        for (const auto& call : hl::drawCallsInFrame(frame))
            if (call.kind == hl::CallKind::Picture) pictures.push_back(call);
        return pictures;
    }
    static std::vector<std::string> soundsPlayed() {
        std::vector<std::string> names;
        for (const auto& call : hl::soundCalls())
            if (call.kind == hl::SoundKind::Play) names.push_back(call.sound);
        return names;
    }
};

TEST_F(StartUpTest, TheWindowFollowsTheDesktopAndTheStoredSize) {
    struct Case {
        int32_t desktop;
        uint8_t big;
        int32_t width, height;
    };
    // The sizes are 21 by 20 cells of whole pixels, a cell being 48 times the scale, rounded down.
    // At 480 rows and small size, 48 × 0.1 = 4.8 gives 4, hence 84 × 80 and not 100 × 96.
    const Case cases[] = {{2160, 1, 2016, 1920}, {2160, 0, 1764, 1680}, {1600, 1, 1512, 1440},
                          {1600, 0, 1260, 1200}, {1440, 1, 1008, 960},  {1440, 0, 756, 720},
                          {1080, 1, 1008, 960}, {1080, 0, 756, 720}, {961, 1, 1008, 960},
                          {960, 1, 756, 720},   {960, 0, 504, 480},  {768, 1, 756, 720},
                          {768, 0, 504, 480},   {721, 0, 504, 480},  {720, 1, 504, 480},
                          {720, 0, 252, 240},   {481, 1, 504, 480},  {480, 1, 336, 320},
                          {480, 0, 84, 80}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.desktop << " high, BigSize " << int(c.big));
        // Clears what the last case left behind; the display height has to be set after this.
        hl::reset();
        resetGlobals();
        hl::setEnvironment("HOME", home.string());
        hl::setDisplayHeight(c.desktop);
        writeSettings({1, 1, c.big, 2, 0});
        runUntilFirstFrameAndClose();
        EXPECT_EQ(hl::window().width, c.width);
        EXPECT_EQ(hl::window().height, c.height);
        EXPECT_EQ(hl::window().title, "Quilto");
        // The playing field is 20 cells wide, which leaves the 21st column of the window beside
        // it.
        EXPECT_EQ(screen_size, cell_size * 20);
    }
}

TEST_F(StartUpTest, TheFirstFrameShowsTheTitleScreen) {
    hl::setDisplayHeight(1080);
    writeSettings({1, 1, 1, 10, 0});
    runUntilFirstFrameAndClose();

    const auto pictures = picturesInFrame(0);
    // Stops before the fixed indices below could run past the end.
    ASSERT_GE(pictures.size(), 4u);
    EXPECT_EQ(pictures[0].picture, "incbin::Images/Background-504x480.jpg");
    // The picture is 504 × 480, so a factor of 2 fills the 1008 × 960 window at scale 1.
    EXPECT_EQ(pictures[0].scaleX, 2.0f);
    EXPECT_EQ(pictures[0].x, 0.0f);
    EXPECT_EQ(pictures[1].picture, "incbin::Images/NewTitle.jpg");
    EXPECT_EQ(pictures[1].x, 143.0f);
    EXPECT_EQ(pictures[1].y, 280.0f);
    EXPECT_EQ(pictures[1].scaleX, 1.0f);
    EXPECT_EQ(pictures[2].picture, "incbin::Images/TimeTrack.png");
    // 20 cells of 48 pixels: the time track starts where the playing field ends.
    EXPECT_EQ(pictures[2].x, 960.0f);
    EXPECT_EQ(pictures[3].picture, "incbin::Images/NewLevelTitles.jpg");
    // The frame is the level less 2, as 10 − 2 = 8, the last of nine.
    EXPECT_EQ(pictures[3].pictureFrame, 8) << "level 10 shows the last title";
    EXPECT_EQ(pictures[3].x, 239.0f);
    EXPECT_EQ(pictures[3].y, 564.0f);
    for (const auto& p : pictures) {
        // Full white leaves a picture in its own colours; a tint left over from other drawing
        // would show here.
        EXPECT_EQ(p.red, 255);
        EXPECT_EQ(p.green, 255);
        EXPECT_EQ(p.blue, 255);
    }
}

// The locale picks the pictures with text; the settings file reads and writes
// the same in either language.
TEST_F(StartUpTest, TheLocaleChoosesThePicturesWithTextOnce) {
    struct Case {
        const char* variable;
        const char* value;
        const char* language;
        const char* titles;
        const char* glow;
        const char* captions;
    };
    // Each variable is tried alone. German needs a German locale, while an empty LANG falls back
    // to English.
    const Case cases[] = {
        {"LANG", "en_US.UTF-8", "en", "incbin::Images/NewLevelTitles-en.jpg",
         "incbin::Images/NewLevelTitlesGlow-en.jpg", "incbin::Images/NewMenuTitles-en.png"},
        {"LC_MESSAGES", "en_GB.UTF-8", "en", "incbin::Images/NewLevelTitles-en.jpg",
         "incbin::Images/NewLevelTitlesGlow-en.jpg", "incbin::Images/NewMenuTitles-en.png"},
        {"LC_ALL", "en", "en", "incbin::Images/NewLevelTitles-en.jpg",
         "incbin::Images/NewLevelTitlesGlow-en.jpg", "incbin::Images/NewMenuTitles-en.png"},
        {"LANG", "de_DE.UTF-8", "de", "incbin::Images/NewLevelTitles.jpg",
         "incbin::Images/NewLevelTitlesGlow.jpg", "incbin::Images/NewMenuTitles.png"},
        {"LANG", "", "en", "incbin::Images/NewLevelTitles-en.jpg",
         "incbin::Images/NewLevelTitlesGlow-en.jpg", "incbin::Images/NewMenuTitles-en.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.variable << "=" << c.value);
        // Also removes the LC_ALL that the script of the previous case set, which would otherwise
        // outrank LANG in the next.
        hl::reset();
        resetGlobals();
        hl::setEnvironment("HOME", home.string());
        hl::setEnvironment(c.variable, c.value);
        writeSettings({0, 1, 1, 7, 4});
        // Whatever the environment says later, the game keeps its language.
        hl::setInputScript([](int32_t) {
            // LC_ALL goes before the other locale variables, so a second look at the locale would
            // find French. The script runs once the game is polling input, after the language has
            // been chosen.
            hl::setEnvironment("LC_ALL", "fr_FR.UTF-8");
            hl::input().quitRequested = true;
        });
        EXPECT_THROW(QuiltoMain(), hl::ProgramEnded);
        EXPECT_EQ(GameLanguage.code, c.language);
        const auto pictures = picturesInFrame(0);
        ASSERT_GE(pictures.size(), 4u);
        EXPECT_EQ(pictures[3].picture, c.titles);
        // Level 7 less 2, the same frame in both languages.
        EXPECT_EQ(pictures[3].pictureFrame, 5);
        // Guards the three pointers followed below.
        ASSERT_TRUE(LevelTitlesGlow && HiddenMacDock && HiddenMacDock->Imitat->Titels);
        EXPECT_EQ(LevelTitlesGlow->name, c.glow);
        EXPECT_EQ(HiddenMacDock->Imitat->Titels->name, c.captions);
        EXPECT_EQ(LevelTitles->frameCount, 9);
        EXPECT_EQ(BrickTotalCount, 7);
        // The language leaves no trace in the file: the five bytes come back as they were.
        EXPECT_EQ(*plat::readFile((home / ".Quilto.ini").string()), (std::vector<uint8_t>{0, 1, 1, 7, 4}));
    }
}

TEST_F(StartUpTest, TitlePicturesAreKeyedOnBlackAndTheRestOnMagenta) {
    runUntilFirstFrameAndClose();
    // The mask colour changes once, after the three title pictures and the star.
    std::vector<hl::DrawCall> masks;
    // Searches the whole run, not one frame, since the mask is set while pictures load.
    for (const auto& call : hl::drawCalls())
        if (call.kind == hl::CallKind::MaskColour) masks.push_back(call);
    // One change means that black is never set by a call: the title pictures rely on the mask in
    // force at the outset, so they have to load before the switch to magenta.
    ASSERT_EQ(masks.size(), 1u);
    EXPECT_EQ(masks[0].red, 255);
    EXPECT_EQ(masks[0].green, 0);
    EXPECT_EQ(masks[0].blue, 255);
}

TEST_F(StartUpTest, SoundsAndMusicFollowTheSettings) {
    struct Case {
        uint8_t music, sound;
        std::vector<std::string> played;
    };
    // Where both are on, the spoken title comes before the music.
    const Case cases[] = {
        {1, 1, {"incbin::Audio/QuiltoSpoken.ogg", "incbin::Audio/Quiltu-2-Quality-1.ogg"}},
        {1, 0, {"incbin::Audio/Quiltu-2-Quality-1.ogg"}},
        {0, 1, {"incbin::Audio/QuiltoSpoken.ogg"}},
        {0, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "music " << int(c.music) << " sound " << int(c.sound));
        hl::reset();
        resetGlobals();
        hl::setEnvironment("HOME", home.string());
        writeSettings({c.music, c.sound, 1, 2, 0});
        // Played before the first menu frame: look only at what start-up did.
        hl::setInputScript([](int32_t) { hl::input().quitRequested = true; });
        EXPECT_THROW(QuiltoMain(), hl::ProgramEnded);
        auto played = soundsPlayed();
        // Drops later sounds from the menu. The minimum keeps resize from padding a short list
        // with empty names, so a sound that was not played shows as a shorter list.
        played.resize(std::min(played.size(), c.played.size()));
        EXPECT_EQ(played, c.played);
        // The spoken title is loaded either way, and before the music.
        std::vector<std::string> loaded;
        for (const auto& call : hl::soundCalls())
            if (call.kind == hl::SoundKind::Load) loaded.push_back(call.sound);
        // The spoken title and the nine sounds kept in globals. The count must hold before index 9
        // is read.
        ASSERT_EQ(loaded.size(), 10u);
        EXPECT_EQ(loaded[0], "incbin::Audio/QuiltoSpoken.ogg");
        EXPECT_EQ(loaded[1], "incbin::Audio/Quiltu-2-Quality-1.ogg");
        EXPECT_EQ(loaded[9], "incbin::Audio/NewShowSolution.ogg");
    }
}

TEST_F(StartUpTest, EveryBuiltinPictureAndSoundLoads) {
    runUntilFirstFrameAndClose();
    // Goes through the addresses of the globals, so no pointer is copied, and names the one line
    // to extend when a picture is added.
    for (auto* picture : {&QuiltoTitle, &LevelTitles, &LevelTitlesGlow, &StarShowerImage, &Background,
                          &TimeTrack, &BrickImage, &EmptyBrickImage})
        EXPECT_TRUE(*picture != nullptr);
    for (auto* sound : {&MusicSound, &StarShowerSound, &WonSound, &WrongMovementSound, &ApplausSound,
                        &KlickSound, &KlackSound, &BlibSound, &ShowSolutionSound})
        EXPECT_TRUE(*sound != nullptr);
    ASSERT_TRUE(LevelTitles && StarShowerImage);
    EXPECT_EQ(LevelTitles->frameCount, 9);
    EXPECT_EQ(StarShowerImage->handleX, 53.5f);
}

// The bytes differ from one another where they can, so a level or switch written to the wrong
// place would show.
TEST_F(StartUpTest, AClosedWindowWritesTheSettings) {
    writeSettings({0, 1, 1, 7, 4});
    runUntilFirstFrameAndClose();
    EXPECT_EQ(*plat::readFile((home / ".Quilto.ini").string()), (std::vector<uint8_t>{0, 1, 1, 7, 4}));
}

TEST_F(StartUpTest, WithoutHomeTheSettingsLiveInTheAccountsHome) {
    const auto account = home / "account";
    std::filesystem::create_directory(account);
    // An unset and an empty HOME have to lead to the same place.
    for (const bool unset : {true, false}) {
        SCOPED_TRACE(unset ? "HOME unset" : "HOME empty");
        // Leaves HOME unset, which is the first case as it stands; the second sets it to an empty
        // string.
        hl::reset();
        resetGlobals();
        hl::setAccountHome(account.string());
        if (!unset) hl::setEnvironment("HOME", "");
        // The previous pass wrote its file here, so it is removed to give each pass its own.
        std::filesystem::remove(account / ".Quilto.ini");
        {
            // The block closes the stream, so the bytes are on disk before the game starts.
            std::ofstream out(account / ".Quilto.ini", std::ios::binary);
            // The length is given because the data begins with a zero byte, where a C string would
            // end.
            out.write("\x00\x01\x00\x06\x05", 5);
        }
        runUntilFirstFrameAndClose();
        EXPECT_EQ(std::filesystem::path(ini_file_name), account / ".Quilto.ini");  // either separator on Windows
        EXPECT_EQ(BrickTotalCount, 6);  // read from there
        EXPECT_EQ(*plat::readFile(ini_file_name), (std::vector<uint8_t>{0, 1, 0, 6, 5}));
    }
}

TEST_F(StartUpTest, WithNoHomeAtAllTheGamePlaysSaysSoOnceAndSavesNothing) {
    hl::unsetEnvironment("HOME");
    // An empty account home stands for having none, so both sources of a directory are gone.
    hl::setAccountHome("");
    const auto before = std::filesystem::current_path();
    // An empty home joined with the file name would give this path. It may exist beforehand, so
    // the test compares before and after instead of demanding that it is absent.
    const bool atRoot = std::filesystem::exists("/.Quilto.ini");
    testing::internal::CaptureStderr();
    // The title screen runs on; closed later, it has nowhere to save.
    hl::setInputScript([](int32_t frame) { hl::input().quitRequested = frame == 40; });
    hl::setFrameBudget(100);
    EXPECT_THROW(QuiltoMain(), hl::ProgramEnded);
    const std::string said = testing::internal::GetCapturedStderr();
    // Comparing the whole output means that the line may appear only once, at start or at close.
    EXPECT_EQ(said, "Quilto: kein Benutzerordner, daher werden die Einstellungen nicht gespeichert\n");
    EXPECT_GE(hl::framesPresented(), 40);
    EXPECT_EQ(ini_file_name, "");
    EXPECT_EQ(std::filesystem::exists("/.Quilto.ini"), atRoot);
    // A temporary name built from an empty file name would be a bare suffix in the working
    // directory, so that is searched as well.
    for (const auto& entry : std::filesystem::directory_iterator(before))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
}

// The line in the player's language, the system's reason after it.
TEST_F(StartUpTest, AWindowThatCannotOpenEndsWithOneLineAndStatusOne) {
    // Stays in force for both runs below. EXPECT_EXIT runs its statement in a child process, so
    // the first failure leaves this process unchanged and no reset is needed between them.
    hl::failWindow(true);
    EXPECT_EXIT(QuiltoMain(), testing::ExitedWithCode(1),
                "Quilto: Das Fenster kann nicht geöffnet werden: the headless window was told to fail");
    // The C locale names no language and gets the English line.
    hl::setEnvironment("LANG", "C");
    EXPECT_EXIT(QuiltoMain(), testing::ExitedWithCode(1),
                "Quilto: cannot open the window: the headless window was told to fail");
}

TEST_F(StartUpTest, TheWindowCarriesTheBuiltInIcon) {
    writeSettings({1, 1, 1, 2, 0});
    runUntilFirstFrameAndClose();
    // The window's record outlives the run and still counts as open, so its icon can be read.
    ASSERT_TRUE(hl::window().open);
    EXPECT_EQ(hl::window().icon, "incbin::Images/Icon.png");
    // a picture that is really built in and decodes, not just a name
    const auto icon = plat::loadPicture(hl::window().icon);
    // Has to stop the test, since the size is read through this pointer next.
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->width, 128);
    EXPECT_EQ(icon->height, 128);
}
