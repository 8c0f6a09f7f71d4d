#include "puzzle/TBricks.h"

#include "app/Globals.h"

std::shared_ptr<TPointList> TBricks::AllPointList;
std::shared_ptr<TPointList> TBricks::AllPointCandidats;

namespace {

bool taken(int32_t x, int32_t y) { return TBricks::AllPointList->find(x, y) >= 0; }

// Drops the start cell's leftover entries and every one-cell hole. After a
// removal the entry that moved into place is examined next, so none escapes.
void cleanUpFrontier() {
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

}  // namespace

void TBricks::neighbourStep(int32_t cx, int32_t cy) {
    const std::array<std::array<int32_t, 2>, 4> sides{{{cx + 1, cy}, {cx, cy + 1}, {cx - 1, cy}, {cx, cy - 1}}};
    for (const auto& [nx, ny] : sides) {
        if (PointList->find(nx, ny) >= 0 || AllPointList->find(nx, ny) >= 0) continue;
        Candidats->add(nx, ny, -1);
        AllPointCandidats->add(nx, ny, -1);
    }
}

std::shared_ptr<TBricks> TBricks::build(int32_t x, int32_t y, int32_t count, std::span<const int32_t> rgb) {
    if (!AllPointList) AllPointList = TPointList::build();
    if (!AllPointCandidats) AllPointCandidats = TPointList::build();

    auto piece = std::make_shared<TBricks>();
    for (size_t c = 0; c < 3 && c < rgb.size(); ++c) piece->RGB[c] = rgb[c];
    piece->Count = count;
    piece->PointList = TPointList::build();
    piece->MemoPointList = TPointList::build();
    piece->Candidats = TPointList::build();

    auto take = [&](int32_t cx, int32_t cy) {
        piece->PointList->add(cx, cy, -1);
        piece->MemoPointList->add(cx, cy, -1);
        AllPointList->add(cx, cy, -1);
    };

    take(x, y);
    if (const int32_t first = AllPointCandidats->find(x, y); first >= 0) AllPointCandidats->remove(first);
    piece->neighbourStep(x, y);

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
        piece->neighbourStep(cx, cy);
    }

    cleanUpFrontier();
    return piece;
}

int32_t TBricks::RandomMove(int32_t last) {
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

        bool free = moved->collide(*AllPointList) == 0 && moved->collide(*AllPointCandidats) == 0;
        for (int32_t i = 0; free && i <= last; ++i) free = moved->collide(*Bricks[static_cast<size_t>(i)]->PointList) == 0;
        if (free) {
            PointList = moved;
            return 0;
        }
    }
    return 1;
}
