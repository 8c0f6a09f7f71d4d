#include "puzzle/TBricks.h"

#include "app/Globals.h"
#include "puzzle/CellGrid.h"

#include <algorithm>

std::shared_ptr<TPointList> TBricks::AllPointList;
std::shared_ptr<TPointList> TBricks::AllPointCandidats;

namespace {

// Taken cells around a growth from (x, y) of `count` cells: the shape's box
// and the start cell, widened by as far as the growth and the clean-up's
// side checks can reach. Answers from the shape list itself beyond it.
class Taken {
public:
    Taken(int32_t x, int32_t y, int32_t count) : grid_(window(x, y, count)) {
        grid_.setAll(*TBricks::AllPointList);
    }
    bool operator()(int32_t x, int32_t y) const {
        return grid_.inside(x, y) ? grid_.contains(x, y) : TBricks::AllPointList->find(x, y) >= 0;
    }
    void set(int32_t x, int32_t y) { grid_.set(x, y); }

private:
    static CellGrid window(int32_t x, int32_t y, int32_t count) {
        auto box = TBricks::AllPointList->getBorderPoints();
        if (box.empty()) box = {x, y, x, y};
        const int32_t reach = std::max(count, 1) + 2;
        const int32_t left = std::min(box[0], x) - reach;
        const int32_t top = std::min(box[1], y) - reach;
        return {left, top, std::max(box[2], x) + reach - left + 1, std::max(box[3], y) + reach - top + 1};
    }
    CellGrid grid_;
};

// Drops the start cell's leftover entries and every one-cell hole. After a
// removal the entry that moved into place is examined next, so none escapes.
void cleanUpFrontier(const Taken& taken) {
    auto& frontier = *TBricks::AllPointCandidats;
    int32_t i = 0;
    while (i < frontier.Count) {
        const int32_t cx = frontier.Array_x[static_cast<size_t>(i)];
        const int32_t cy = frontier.Array_y[static_cast<size_t>(i)];
        if (taken(cx, cy)) {
            frontier.removePoint(cx, cy);
        } else if (taken(cx, cy + 1) && taken(cx, cy - 1) && taken(cx - 1, cy) && taken(cx + 1, cy)) {
            frontier.removePoint(cx, cy);
            Bloody_whole = 1;
        } else {
            ++i;
        }
    }
}

// The piece's own cells are taken too, so one test covers both.
void neighbourStep(TBricks& piece, int32_t cx, int32_t cy, const Taken& taken) {
    const std::array<std::array<int32_t, 2>, 4> sides{{{cx + 1, cy}, {cx, cy + 1}, {cx - 1, cy}, {cx, cy - 1}}};
    for (const auto& [nx, ny] : sides) {
        if (taken(nx, ny)) continue;
        piece.Candidats->add(nx, ny, -1);
        TBricks::AllPointCandidats->add(nx, ny, -1);
    }
}

}  // namespace

std::shared_ptr<TBricks> TBricks::build(int32_t x, int32_t y, int32_t count, std::span<const int32_t> rgb) {
    if (!AllPointList) AllPointList = TPointList::build();
    if (!AllPointCandidats) AllPointCandidats = TPointList::build();

    auto piece = std::make_shared<TBricks>();
    for (size_t c = 0; c < 3 && c < rgb.size(); ++c) piece->RGB[c] = rgb[c];
    piece->Count = count;
    // Room for the whole piece up front: growing cell by cell would
    // reallocate the arrays again and again.
    auto withRoom = [](size_t n) {
        auto list = TPointList::build();
        list->Array_x.reserve(n);
        list->Array_y.reserve(n);
        return list;
    };
    const auto cells = static_cast<size_t>(std::max(count, 1));
    piece->PointList = withRoom(cells);
    piece->MemoPointList = withRoom(cells);
    piece->Candidats = withRoom(2 * cells + 2);

    Taken taken(x, y, count);
    auto take = [&](int32_t cx, int32_t cy) {
        piece->PointList->add(cx, cy, -1);
        piece->MemoPointList->add(cx, cy, -1);
        AllPointList->add(cx, cy, -1);
        taken.set(cx, cy);
    };

    take(x, y);
    if (const int32_t first = AllPointCandidats->find(x, y); first >= 0) AllPointCandidats->remove(first);
    neighbourStep(*piece, x, y, taken);

    for (int32_t n = 1; n < count; ++n) {
        if (piece->Candidats->Count == 0) {
            // Walled in before it has its cells: the attempt is lost anyway.
            Bloody_whole = 1;
            return piece;
        }
        const int32_t r = plat::randomInt(0, piece->Candidats->Count - 1);
        const auto [cx, cy] = piece->Candidats->get(r);
        take(cx, cy);
        AllPointCandidats->removePoint(cx, cy);
        piece->Candidats->removePoint(cx, cy);
        neighbourStep(*piece, cx, cy, taken);
    }

    cleanUpFrontier(taken);
    return piece;
}

int32_t TBricks::RandomMove(int32_t last) {
    // What a place must not touch, as a grid over the field and its rim:
    // the shape lies in 1..19 and its frontier in 0..20, so nothing beyond
    // the rim can be hit.
    CellGrid blocked(-1, -1, cell_count + 2, cell_count + 2);
    blocked.setAll(*AllPointList);
    blocked.setAll(*AllPointCandidats);
    for (int32_t i = 0; i <= last; ++i) blocked.setAll(*Bricks[static_cast<size_t>(i)]->PointList);

    for (int32_t attempt = 0; attempt < RandomMoveTries; ++attempt) {
        // r: 0 unturned, 1 a quarter turn one way, 3 a half turn, 2 and 4 a
        // quarter turn the other way.
        const int32_t r = plat::randomInt(0, 4);
        auto turned = PointList;
        if (r == 1 || r == 3) turned = turned->getRotatedPointList(1, 0);
        if (r == 3) turned = turned->getRotatedPointList(1, 0);
        if (r == 2 || r == 4) turned = turned->getRotatedPointList(-1, 0);

        const auto box = turned->getBorderPoints();
        const int32_t dx = plat::randomInt(1 - box[0], cell_count - 2 - box[2]);
        const int32_t dy = plat::randomInt(1 - box[1], cell_count - 2 - box[3]);
        auto moved = turned->getMovedPointList(dx, dy);

        bool free = true;
        for (size_t k = 0; free && k < static_cast<size_t>(moved->Count); ++k)
            free = !blocked.contains(moved->Array_x[k], moved->Array_y[k]);
        if (free) {
            PointList = moved;
            return 0;
        }
    }
    return 1;
}
