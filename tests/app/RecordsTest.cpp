/*
 * Checks the bookkeeping behind the player's records without starting the game. Finished puzzles
 * go one after another through NoteFinishedPuzzle into a Records value, and its return tells
 * whether the solve beat an earlier best. The tests then look at the level's counts and times, at
 * the day's time from DailyTimeOn, or at the text from RecordsText, which ReadRecordsText must
 * take back unchanged and refuse when damaged. Each test fills its own Records, so the tests need
 * no order among themselves, but within one the order of calls decides the result.
 */
#include "app/Records.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Days are passed in by hand, so no result hangs on the machine's clock. The text test further
// down relies on this one too: it must be written as 2027-01-03.
constexpr plat::CalendarDay Today{2027, 1, 3};
constexpr plat::CalendarDay Tomorrow{2027, 1, 4};

FinishedPuzzle puzzle(int32_t level, PuzzleEnd end, int32_t ms, bool calm = false,
                      PuzzleOrigin origin = PuzzleOrigin::Fresh) {
    return {PuzzleId{level, 77}, end, ms, calm, origin};
}

}  // namespace

TEST(RecordsTest, EachWayAPuzzleEndsCountsApart) {
    Records r;
    EXPECT_FALSE(NoteFinishedPuzzle(r, puzzle(3, PuzzleEnd::InTime, 9000), Today));  // the first best beats nothing
    EXPECT_TRUE(NoteFinishedPuzzle(r, puzzle(3, PuzzleEnd::InTime, 8000), Today));
    EXPECT_FALSE(NoteFinishedPuzzle(r, puzzle(3, PuzzleEnd::InTime, 8000), Today));  // equal is no new best
    EXPECT_FALSE(NoteFinishedPuzzle(r, puzzle(3, PuzzleEnd::Late, 2000), Today));    // late never a best
    EXPECT_FALSE(NoteFinishedPuzzle(r, puzzle(3, PuzzleEnd::GivenUp, 1000), Today));
    EXPECT_FALSE(NoteFinishedPuzzle(r, puzzle(3, PuzzleEnd::InTime, 10, true), Today));  // calm: no time at all

    // The smaller 2000, 1000 and 10 came from a late, a given-up and a calm end, so the best stays
    // at 8000.
    const LevelRecord& three = r.of(3);
    EXPECT_EQ(three.bestMs, 8000);
    EXPECT_EQ(three.inTime, 3);
    EXPECT_EQ(three.late, 1);
    EXPECT_EQ(three.givenUp, 1);
    EXPECT_EQ(three.calmSolves, 1);
    // In order of play. The late 2000 is kept here though it cannot be a best; the given-up 1000
    // and the calm 10 leave no time.
    EXPECT_EQ(three.last, (std::vector<PlayedTime>{{9000}, {8000}, {8000}, {2000}}));
    EXPECT_EQ(r.lastPuzzle, (PuzzleId{3, 77}));
    for (int32_t level : {1, 2, 4, 9}) EXPECT_EQ(r.of(level), LevelRecord{}) << level;
}

TEST(RecordsTest, KeepsTheLastTwentyTimesAndMarksWhereTheyCameFrom) {
    Records r;
    for (int32_t i = 1; i <= 25; ++i) NoteFinishedPuzzle(r, puzzle(1, PuzzleEnd::InTime, 1000 + i), Today);
    NoteFinishedPuzzle(r, puzzle(1, PuzzleEnd::InTime, 500, false, PuzzleOrigin::Replayed), Today);
    const auto& last = r.of(1).last;
    ASSERT_EQ(last.size(), LastTimesKept);
    // 26 times were noted and 20 stay, so the oldest six, 1001 to 1006, have dropped out.
    EXPECT_EQ(last.front().ms, 1007);
    EXPECT_EQ(last.back(), (PlayedTime{500, PuzzleOrigin::Replayed}));
    EXPECT_EQ(r.of(1).bestMs, 500);  // a replayed puzzle counts like any other
    // The count goes on past the twenty times kept.
    EXPECT_EQ(r.of(1).inTime, 26);
}

TEST(RecordsTest, TodaysPuzzleKeepsItsBestTimeForTheDay) {
    Records r;
    NoteFinishedPuzzle(r, puzzle(2, PuzzleEnd::InTime, 7000, false, PuzzleOrigin::Daily), Today);
    NoteFinishedPuzzle(r, puzzle(2, PuzzleEnd::Late, 9000, false, PuzzleOrigin::Daily), Today);
    NoteFinishedPuzzle(r, puzzle(2, PuzzleEnd::InTime, 100), Today);  // not today's puzzle
    // The late 9000 is slower and the 100 is from a fresh puzzle, so neither replaces 7000.
    EXPECT_EQ(DailyTimeOn(r, 2, Today), 7000);
    EXPECT_EQ(DailyTimeOn(r, 2, Tomorrow), std::nullopt);
    EXPECT_EQ(DailyTimeOn(r, 3, Today), std::nullopt);
    // A new day's puzzle replaces the old day's time, even when slower.
    NoteFinishedPuzzle(r, puzzle(2, PuzzleEnd::Late, 30000, false, PuzzleOrigin::Daily), Tomorrow);
    // A late solve gives the day a time too, though it gives the level no best.
    EXPECT_EQ(DailyTimeOn(r, 2, Tomorrow), 30000);
}

TEST(RecordsTest, TextComesBackAsItWent) {
    Records r;
    EXPECT_EQ(RecordsText(r), "quilto records 1\nend\n");
    NoteFinishedPuzzle(r, puzzle(1, PuzzleEnd::InTime, 4321), Today);
    NoteFinishedPuzzle(r, puzzle(1, PuzzleEnd::InTime, 5000, false, PuzzleOrigin::Replayed), Today);
    NoteFinishedPuzzle(r, puzzle(9, PuzzleEnd::Late, 1800001, false, PuzzleOrigin::Daily), Today);
    NoteFinishedPuzzle(r, puzzle(5, PuzzleEnd::GivenUp, 3), Today);
    NoteFinishedPuzzle(r, puzzle(5, PuzzleEnd::InTime, 3, true), Today);
    // Levels come out in ascending order, not in order of play: 9 was noted before 5 but stands
    // after it. Levels without a finished puzzle get no line, and level 5 has no times line
    // because giving up and calm play leave no time.
    const std::string text = RecordsText(r);
    EXPECT_EQ(text,
              "quilto records 1\n"
              "level 1 best 4321 intime 2 late 0 givenup 0 calm 0\n"
              "times 1 4321 5000r\n"
              "level 5 best - intime 0 late 0 givenup 1 calm 1\n"
              "level 9 best - intime 0 late 1 givenup 0 calm 0\n"
              "times 9 1800001d\n"
              "today 9 2027-01-03 1800001\n"
              "code 5-0000-02D2\n"  // seed 77: 2, 13 (D); check 5 + 13·2 + 15·13 = 226 ≡ 2
              "end\n");
    EXPECT_EQ(ReadRecordsText(text), r);
}

// Anything but the lines the game writes is not read as records: a part of
// a file must never pass for the whole.
TEST(RecordsTest, DamagedOrForeignTextIsRefused) {
    // This one must be accepted first: were it refused as well, the refusals below would prove
    // nothing about the faults they carry.
    const std::string good = "quilto records 1\nlevel 2 best 10 intime 1 late 0 givenup 0 calm 0\nend\n";
    ASSERT_TRUE(ReadRecordsText(good).has_value());
    const char* bad[] = {
        "",
        "quilto records 2\nend\n",                       // a later version: not ours to overwrite
        "Quilto records 1\nend\n",
        "quilto records 1\n",                            // cut off before the end line
        "quilto records 1\nlevel 2 best 10 intime 1 late 0 givenup 0 calm 0\n",
        "quilto records 1\nlevel 2 best 10 intime 1 late 0 givenup 0 calm 0\nen",
        "quilto records 1\nend\nend\n",                   // something after the end
        "quilto records 1\nend",
        "quilto records 1\r\nend\r\n",
        "quilto records 1\nlevel 0 best - intime 0 late 0 givenup 0 calm 0\nend\n",
        "quilto records 1\nlevel 10 best - intime 0 late 0 givenup 0 calm 0\nend\n",
        "quilto records 1\nlevel 2 best -5 intime 0 late 0 givenup 0 calm 0\nend\n",
        "quilto records 1\nlevel 2 best 010 intime 0 late 0 givenup 0 calm 0\nend\n",
        "quilto records 1\nlevel 2 best 99999999999 intime 0 late 0 givenup 0 calm 0\nend\n",
        "quilto records 1\nlevel 2 best 86400001 intime 0 late 0 givenup 0 calm 0\nend\n",
        "quilto records 1\nlevel 2 best 1 intime 0 late 0 givenup 0\nend\n",
        "quilto records 1\nlevel 2 best 1  intime 0 late 0 givenup 0 calm 0\nend\n",
        "quilto records 1\nlevel 2 worst 1 intime 0 late 0 givenup 0 calm 0\nend\n",
        ("quilto records 1\nlevel 2 best - intime 0 late 0 givenup 0 calm 0\n"
         "level 2 best - intime 0 late 0 givenup 0 calm 0\nend\n"),  // one level twice
        "quilto records 1\ntimes 3 100 200x\nend\n",
        "quilto records 1\ntimes 3 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21\nend\n",
        "quilto records 1\ntoday 3 2027-13-01 100\nend\n",
        "quilto records 1\ntoday 3 2027-1-3 100\nend\n",
        "quilto records 1\ncode 4-0000-0010\nend\n",  // a check that does not match
        "quilto records 1\ncode 4-0000-001k\nend\n",  // the game writes capitals
        "quilto records 1\n\nend\n",
        "quilto records 1\nwhatever\nend\n",
        "[settings]\nmusic=1\n",
    };
    for (const char* text : bad) EXPECT_FALSE(ReadRecordsText(text).has_value()) << text;
}
