// Marks and the colour-blind set through the whole game at the top level,
// with the built-in pictures: the pieces at rest, the pause and the solution.
#include "puzzle/ColourSets.h"
#include "support/Fixture.h"
#include "tests/app/GameDriver.h"

#include <filesystem>
#include <fstream>
#include <map>

namespace hl = plat::headless;
using flow::GameDriver;
using flow::Screen;

namespace {

const std::string Marks = "incbin::Images/BrickMarks.png";
const std::string Plain = "incbin::Images/Brick-2.png";
const std::string Empty = "incbin::Images/Empty.png";

using Cell = std::pair<int32_t, int32_t>;

struct Tile {
    std::string picture;
    int32_t frame;
    std::array<int32_t, 3> colour;
};

// The cell tiles of a frame by the field cell they stand on.
std::multimap<Cell, Tile> tilesOf(const std::vector<hl::DrawCall>& frame) {
    std::multimap<Cell, Tile> out;
    for (const auto& call : frame) {
        if (call.kind != hl::CallKind::Picture || (call.picture != Marks && call.picture != Plain && call.picture != Empty))
            continue;
        out.emplace(Cell{static_cast<int32_t>(call.x) / cell_size, static_cast<int32_t>(call.y) / cell_size},
                    Tile{call.picture, call.pictureFrame, {call.red, call.green, call.blue}});
    }
    return out;
}

// Every cell of every piece (where it lies now, or in the solution) drawn
// once, with the mark and colour of its row; every target cell left free
// shows the empty tile alone.
void expectMarkedPieces(const std::vector<hl::DrawCall>& frame, bool solved) {
    const auto tiles = tilesOf(frame);
    std::set<Cell> covered;
    std::set<int32_t> rows;
    for (const auto& piece : Bricks) {
        rows.insert(piece->ColourRow);
        EXPECT_EQ(piece->RGB, BrickColours[static_cast<size_t>(piece->ColourRow)]);
        for (const auto& cell : flow::cellsOf(solved ? *piece->MemoPointList : *piece->PointList)) {
            covered.insert(cell);
            auto [from, to] = tiles.equal_range(cell);
            int32_t marked = 0;
            for (; from != to; ++from) {
                if (from->second.picture == Empty) continue;
                ++marked;
                EXPECT_EQ(from->second.picture, Marks);
                EXPECT_EQ(from->second.frame, piece->ColourRow);
                EXPECT_EQ(from->second.colour, ColourBlindColours[static_cast<size_t>(piece->ColourRow)]);
            }
            EXPECT_EQ(marked, 1) << "cell " << cell.first << "," << cell.second;
        }
    }
    EXPECT_EQ(rows.size(), 10u) << "every row once at the top level";
    int32_t freeTargets = 0;
    for (const auto& cell : flow::cellsOf(*TBricks::AllPointList)) {
        if (covered.contains(cell)) continue;
        ++freeTargets;
        const auto [from, to] = tiles.equal_range(cell);
        ASSERT_EQ(std::distance(from, to), 1);
        EXPECT_EQ(from->second.picture, Empty);
    }
    EXPECT_EQ(freeTargets, solved ? 0 : TBricks::AllPointList->Count);
    for (const auto& [cell, tile] : tiles) EXPECT_NE(tile.picture, Plain);
}

class PieceMarksFlowTest : public HeadlessTest {
protected:
    GameDriver game;
};

TEST_F(PieceMarksFlowTest, ATopLevelPuzzleShowsEveryRowsMarkUntilPausedAndInTheSolution) {
    {
        std::ofstream out(home / ".Quilto.ini", std::ios::binary);
        const char bytes[] = {0, 0, 1, 10, 0};  // no music or sounds, large window, ten pieces
        out.write(bytes, sizeof bytes);
    }
    // The options as the settings file keeps them, and as globals for a
    // start-up that does not read them from there.
    std::filesystem::create_directories(home / ".config" / "quilto");
    std::ofstream(home / ".config" / "quilto" / "settings.conf") << "marks=1\ncolours=colour-blind\n";
    PieceMarks = 1;
    PieceColours = 1;
    int32_t checked = 0;
    game.waitFor(Screen::Title).hold(plat::key::Enter).waitFor(Screen::Play).waitFrames(3).check([&] {
        ++checked;
        ASSERT_EQ(Bricks.size(), 10u);
        expectMarkedPieces(game.lastFrame(), false);
    });
    game.hold(plat::key::P, 1, true).waitFrames(2).check([&] {
        ++checked;
        const auto tiles = tilesOf(game.lastFrame());
        EXPECT_TRUE(tiles.empty()) << tiles.size() << " tiles drawn while paused";
        EXPECT_GT(game.picturesDrawnInLastFrame("incbin::Images/Pause.jpg"), 0);
    });
    game.hold(plat::key::P, 1, true).waitFrames(2).hold(plat::key::Escape).waitFor(Screen::Solution).waitFrames(2);
    game.check([&] {
        ++checked;
        expectMarkedPieces(game.lastFrame(), true);
    });
    game.closeWindow();
    EXPECT_TRUE(game.run());
    EXPECT_EQ(checked, 3);
}

}  // namespace
