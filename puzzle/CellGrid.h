// Which cells of a window of the plane are taken: the growth asks this for
// every frontier cell and its four sides, too often for a scan of the shape.
#pragma once

#include "puzzle/TPointList.h"

#include <cstdint>
#include <vector>

class CellGrid {
public:
    // A window from (left, top), width × height cells; cells outside it
    // read as free.
    CellGrid(int32_t left, int32_t top, int32_t width, int32_t height)
        : left_(left), top_(top), width_(width), height_(height),
          taken_(static_cast<size_t>(width) * static_cast<size_t>(height), 0) {}

    bool inside(int32_t x, int32_t y) const {
        return x >= left_ && y >= top_ && x < left_ + width_ && y < top_ + height_;
    }
    bool contains(int32_t x, int32_t y) const { return inside(x, y) && taken_[index(x, y)] != 0; }
    void set(int32_t x, int32_t y) {
        if (inside(x, y)) taken_[index(x, y)] = 1;
    }
    void setAll(const TPointList& cells) {
        for (size_t i = 0; i < static_cast<size_t>(cells.Count); ++i) set(cells.Array_x[i], cells.Array_y[i]);
    }

private:
    size_t index(int32_t x, int32_t y) const {
        return static_cast<size_t>(y - top_) * static_cast<size_t>(width_) + static_cast<size_t>(x - left_);
    }
    int32_t left_, top_, width_, height_;
    std::vector<uint8_t> taken_;
};
