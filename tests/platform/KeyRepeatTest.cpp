/*
 * Checks when a held arrow key gives further presses, with the time passed in as milliseconds so
 * that no test has to wait. A press starts the delay, and each look with due hands out what is
 * owed and moves the next repeat on, so the order of the calls matters. Releasing the key or
 * losing the focus ends it.
 */
#include "platform/sdl/KeyRepeat.h"

#include <gtest/gtest.h>

namespace {

using plat::KeyPress;
using plat::sdl::KeyRepeat;
namespace key = plat::key;

TEST(KeyRepeatTest, AHeldArrowRepeatsAtTheGamesPaceWithItsModifiers) {
    KeyRepeat repeat;
    repeat.down({key::Right, false, true}, 1000);
    EXPECT_TRUE(repeat.due(1000 + KeyRepeat::DelayMs - 1).empty());
    const auto first = repeat.due(1000 + KeyRepeat::DelayMs);
    ASSERT_EQ(first.size(), 1u);
    // The second field went in as false and comes out true, which marks a repeat; the third is
    // kept from the press.
    EXPECT_EQ(first[0], (KeyPress{key::Right, true, true}));
    EXPECT_TRUE(repeat.due(1000 + KeyRepeat::DelayMs + KeyRepeat::EveryMs - 1).empty());
    EXPECT_EQ(repeat.due(1000 + KeyRepeat::DelayMs + KeyRepeat::EveryMs).size(), 1u);
    // One second held, read every frame: the first press and seven repeats.
    int32_t repeats = 2;
    for (int32_t t = 1000 + KeyRepeat::DelayMs + KeyRepeat::EveryMs + 1; t < 2000; t += 16)
        repeats += static_cast<int32_t>(repeat.due(t).size());
    EXPECT_EQ(repeats, 7);
    repeat.up(key::Right);
    EXPECT_TRUE(repeat.due(5000).empty());
}

TEST(KeyRepeatTest, OnlyTheLastArrowRepeatsAndOtherKeysNever) {
    KeyRepeat repeat;
    repeat.down({key::Enter}, 0);
    EXPECT_TRUE(repeat.due(2000).empty());
    repeat.down({key::Left}, 0);
    repeat.down({key::Up}, 100);
    // The delay counts from the press of Up at 100, not from that of Left at 0.
    const auto due = repeat.due(100 + KeyRepeat::DelayMs);
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(due[0].key, key::Up);
    repeat.up(key::Left);  // not the one repeating
    EXPECT_EQ(repeat.due(100 + KeyRepeat::DelayMs + KeyRepeat::EveryMs).size(), 1u);
    repeat.letGo();  // the focus went: no key-up will come
    EXPECT_TRUE(repeat.due(9000).empty());
}

TEST(KeyRepeatTest, AStallGivesOneRepeatNotABurstAndTheClockMayWrap) {
    KeyRepeat repeat;
    // 100 ms before the largest value. The later times go through msShifted, as plain signed
    // addition would overflow here.
    const int32_t start = INT32_MAX - 100;
    repeat.down({key::Down}, start);
    EXPECT_EQ(repeat.due(plat::msShifted(start, KeyRepeat::DelayMs)).size(), 1u) << "across the wrap";
    EXPECT_EQ(repeat.due(plat::msShifted(start, 5000)).size(), 1u) << "after five seconds without a look";
    // After a late look the pace starts anew from that look, at 5000, not from the times that were
    // missed.
    EXPECT_TRUE(repeat.due(plat::msShifted(start, 5000 + KeyRepeat::EveryMs - 1)).empty());
    EXPECT_EQ(repeat.due(plat::msShifted(start, 5000 + KeyRepeat::EveryMs)).size(), 1u);
}

}  // namespace
