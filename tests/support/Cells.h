// Point lists written as flat coordinate lists, and read back as pairs, so
// a test states cells the way the game's tables do.
#pragma once

#include "puzzle/TPointList.h"

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

using Cells = std::vector<std::pair<int32_t, int32_t>>;

inline std::shared_ptr<TPointList> listOf(std::initializer_list<int32_t> coordinates) {
    auto list = TPointList::build();
    list->setPolygon(std::vector<int32_t>(coordinates));
    return list;
}

inline std::shared_ptr<TPointList> listOf(const Cells& cells) {
    auto list = TPointList::build();
    for (const auto& [x, y] : cells) list->add(x, y, -1);
    return list;
}

inline Cells cellsOf(const TPointList& list) {
    Cells out;
    for (int32_t i = 0; i < list.Count; ++i)
        out.emplace_back(list.Array_x[static_cast<size_t>(i)], list.Array_y[static_cast<size_t>(i)]);
    return out;
}
