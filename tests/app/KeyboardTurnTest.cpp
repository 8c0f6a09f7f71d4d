// Turning from the keyboard: Space one way, Shift+Space and R (the
// controller's X and Y) the other, a pointed-at piece and a piece the keys
// hold alike; a piece the mouse holds turns as the mouse has it, not at all.
#include "platform/common/PadTranslator.h"
#include "support/PlayFixture.h"

namespace hl = plat::headless;
using plat::detail::PadButton;

namespace {

class KeyboardTurnTest : public PlayTest {
public:
    void SetUp() override {
        PlayTest::SetUp();
        plat::openWindow(screen_size + cell_size, screen_size);
        hl::input().mouseX = hl::input().mouseY = 5;
        bar = addPiece({{5, 5}, {6, 5}, {7, 5}}, {{10, 10}, {11, 10}, {12, 10}}, {200, 0, 0});
        other = addPiece({{6, 8}, {7, 8}}, {{10, 11}, {11, 11}}, {0, 200, 0});
    }
    // One frame with these presses (a space also typed, as the system types
    // it), then two quiet ones.
    void press(std::initializer_list<plat::KeyPress> presses) {
        for (const auto& p : presses) {
            hl::input().presses.push_back(p);
            if (p.key == plat::key::Space) hl::input().typed.push_back(' ');
        }
        for (int32_t f = 0; f < 3; ++f) PlayLoopFrame();
    }
    void press(int32_t key) { press({{key}}); }
    // The pointer onto the bar's middle cell (6, 5).
    void pointAtMiddle() {
        press(plat::key::Tab);  // reading order: the bar's row 5 before the other's row 8
        press(plat::key::Right);
        ASSERT_EQ(Action->X / 48, 6);
        ASSERT_EQ(Action->Y / 48, 5);
    }
    std::shared_ptr<TBricks> bar, other;
};

// About (6, 5): one way stands the bar up with its first cell below, the other above.
const Cells Anticlockwise{{6, 6}, {6, 5}, {6, 4}};
const Cells Clockwise{{6, 4}, {6, 5}, {6, 6}};

TEST_F(KeyboardTurnTest, EachTurnKeyTurnsAPointedOrAHeldPieceOnceItsOwnWay) {
    struct Case {
        const char* name;
        plat::KeyPress press;
        bool held;
        Cells turned;
    };
    const Case cases[] = {
        {"Space, pointed", {plat::key::Space}, false, Anticlockwise},
        {"Shift+Space, pointed", {plat::key::Space, false, true}, false, Clockwise},
        {"R, pointed", {plat::key::R}, false, Clockwise},
        {"Space, held", {plat::key::Space}, true, Anticlockwise},
        {"Shift+Space, held", {plat::key::Space, false, true}, true, Clockwise},
        {"R, held", {plat::key::R}, true, Clockwise},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        pointAtMiddle();
        if (c.held) press(plat::key::Enter);
        press({c.press});
        EXPECT_EQ(cellsOf(*bar->PointList), c.turned);
        EXPECT_EQ(plays("blib"), 1) << "one turn, with its sound";
        EXPECT_EQ(bar->Activ_Sensor, c.held ? 2 : 1);
        if (!c.held) continue;
        // Carried on turned, and dropped turned where the pointer took it.
        press(plat::key::Left);
        press(plat::key::Enter);
        Cells moved;
        for (const auto& [x, y] : c.turned) moved.emplace_back(x - 1, y);
        EXPECT_EQ(cellsOf(*bar->PointList), moved);
        EXPECT_EQ(plays("klack"), 1);
    }
}

TEST_F(KeyboardTurnTest, AHeldTurnThatWouldNotFitIsRefusedAndThePieceStaysHeldAsItWas) {
    struct Case {
        const char* name;
        int32_t down;  // cells the bar is carried down before the turn
        plat::KeyPress press;
    };
    const Case cases[] = {
        {"onto the other piece", 2, {plat::key::Space}},   // (6, 8) is the other's
        {"off the field's top", -5, {plat::key::R}},       // (6, -1)
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        pointAtMiddle();
        press(plat::key::Enter);
        for (int32_t k = 0; k < std::abs(c.down); ++k) press(c.down > 0 ? plat::key::Down : plat::key::Up);
        press({c.press});
        EXPECT_EQ(plays("wrong"), 1);
        EXPECT_EQ(plays("blib"), 0);
        EXPECT_EQ(cellsOf(*bar->PointList), (Cells{{5, 5}, {6, 5}, {7, 5}})) << "where it was picked up";
        EXPECT_EQ(bar->Activ_Sensor, 2);
        press(plat::key::Enter);
        EXPECT_EQ(cellsOf(*bar->PointList), (Cells{{5, 5 + c.down}, {6, 5 + c.down}, {7, 5 + c.down}}))
            << "dropped unturned";
    }
}

TEST_F(KeyboardTurnTest, APieceTheMouseHoldsDoesNotTurnOnAnyKey) {
    auto& in = hl::input();
    std::tie(in.mouseX, in.mouseY) = pixel(6, 5);
    PlayLoopFrame();
    in.buttons = {1};
    PlayLoopFrame();
    ASSERT_EQ(bar->Activ_Sensor, 2);
    press({{plat::key::Space}, {plat::key::R}, {plat::key::Space, false, true}});
    in.buttons.clear();
    for (int32_t f = 0; f < 3; ++f) PlayLoopFrame();
    EXPECT_EQ(cellsOf(*bar->PointList), (Cells{{5, 5}, {6, 5}, {7, 5}}));
    EXPECT_EQ(plays("blib") + plays("wrong"), 0);
}

TEST_F(KeyboardTurnTest, TheControllersYTurnsAHeldPieceTheOtherWay) {
    pointAtMiddle();
    press(plat::key::Enter);
    hl::pad().press(PadButton::Y);
    PlayLoopFrame();
    hl::pad().release(PadButton::Y);
    PlayLoopFrame();
    EXPECT_EQ(cellsOf(*bar->PointList), Clockwise);
    EXPECT_EQ(bar->Activ_Sensor, 2);
}

}  // namespace
