// The tests' one way to solve a generated puzzle: for a scattered piece, which
// of its cells to hold, how to turn it and where to carry it, planned from the
// cells alone. Each player (mouse frames, keys, the flow driver) carries the
// plan out in its own input.
#pragma once

#include "app/Globals.h"
#include "puzzle/TBricks.h"
#include "puzzle/TPointList.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

struct PiecePlan {
    int32_t cell = 0;            // the piece's cell held, turned about and carried
    std::vector<int32_t> turns;  // each as getRotatedPointList(direction, cell) turns it
    bool turnFirst = true;       // turn where it lies, then carry; else carry, then turn
    std::pair<int32_t, int32_t> to{};  // where `cell` is carried
    bool aside = false;          // cornered: carried off the shape, to be turned there next
};

struct SolverRules {
    bool wheelForThreeTurns = false;  // three quarter turns as one turn the other way
    bool carryFirst = false;          // try the plans that end with a turn before the others
};

namespace piece_solver {

using List = std::shared_ptr<TPointList>;

// Quarter turns (each as a space turns it) that bring `from` to the orientation of `to`.
inline std::optional<int32_t> turnsBetween(const TPointList& from, const TPointList& to) {
    for (int32_t q = 0; q < 4; ++q) {
        List turned = from.copy(from);
        for (int32_t t = 0; t < q; ++t) turned = turned->getRotatedPointList(1, 0);
        const auto a = turned->getMovedPointList(-turned->Array_x[0], -turned->Array_y[0]);
        const auto b = to.getMovedPointList(-to.Array_x[0], -to.Array_y[0]);
        bool same = a->Count == b->Count;
        for (size_t k = 0; same && k < static_cast<size_t>(a->Count); ++k)
            same = a->Array_x[k] == b->Array_x[k] && a->Array_y[k] == b->Array_y[k];
        if (same) return q;
    }
    return std::nullopt;
}

// On the field and clear of every other piece.
inline bool fits(const TPointList& cells, size_t self) {
    const auto box = cells.getBorderPoints();
    if (box[0] < 0 || box[1] < 0 || box[2] >= cell_count || box[3] >= cell_count) return false;
    for (size_t j = 0; j < Bricks.size(); ++j)
        if (j != self && cells.collide(*Bricks[j]->PointList) == 1) return false;
    return true;
}

inline bool offShape(const TPointList& cells) {
    for (int32_t k = 0; k < cells.Count; ++k)
        if (TBricks::AllPointList->find(cells.Array_x[static_cast<size_t>(k)], cells.Array_y[static_cast<size_t>(k)]) >= 0)
            return false;
    return true;
}

inline bool turnsFit(List cells, int32_t p, const std::vector<int32_t>& turns, size_t self) {
    for (const int32_t d : turns) {
        cells = cells->getRotatedPointList(d, p);
        if (!fits(*cells, self)) return false;
    }
    return true;
}

}  // namespace piece_solver

// The plan for piece i, or none when it has no way in (nor room to turn aside).
inline std::optional<PiecePlan> PlanPiece(size_t i, SolverRules rules = {}) {
    using namespace piece_solver;
    const auto& piece = *Bricks[i];
    const auto& now = *piece.PointList;
    const auto& solved = *piece.MemoPointList;
    const auto q = turnsBetween(now, solved);
    if (!q) return std::nullopt;
    const std::vector<int32_t> turns =
        rules.wheelForThreeTurns && *q == 3 ? std::vector<int32_t>{-1} : std::vector<int32_t>(static_cast<size_t>(*q), 1);
    for (const bool turnFirst : {!rules.carryFirst, rules.carryFirst}) {
        for (int32_t p = 0; p < now.Count; ++p) {
            const auto j = static_cast<size_t>(p);
            const std::pair<int32_t, int32_t> to{solved.Array_x[j], solved.Array_y[j]};
            if (turnFirst) {
                if (turnsFit(piece.PointList, p, turns, i)) return PiecePlan{p, turns, true, to};
                continue;
            }
            const auto moved = now.getMovedPointList(to.first - now.Array_x[j], to.second - now.Array_y[j]);
            if (fits(*moved, i) && turnsFit(moved, p, turns, i)) return PiecePlan{p, turns, false, to};
        }
    }
    for (int32_t y = 0; y < cell_count; ++y)
        for (int32_t x = 0; x < cell_count; ++x) {
            const auto moved = now.getMovedPointList(x - now.Array_x[0], y - now.Array_y[0]);
            if (fits(*moved, i) && offShape(*moved) && turnsFit(moved, 0, turns, i))
                return PiecePlan{0, {}, true, {x, y}, true};
        }
    return std::nullopt;
}
