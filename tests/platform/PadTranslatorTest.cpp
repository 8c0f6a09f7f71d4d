/*
 * Checks how a game pad's buttons and stick become key presses, typed characters, held keys and
 * pointer movement. The tests feed in presses and tilts, set the clock and the window width with
 * advance, and then take the results out. Taking presses empties them, and reading a held key uses
 * up a short tap, so the order of the reads is part of each test. The chosen stick use decides
 * whether directions give arrow keys or move the pointer.
 */
#include "platform/common/PadTranslator.h"

#include <gtest/gtest.h>

namespace {

using plat::KeyPress;
using plat::StickUse;
using plat::detail::PadButton;
using plat::detail::PadTranslator;
namespace key = plat::key;

// Keeps only the key codes: a comparison through this does not see the repeat mark or the
// modifier.
std::vector<int32_t> keysOf(const std::vector<KeyPress>& presses) {
    std::vector<int32_t> keys;
    for (const auto& p : presses) keys.push_back(p.key);
    return keys;
}

TEST(PadTranslatorTest, EachButtonIsItsKey) {
    struct Case {
        PadButton button;
        std::vector<KeyPress> presses;
        std::vector<int32_t> typed;
    };
    const Case cases[] = {
        {PadButton::A, {{key::Enter}}, {}},
        {PadButton::B, {{key::Escape}}, {}},
        {PadButton::X, {{key::Space}}, {' '}},  // the typed space is what turns
        {PadButton::Y, {{key::R}}, {}},         // the other way round
        {PadButton::Back, {{key::F1}}, {}},
        {PadButton::Start, {{19}}, {}},
        {PadButton::LeftShoulder, {{key::Tab, false, true}}, {}},
        {PadButton::RightShoulder, {{key::Tab}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.button));
        PadTranslator pad;
        pad.advance(0, 1000);
        pad.press(c.button);
        pad.press(c.button);  // a second down without an up is no second press
        EXPECT_EQ(pad.takePresses(), c.presses);
        EXPECT_EQ(pad.takeTyped(), c.typed);
        {
            // These reads also use up the press, which is why the key reads as up right after the
            // release below.
            EXPECT_TRUE(pad.holds(c.presses[0].key));
            EXPECT_TRUE(pad.holds(c.presses[0].key)) << "held while down";
            pad.release(c.button);
            EXPECT_FALSE(pad.holds(c.presses[0].key));
        }
    }
}

TEST(PadTranslatorTest, ATapQuickerThanAFrameReadsHeldOnce) {
    PadTranslator pad;
    pad.press(PadButton::A);
    pad.release(PadButton::A);
    // Both press and release came before this first read, so it reports the tap once and the next
    // read finds nothing.
    EXPECT_TRUE(pad.holds(key::Enter));
    EXPECT_FALSE(pad.holds(key::Enter));
}

TEST(PadTranslatorTest, AHeldDirectionStepsAtTheKeyRepeatInCellUse) {
    PadTranslator pad;
    pad.use(StickUse::Cells);
    pad.advance(1000, 1000);
    pad.press(PadButton::Right);
    EXPECT_EQ(keysOf(pad.takePresses()), std::vector<int32_t>{key::Right});
    EXPECT_TRUE(pad.holds(key::Right));
    pad.advance(1000 + PadTranslator::RepeatDelayMs - 1, 1000);
    EXPECT_TRUE(pad.takePresses().empty());
    // Three repeats are owed by now: at the delay, one interval later and two intervals later. All
    // are delivered in one take, each marked as a repeat.
    pad.advance(1000 + PadTranslator::RepeatDelayMs + 2 * PadTranslator::RepeatEveryMs, 1000);
    const auto repeats = pad.takePresses();
    ASSERT_EQ(repeats.size(), 3u);
    for (const auto& r : repeats) EXPECT_EQ(r, (KeyPress{key::Right, true}));
    pad.release(PadButton::Right);
    pad.advance(5000, 1000);
    EXPECT_TRUE(pad.takePresses().empty());
    EXPECT_FALSE(pad.holds(key::Right));
}

TEST(PadTranslatorTest, TheStickStepsByItsMainAxisAndDoesNotFlutterAtTheEdge) {
    PadTranslator pad;
    pad.use(StickUse::Cells);
    pad.advance(0, 1000);
    pad.tilt(0.3f, 0.45f);  // below the start
    EXPECT_TRUE(pad.takePresses().empty());
    // The vertical tilt is the larger one, so it decides, and a negative value means up.
    pad.tilt(0.3f, -0.7f);
    EXPECT_EQ(keysOf(pad.takePresses()), std::vector<int32_t>{key::Up});
    // 0.4 is less than the 0.45 that started nothing above, yet it keeps a step already begun.
    // Without this gap between start and hold, the return to 0.6 would step a second time.
    pad.tilt(0.1f, -0.4f);  // eased back, still past the hold
    pad.tilt(0.1f, -0.6f);
    EXPECT_TRUE(pad.takePresses().empty()) << "one step, not two";
    pad.tilt(0.0f, -0.2f);
    pad.tilt(-0.9f, 0.0f);
    EXPECT_EQ(keysOf(pad.takePresses()), std::vector<int32_t>{key::Left});
    EXPECT_TRUE(pad.holds(key::Left));
    pad.tilt(0.0f, 0.0f);
    EXPECT_FALSE(pad.holds(key::Left));
}

TEST(PadTranslatorTest, OnTheTitleTheStickGlidesThePointerByItsTilt) {
    PadTranslator pad;  // Glide is the start
    pad.advance(0, 1000);
    pad.tilt(1.0f, 0.0f);
    // 0.8 of a width of 1000 is 800 pixels a second, so 100 ms give 80. The quarter speed below
    // gives 20 in the same time.
    pad.advance(100, 1000);
    EXPECT_EQ(pad.takeGlide(), (std::pair{80, 0})) << "0.8 window widths a second";
    pad.tilt(0.0f, 0.6f);  // half the way from the dead zone: a quarter of the speed
    pad.advance(200, 1000);
    EXPECT_EQ(pad.takeGlide(), (std::pair{0, 20}));
    pad.tilt(0.1f, 0.1f);  // inside the dead zone
    pad.advance(300, 1000);
    EXPECT_EQ(pad.takeGlide(), (std::pair{0, 0}));
    pad.tilt(0.0f, 0.0f);
    // A direction button glides at full speed: 50 ms give 40 pixels to the left.
    pad.press(PadButton::Left);
    pad.advance(350, 1000);
    EXPECT_EQ(pad.takeGlide(), (std::pair{-40, 0}));
    EXPECT_TRUE(pad.takePresses().empty()) << "no arrow keys while gliding";
    pad.advance(5000, 1000);
    EXPECT_EQ(pad.takeGlide(), (std::pair{-80, 0})) << "a long pause counts as 100 ms, no leap";
}

TEST(PadTranslatorTest, UnpluggingLetsGoOfEverything) {
    PadTranslator pad;
    pad.use(StickUse::Cells);
    pad.advance(0, 1000);
    pad.press(PadButton::A);
    pad.tilt(0.0f, 1.0f);
    (void)pad.holds(key::Enter);
    (void)pad.holds(key::Down);
    // Together with the two reads above, this clears what the press and the tilt left waiting, so
    // the checks after letGo see only what is still held or repeating.
    pad.takePresses();
    pad.letGo();
    EXPECT_FALSE(pad.holds(key::Enter));
    EXPECT_FALSE(pad.holds(key::Down));
    pad.advance(2000, 1000);
    EXPECT_TRUE(pad.takePresses().empty()) << "no repeat of a stick that is gone";
    // No release came for the first press. Had letGo not forgotten that the button was down, this
    // would count as a second down without an up and give no key.
    pad.press(PadButton::A);
    EXPECT_EQ(keysOf(pad.takePresses()), std::vector<int32_t>{key::Enter}) << "plugged in again, it works";
}

TEST(PadTranslatorTest, LeavingCellUseLetsGoOfTheHeldArrow) {
    PadTranslator pad;
    pad.use(StickUse::Cells);
    pad.press(PadButton::Down);
    (void)pad.holds(key::Down);
    pad.use(StickUse::Glide);
    EXPECT_FALSE(pad.holds(key::Down));
    pad.use(StickUse::Cells);
    // One Down is from the press itself, the other from the return to cell use. The clock was not
    // advanced, so neither is a timed repeat.
    EXPECT_EQ(keysOf(pad.takePresses()), (std::vector<int32_t>{key::Down, key::Down})) << "still held: steps again";
}

}  // namespace
