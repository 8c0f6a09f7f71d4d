// The options screen and what each option does, through the whole program on
// the headless machine.
#include "app/IconBar.h"
#include "app/OptionsScreen.h"
#include "effects/THiddenMacDock.h"
#include "support/Fixture.h"
#include "support/SettingsConf.h"
#include "tests/app/GameDriver.h"

#include <fstream>

namespace hl = plat::headless;
using flow::GameDriver;
using flow::Screen;
using flow::Step;

namespace {

const std::string Heading = "incbin::Images/OptionsHeading.png";
const std::string Texts = "incbin::Images/OptionTexts.png";
const std::string Stars = "incbin::Images/Star.png";
const std::string Klick = "incbin::Audio/Klick-Quality-0.ogg";
const std::string Music = "incbin::Audio/Quiltu-2-Quality-1.ogg";

// Unscaled places on the options screen (scale 1 on the 1080-pixel desktop).
constexpr int32_t RowTop = 190, RowPitch = 84;
std::pair<int32_t, int32_t> valueSpot(int32_t row) { return {698, RowTop + RowPitch * row + 32}; }
std::pair<int32_t, int32_t> leftArrowSpot(int32_t row) { return {474, RowTop + RowPitch * row + 32}; }
constexpr std::pair<int32_t, int32_t> BackSpot{480, 854};

// The sound calls after `from` of `kind` for `name` (Volume calls name the playing sound).
std::vector<hl::SoundCall> soundCalls(hl::SoundKind kind, const std::string& name, size_t from = 0) {
    std::vector<hl::SoundCall> out;
    const auto& all = hl::soundCalls();
    for (size_t i = from; i < all.size(); ++i)
        if (all[i].kind == kind && all[i].sound == name) out.push_back(all[i]);
    return out;
}

class OptionsTest : public HeadlessTest {
protected:
    void writeConfig(const std::string& text) const { WriteSettingsConf(home, text); }
    std::string configText() const { return SettingsConfText(home); }
    void atLevel(int32_t level) const {
        std::ofstream out(home / ".Quilto.ini", std::ios::binary);
        const std::array<char, 5> bytes{1, 1, 1, static_cast<char>(level), 4};
        out.write(bytes.data(), bytes.size());
    }
    bool onOptions() const { return game.picturesOfLastFrame().contains(Heading); }
    // The text cell drawn for row `row`'s value in the last frame, or -1.
    int32_t valueCellShown(int32_t row) const {
        for (const auto& call : game.lastFrame())
            if (call.kind == hl::CallKind::Picture && call.picture == Texts && call.x == 498.0f &&
                call.y == static_cast<float>(RowTop + RowPitch * row))
                return call.pictureFrame;
        return -1;
    }
    // A key goes down for one frame, as the system reports it: pressed and held.
    GameDriver& key(int32_t code, bool shift = false) {
        game.then([code, shift] {
            hl::input().presses.push_back({.key = code, .shift = shift});
            hl::input().keys.insert(code);
            return Step::Done;
        });
        game.then([code] {
            hl::input().keys.erase(code);
            return Step::Done;
        });
        return game.waitFrames(1);
    }
    GameDriver& pad(plat::detail::PadButton button) {
        game.then([button, f = std::make_shared<int32_t>(0)] {
            if ((*f)++ == 0) hl::pad().press(button);
            else hl::pad().release(button);
            return *f < 2 ? Step::Again : Step::Done;
        });
        return game.waitFrames(2);
    }
    GameDriver& click(std::pair<int32_t, int32_t> at) { return game.click(at.first, at.second).waitFrames(2); }
    GameDriver& clickIcon(int32_t k) { return game.clickIcon(k, IconBarWidthAtStartUp).waitFrames(2); }
    GameDriver game;
};

// ---------------------------------------------------------------- the screen

TEST_F(OptionsTest, TheIconOAndThePadsStartOpenItAndEscapeBackAndBLeaveIt) {
    using Pad = plat::detail::PadButton;
    int32_t opened = 0, left = 0;
    const auto isOpen = [&] {
        EXPECT_TRUE(onOptions());
        if (onOptions()) ++opened;
    };
    const auto isClosed = [&] {
        SCOPED_TRACE(testing::Message() << "closing " << left);
        EXPECT_FALSE(onOptions());
        EXPECT_TRUE(game.picturesOfLastFrame().contains("incbin::Images/NewTitle.jpg"));
        ++left;
    };
    game.waitFor(Screen::Title).waitFrames(3);
    clickIcon(OptionsIcon).check(isOpen);
    key(plat::key::Escape).check(isClosed);
    key(plat::key::O).check(isOpen);
    click(BackSpot).check(isClosed);
    pad(Pad::Start).check(isOpen);
    pad(Pad::B).check(isClosed);
    // Enter on the way back (the last row, one up from the first) leaves too.
    key(plat::key::O).check(isOpen);
    key(plat::key::Up);
    key(plat::key::Enter).check(isClosed);
    game.closeWindow();
    EXPECT_TRUE(game.run());
    EXPECT_EQ(opened, 4);
    EXPECT_EQ(left, 4);
    // Leaving with Escape asked no quit question on the title.
    EXPECT_TRUE(hl::questionsAsked().empty());
}

TEST_F(OptionsTest, KeysMouseAndPadEachStepARowAndTheChangeShowsAndIsSavedAtOnce) {
    using Pad = plat::detail::PadButton;
    game.waitFor(Screen::Title).waitFrames(3);
    key(plat::key::O).check([&] {
        EXPECT_EQ(valueCellShown(MarksRow), 7);  // off
        EXPECT_EQ(valueCellShown(CalmRow), 7);
    });
    // keys: Enter on the first row, Tab twice, Right, then Shift+Tab and Left
    key(plat::key::Enter).check([&] {
        EXPECT_EQ(PieceMarks, 1);
        EXPECT_EQ(valueCellShown(MarksRow), 8);  // on, in the very next frame
        EXPECT_NE(configText().find("marks=1\n"), std::string::npos);
    });
    key(plat::key::Tab);
    key(plat::key::Tab);
    key(plat::key::Right).check([&] { EXPECT_EQ(CalmPlay, 1); });
    key(plat::key::Tab, true);
    key(plat::key::Left).check([&] {
        EXPECT_EQ(PieceColours, 1);
        EXPECT_EQ(valueCellShown(ColoursRow), 10);  // colour-blind
    });
    // pad: down to the motion row and A
    pad(Pad::Down);
    pad(Pad::Down);
    pad(Pad::Down);
    pad(Pad::Down);
    pad(Pad::A).check([&] {
        EXPECT_EQ(ReducedMotion, 1);
        EXPECT_EQ(valueCellShown(MotionRow), 12);  // reduced
    });
    // mouse: a click on a value steps it on, on the left arrow back
    click(valueSpot(MotionRow)).check([&] { EXPECT_EQ(ReducedMotion, 0); });
    click(leftArrowSpot(MusicVolumeRow));
    click(leftArrowSpot(MusicVolumeRow)).check([&] { EXPECT_EQ(MusicVolume, 80); });
    click(valueSpot(MusicVolumeRow)).check([&] { EXPECT_EQ(MusicVolume, 90); });
    key(plat::key::Escape);
    game.closeWindow();
    EXPECT_TRUE(game.run());
    EXPECT_EQ(configText(), "fullscreen=0\nmarks=1\ncalm=1\ncolours=colour-blind\nmotion=full\nmusic_volume=90\n");
    // The five-byte file is what it always was.
    EXPECT_EQ(std::filesystem::file_size(home / ".Quilto.ini"), 5u);
}

// At every scale the mouse finds the rows where they are drawn, and above
// scale 1 the pictures come from the set at twice the detail.
TEST_F(OptionsTest, TheMouseHitsTheRowsAtEveryScale) {
    struct Case {
        int32_t display;
        float scale;
        int32_t detail;
    };
    for (const Case c : {Case{600, 0.5f, 1}, Case{1080, 1.0f, 1}, Case{2160, 2.0f, 2}}) {
        SCOPED_TRACE(c.display);
        SetUp();
        hl::setDisplayHeight(c.display);
        GameDriver run;
        const auto at = [&](std::pair<int32_t, int32_t> p) {
            return std::pair{static_cast<int32_t>(static_cast<float>(p.first) * c.scale),
                             static_cast<int32_t>(static_cast<float>(p.second) * c.scale)};
        };
        run.waitFor(Screen::StartUp).waitFor(Screen::Title).waitFrames(3);
        run.then([] {
            hl::input().presses.push_back({.key = plat::key::O});
            return Step::Done;
        });
        run.waitFrames(2).check([&] {
            EXPECT_EQ(GlobalScale, c.scale);
            bool drawn = false;
            for (const auto& call : run.lastFrame())
                drawn |= call.picture == Texts && call.detail == c.detail && call.scaleX == c.scale;
            EXPECT_TRUE(drawn);
        });
        const auto calm = at(valueSpot(CalmRow));
        run.click(calm.first, calm.second).waitFrames(2).check([] { EXPECT_EQ(CalmPlay, 1); });
        const auto arrow = at(leftArrowSpot(SoundsVolumeRow));
        run.click(arrow.first, arrow.second).waitFrames(2).check([] { EXPECT_EQ(SoundsVolume, 90); });
        const auto back = at(BackSpot);
        run.click(back.first, back.second).waitFrames(2).check([&] {
            EXPECT_TRUE(run.picturesOfLastFrame().contains("incbin::Images/NewTitle.jpg"));
        });
        run.closeWindow();
        EXPECT_TRUE(run.run());
    }
}

// ---------------------------------------------------------------- volumes

TEST_F(OptionsTest, VolumesReachTheMixerAtOnceAndAtStartAndNotAtAllAtFull) {
    // At full volume the mixer is never told a volume (the star shower sets its own).
    {
        GameDriver plain;
        plain.waitFor(Screen::Title).waitFrames(5).closeWindow();
        EXPECT_TRUE(plain.run());
        size_t volumes = 0;
        for (const auto& call : hl::soundCalls()) volumes += call.kind == hl::SoundKind::Volume ? 1 : 0;
        EXPECT_EQ(volumes, 0u);
    }
    SetUp();
    writeConfig("music_volume=30\nsounds_volume=50\n");
    size_t before = 0;
    game.waitFor(Screen::Title).check([&] {
        const auto music = soundCalls(hl::SoundKind::Volume, Music);
        ASSERT_EQ(music.size(), 1u);
        EXPECT_FLOAT_EQ(music[0].volume, 0.3f);
        EXPECT_EQ(music[0].channel, MusicChannel);
        const auto spoken = soundCalls(hl::SoundKind::Volume, "incbin::Audio/QuiltoSpoken.ogg");
        ASSERT_EQ(spoken.size(), 1u);
        EXPECT_FLOAT_EQ(spoken[0].volume, 0.5f);
    });
    key(plat::key::O);
    key(plat::key::Down);
    key(plat::key::Down);
    key(plat::key::Down).check([&] { before = hl::soundCalls().size(); });
    key(plat::key::Right).check([&] {
        const auto music = soundCalls(hl::SoundKind::Volume, Music, before);
        ASSERT_EQ(music.size(), 1u);
        EXPECT_FLOAT_EQ(music[0].volume, 0.4f);
        EXPECT_EQ(music[0].channel, MusicChannel);
    });
    key(plat::key::Down).check([&] { before = hl::soundCalls().size(); });
    // Sounds: a click plays at the new volume with every step.
    key(plat::key::Left).check([&] {
        ASSERT_EQ(soundCalls(hl::SoundKind::Play, Klick, before).size(), 1u);
        const auto klick = soundCalls(hl::SoundKind::Volume, Klick, before);
        ASSERT_EQ(klick.size(), 1u);
        EXPECT_FLOAT_EQ(klick[0].volume, 0.4f);
        before = hl::soundCalls().size();
    });
    key(plat::key::Left);
    key(plat::key::Left);
    key(plat::key::Left);
    key(plat::key::Left).check([&] {
        EXPECT_EQ(SoundsVolume, 0);
        before = hl::soundCalls().size();
    });
    key(plat::key::Left).check([&] {
        EXPECT_EQ(SoundsVolume, 0) << "no step below nothing";
        const auto klick = soundCalls(hl::SoundKind::Volume, Klick, before);
        ASSERT_EQ(klick.size(), 1u);
        EXPECT_FLOAT_EQ(klick[0].volume, 0.0f);
    });
    // M still switches the music off and on; it comes back at its volume.
    key(plat::key::Escape);
    key(plat::key::M).check([&] { EXPECT_EQ(MusicOn, 0); });
    key(plat::key::M).check([&] {
        EXPECT_EQ(MusicOn, 1);
        EXPECT_FLOAT_EQ(soundCalls(hl::SoundKind::Volume, Music).back().volume, 0.4f);
    });
    game.closeWindow();
    EXPECT_TRUE(game.run());
}

// ---------------------------------------------------------------- calm play

TEST_F(OptionsTest, CalmPlayDrawsNoBarAndASolveLongAfterTheLimitRaisesTheLevel) {
    writeConfig("calm=1\n");
    atLevel(2);  // 15 seconds
    int32_t playFrames = 0, barsDrawn = 0;
    game.waitFor(Screen::Title).hold(plat::key::Enter).waitFor(Screen::Play);
    game.then([&] {
        for (const auto& call : game.lastFrame()) barsDrawn += call.kind == hl::CallKind::Rect ? 1 : 0;
        EXPECT_TRUE(game.picturesOfLastFrame().contains("incbin::Images/TimeTrack.png")) << "the track stays";
        return ++playFrames < 20 * 60 ? Step::Again : Step::Pass;  // 20 s, past the limit
    });
    game.solve().waitFor(Screen::Title).check([&] {
        EXPECT_EQ(ToLate, 0);
        EXPECT_EQ(BrickTotalCount, 3);
    });
    game.waitFrames(3).closeWindow();
    EXPECT_TRUE(game.run());
    EXPECT_EQ(barsDrawn, 0);
}

TEST_F(OptionsTest, CalmPlayStillLowersTheLevelOnAGiveUp) {
    writeConfig("calm=1\n");
    atLevel(5);
    game.waitFor(Screen::Title).hold(plat::key::Enter).waitFor(Screen::Play).waitFrames(3);
    game.hold(plat::key::Escape).waitFor(Screen::Solution).hold(plat::key::Escape).waitFor(Screen::Title);
    game.check([] { EXPECT_EQ(BrickTotalCount, 4); }).closeWindow();
    EXPECT_TRUE(game.run());
}

// ---------------------------------------------------------------- motion

TEST_F(OptionsTest, LessMotionCelebratesWithStillStarsAndNoButterfliesAndTheBarJumps) {
    writeConfig("motion=reduced\n");
    atLevel(9);
    std::vector<hl::DrawCall> firstStars;
    int32_t framesWithStars = 0, butterfliesDrawn = 0;
    game.waitFor(Screen::Title).hold(plat::key::Enter).solve().waitFor(Screen::Title);
    game.then([&] {
        std::vector<hl::DrawCall> stars;
        for (const auto& call : game.lastFrame()) {
            if (call.kind != hl::CallKind::Picture) continue;
            if (call.picture == Stars) stars.push_back(call);
            if (call.picture.find("Butterfl") != std::string::npos) ++butterfliesDrawn;
        }
        if (stars.empty()) return framesWithStars == 0 ? Step::Again : Step::Pass;
        if (firstStars.empty()) firstStars = stars;
        // Still: the same stars at the same places, sizes, turn and opacity in every frame.
        EXPECT_EQ(stars.size(), firstStars.size());
        for (size_t i = 0; i < stars.size() && i < firstStars.size(); ++i) {
            EXPECT_EQ(stars[i].x, firstStars[i].x);
            EXPECT_EQ(stars[i].y, firstStars[i].y);
            EXPECT_EQ(stars[i].scaleX, firstStars[i].scaleX);
            EXPECT_EQ(stars[i].rotation, 0.0f);
            EXPECT_EQ(stars[i].alpha, 1.0f);
        }
        ++framesWithStars;
        return Step::Again;
    });
    // The bar: from hidden to fully in view in one frame once the mouse comes.
    game.moveMouse(480, 200).waitFrames(200).check([] { EXPECT_EQ(HiddenMacDock->Value, 0.0f); });
    game.moveMouse(480, 950).waitFrames(1).check([] { EXPECT_EQ(HiddenMacDock->Value, 1.0f); });
    game.closeWindow();
    EXPECT_TRUE(game.run());
    EXPECT_EQ(BrickTotalCount, 10);
    EXPECT_EQ(firstStars.size(), 40u);  // two rings at the top level
    // As long as the shower of ten pieces: twice its period of 4002 ms.
    EXPECT_NEAR(framesWithStars, 8004 * 60 / 1000, 2);
    EXPECT_EQ(butterfliesDrawn, 0);
    for (const auto& butterfly : Bfly) EXPECT_FALSE(butterfly);
    EXPECT_EQ(soundCalls(hl::SoundKind::Play, "incbin::Audio/Applaus-long-version-Quality-0.ogg").size(), 1u);
}

// ---------------------------------------------------------------- language

TEST_F(OptionsTest, TheLanguageChangesEveryPictureAndTheManualAtOnceAndAtTheNextStart) {
    hl::setEnvironment("TMPDIR", home.string());
    game.waitFor(Screen::Title).check([&] {
        EXPECT_TRUE(game.picturesOfLastFrame().contains("incbin::Images/NewLevelTitles.jpg"));
    });
    key(plat::key::O);
    key(plat::key::Up);
    key(plat::key::Up);
    key(plat::key::Right).check([&] {  // from the system's to English
        EXPECT_EQ(LanguageChoice, "en");
        EXPECT_TRUE(game.picturesOfLastFrame().contains("incbin::Images/OptionsHeading-en.png"));
        EXPECT_TRUE(game.picturesOfLastFrame().contains("incbin::Images/Back_to_Menu-en.jpg"));
        // The row shows "English" from the shared sheet of the languages' own names.
        bool shown = false;
        for (const auto& call : game.lastFrame())
            shown |= call.picture == "incbin::Images/OptionLanguages.png" && call.pictureFrame == 0 &&
                     call.y == static_cast<float>(RowTop + RowPitch * LanguageRow);
        EXPECT_TRUE(shown);
    });
    key(plat::key::Escape).check([&] {
        EXPECT_TRUE(game.picturesOfLastFrame().contains("incbin::Images/NewLevelTitles-en.jpg"));
        EXPECT_EQ(HiddenMacDock->Imitat->Titels->name, "incbin::Images/NewMenuTitles-en.png");
    });
    key(plat::key::F1).check([&] {
        ASSERT_EQ(hl::documentsOpened().size(), 1u);
        EXPECT_EQ(hl::documentsOpened()[0], plat::fileUrl(home.string() + "/Quilto-Reference.html"));
    });
    game.closeWindow();
    EXPECT_TRUE(game.run());
    EXPECT_EQ(configText(), "fullscreen=0\nlanguage=en\n");

    // The next start speaks English from its first frame, whatever LANG says.
    resetGlobals();
    hl::reset();
    hl::setEnvironment("HOME", home.string());
    hl::setEnvironment("LANG", "de_DE.UTF-8");
    GameDriver again;
    again.waitFor(Screen::Title).check([&] {
        EXPECT_TRUE(again.picturesOfLastFrame().contains("incbin::Images/NewLevelTitles-en.jpg"));
    });
    again.closeWindow();
    EXPECT_TRUE(again.run());
}

}  // namespace
