// How a piece is drawn with marks on and with the colour-blind set: the tile
// of its colour row, in that row's colour, wherever the piece is drawn.
#include "app/TPause.h"
#include "puzzle/ColourSets.h"
#include "support/PlayFixture.h"

#include <algorithm>
#include <map>

namespace {

namespace hl = plat::headless;
using hl::CallKind;
using hl::DrawCall;

struct Tile {
    std::string picture;
    int32_t frame;
    std::array<int32_t, 3> colour;
    float alpha;
};

// The tiles of a frame by the pixel they stand at ("brick" or "marks" only).
std::multimap<std::pair<int32_t, int32_t>, Tile> tilesIn(int32_t frame) {
    std::multimap<std::pair<int32_t, int32_t>, Tile> out;
    for (const auto& call : hl::drawCallsInFrame(frame)) {
        if (call.kind != CallKind::Picture || (call.picture != "brick" && call.picture != "marks")) continue;
        out.emplace(std::pair{static_cast<int32_t>(call.x), static_cast<int32_t>(call.y)},
                    Tile{call.picture, call.pictureFrame, {call.red, call.green, call.blue}, call.alpha});
    }
    return out;
}

int32_t count(int32_t frame, const std::string& picture) {
    const auto calls = hl::drawCallsInFrame(frame);
    return static_cast<int32_t>(std::count_if(calls.begin(), calls.end(), [&](const DrawCall& c) {
        return c.kind == CallKind::Picture && c.picture == picture;
    }));
}

class PieceLookTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        auto marks = picture("marks");
        marks->width = 480;
        marks->frameCount = 10;
        BrickMarksImage = marks;
        // Rows 7 and 4: neither the first frame nor the first row, and the
        // pieces' own RGB deliberately not their rows' colours.
        first = addPiece({{2, 5}, {3, 5}}, {{10, 10}, {11, 10}}, {1, 2, 3});
        first->ColourRow = 7;
        second = addPiece({{2, 8}, {2, 9}}, {{10, 11}, {11, 11}}, {4, 5, 6});
        second->ColourRow = 4;
    }
    std::shared_ptr<TBricks> first, second;

    static std::pair<int32_t, int32_t> at(int32_t cx, int32_t cy) { return {cx * 48, cy * 48}; }
};

TEST_F(PieceLookTest, EachCellCarriesItsRowsMarkInItsRowsColourAtRestHeldAndFollowingTheMouse) {
    struct Case {
        const char* name;
        uint8_t set;
        const ColourTable& table;
    };
    for (const Case& c : {Case{"game's colours", 0, BrickColours}, Case{"colour-blind set", 1, ColourBlindColours}}) {
        SCOPED_TRACE(c.name);
        PieceMarks = 1;
        PieceColours = c.set;
        const auto rest = tilesIn(frame({{0, 0}}));
        ASSERT_EQ(rest.size(), 4u);
        for (const auto& [piece, cells] : {std::pair{first, Cells{{2, 5}, {3, 5}}}, {second, Cells{{2, 8}, {2, 9}}}}) {
            for (const auto& [x, y] : cells) {
                const auto tile = rest.find(at(x, y));
                ASSERT_NE(tile, rest.end());
                EXPECT_EQ(tile->second.picture, "marks");
                EXPECT_EQ(tile->second.frame, piece->ColourRow);
                EXPECT_EQ(tile->second.colour, c.table[static_cast<size_t>(piece->ColourRow)]);
            }
        }

        // Picked up and carried half a cell right and a cell down: the faded
        // copy in place and the one at the mouse both carry the mark.
        const auto from = pixel(2, 8);
        frame({from});
        frame({from, {1}});
        const int32_t held = frame({{from.first + 24, from.second + 48}, {1}});
        const auto tiles = tilesIn(held);
        int32_t faded = 0, following = 0;
        for (const auto& [where, tile] : tiles) {
            if (tile.colour != c.table[4]) continue;
            EXPECT_EQ(tile.picture, "marks");
            EXPECT_EQ(tile.frame, 4);
            if (tile.alpha < 1.0f) {
                ++faded;
            } else {
                EXPECT_TRUE(where == std::pair(2 * 48 + 24, 9 * 48) || where == std::pair(2 * 48 + 24, 10 * 48));
                ++following;
            }
        }
        EXPECT_EQ(faded, 2);
        EXPECT_EQ(following, 2);
        frame({from});  // dropped back in the frame after; the next case starts at rest
        frames(2, {{0, 0}});
        second->PointList = listOf({{2, 8}, {2, 9}});
    }
}

TEST_F(PieceLookTest, TheTargetCellsStayEmptyAndThePauseHidesEveryTile) {
    PieceMarks = 1;
    const int32_t shown = frame({{0, 0}});
    // Four target cells, each the empty tile alone.
    EXPECT_EQ(count(shown, "empty"), 4);
    for (const auto& [x, y] : Cells{{10, 10}, {11, 10}, {10, 11}, {11, 11}})
        EXPECT_EQ(tilesIn(shown).count(at(x, y)), 0u);

    PausePicture = picture("pause");
    hl::input().keys.insert(plat::key::P);
    const int32_t paused = frame({{0, 0}});
    hl::input().keys.clear();
    ASSERT_EQ(Pause->Activ, 1);
    EXPECT_EQ(count(paused, "pause"), 1);
    EXPECT_TRUE(tilesIn(paused).empty());
    EXPECT_EQ(count(paused, "empty"), 0);
}

TEST_F(PieceLookTest, WithBothOptionsAtTheirDefaultsPiecesAreDrawnAsBefore) {
    // The plain tile, frame 0, in the game's colour of the row (which the
    // generator also gives as RGB); a piece without a row keeps its RGB.
    auto own = addPiece({{5, 2}}, {{12, 10}}, {9, 8, 7});
    const auto tiles = tilesIn(frame({{0, 0}}));
    ASSERT_EQ(tiles.size(), 5u);
    for (const auto& [where, tile] : tiles) {
        EXPECT_EQ(tile.picture, "brick");
        EXPECT_EQ(tile.frame, 0);
    }
    EXPECT_EQ(tiles.find(at(2, 5))->second.colour, BrickColours[7]);
    EXPECT_EQ(tiles.find(at(5, 2))->second.colour, own->RGB);

    // Marks and the other set leave a piece without a row as it is.
    PieceMarks = 1;
    PieceColours = 1;
    const auto changed = tilesIn(frame({{0, 0}}));
    EXPECT_EQ(changed.find(at(5, 2))->second.picture, "brick");
    EXPECT_EQ(changed.find(at(5, 2))->second.colour, own->RGB);
    EXPECT_EQ(changed.find(at(2, 5))->second.colour, ColourBlindColours[7]);
}

TEST_F(PieceLookTest, AChangeOfOptionsShowsInTheNextFrame) {
    PieceMarks = 1;
    PieceColours = 1;
    EXPECT_EQ(tilesIn(frame({{0, 0}})).find(at(2, 8))->second.colour, ColourBlindColours[4]);
    PieceMarks = 0;
    PieceColours = 0;
    const auto tile = tilesIn(frame({{0, 0}})).find(at(2, 8))->second;
    EXPECT_EQ(tile.picture, "brick");
    EXPECT_EQ(tile.colour, BrickColours[4]);
}

}  // namespace
