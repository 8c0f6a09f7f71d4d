// An ordered list of field cells. Not a set: a cell may stand in it more
// than once, and the piece growth counts on that. Every operation keeps the
// order of the cells it keeps, so index k names the same square of a piece
// before and after a move or turn. Lists are always held by shared_ptr.
#pragma once

#include "app/TObject.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class TPointList : public TObject, public std::enable_shared_from_this<TPointList> {
public:
    std::vector<int32_t> Array_x;
    std::vector<int32_t> Array_y;
    int32_t Count = 0;

    // An empty list.
    static std::shared_ptr<TPointList> build();

    // Replaces the content by (c[0], c[1]), (c[2], c[3]), …; an odd last
    // element is ignored.
    int32_t setPolygon(std::span<const int32_t> c);
    // Inserts (x, y) at index pos; pos outside 0..Count appends.
    int32_t add(int32_t x, int32_t y, int32_t pos);
    // Removes point i; i outside the list means the last point. No-op when empty.
    int32_t remove(int32_t i);
    int32_t remove_last();
    // Removes every point equal to (x, y); returns how many.
    int32_t removePoint(int32_t x, int32_t y);
    // Overwrites point i (outside the list: the last); no-op when empty.
    int32_t exchange(int32_t x, int32_t y, int32_t i);
    // [x, y] of point i (outside the list: the last); [0, 0] when empty.
    std::array<int32_t, 2> get(int32_t i) const;

    // Indexes of the first / last match, −1 when none.
    int32_t find(int32_t x, int32_t y) const;
    int32_t findLast(int32_t x, int32_t y) const;
    int32_t findx(int32_t x) const;
    int32_t findLastx(int32_t x) const;
    int32_t findy(int32_t y) const;
    int32_t findLasty(int32_t y) const;

    // [min x, min y, max x, max y], inclusive; empty for an empty list.
    std::vector<int32_t> getBorderPoints() const;

    // A new list with the points of `other`; this list's points play no part.
    std::shared_ptr<TPointList> copy(const TPointList& other) const;
    std::shared_ptr<TPointList> getMovedPointList(int32_t dx, int32_t dy) const;
    // A quarter turn about point p: dir > 0 maps a cell right of the pivot to
    // the cell above it (counterclockwise on screen), dir < 0 the other way.
    // dir 0 returns this very list. p must index a point unless the list is empty.
    std::shared_ptr<TPointList> getRotatedPointList(int32_t dir, int32_t p);
    // 1 when the two lists share a cell.
    uint8_t collide(const TPointList& other) const;

private:
    int32_t lastIfOutside(int32_t i) const { return i < 0 || i > Count - 1 ? Count - 1 : i; }
};
