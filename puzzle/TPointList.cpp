/*
 * Keeps an ordered list of cells as two parallel arrays, where entry i of both makes one point.
 * Count has to equal the length of both arrays, so every edit here changes all three together.
 * Duplicates are allowed, which is why there are searches from either end and a removal by value
 * that takes out every match. Edits work in place, while moving and turning leave the source as it
 * is and hand back a list to use instead.
 */
#include "puzzle/TPointList.h"

#include <algorithm>

// Lists need a shared_ptr owner, because getRotatedPointList may call shared_from_this.
std::shared_ptr<TPointList> TPointList::build() { return std::make_shared<TPointList>(); }

int32_t TPointList::setPolygon(std::span<const int32_t> c) {
    // Values are read as x, y pairs; an odd one at the end is dropped, so five numbers give two
    // points.
    Count = static_cast<int32_t>(c.size() / 2);
    Array_x.resize(static_cast<size_t>(Count));
    Array_y.resize(static_cast<size_t>(Count));
    for (size_t i = 0; i < static_cast<size_t>(Count); ++i) {
        Array_x[i] = c[2 * i];
        Array_y[i] = c[2 * i + 1];
    }
    return 0;
}

int32_t TPointList::add(int32_t x, int32_t y, int32_t pos) {
    // A position of -1 or past the end appends; a valid one pushes the later entries back by one.
    if (pos < 0 || pos > Count) pos = Count;
    Array_x.insert(Array_x.begin() + pos, x);
    Array_y.insert(Array_y.begin() + pos, y);
    ++Count;
    return 0;
}

int32_t TPointList::remove(int32_t i) {
    if (Count == 0) return 0;
    i = lastIfOutside(i);
    Array_x.erase(Array_x.begin() + i);
    Array_y.erase(Array_y.begin() + i);
    --Count;
    return 0;
}

// On an empty list this passes -1, which remove never uses because it returns first.
int32_t TPointList::remove_last() { return remove(Count - 1); }

int32_t TPointList::removePoint(int32_t x, int32_t y) {
    // One pass that keeps the order of the others; same result as
    // find-and-remove until nothing is found.
    size_t kept = 0;
    // kept never runs ahead of i, so only entries already read are overwritten. Removing (1,1)
    // from (1,1), (2,2), (1,1) leaves (2,2) and returns 2.
    for (size_t i = 0; i < static_cast<size_t>(Count); ++i) {
        if (Array_x[i] == x && Array_y[i] == y) continue;
        Array_x[kept] = Array_x[i];
        Array_y[kept] = Array_y[i];
        ++kept;
    }
    const auto removed = Count - static_cast<int32_t>(kept);
    Array_x.resize(kept);
    Array_y.resize(kept);
    Count = static_cast<int32_t>(kept);
    return removed;
}

int32_t TPointList::exchange(int32_t x, int32_t y, int32_t i) {
    if (Count == 0) return 0;
    i = lastIfOutside(i);
    Array_x[static_cast<size_t>(i)] = x;
    Array_y[static_cast<size_t>(i)] = y;
    return 0;
}

std::array<int32_t, 2> TPointList::get(int32_t i) const {
    // Looks the same as a real cell at (0,0), so a caller that must tell them apart checks Count
    // first.
    if (Count == 0) return {0, 0};
    i = lastIfOutside(i);
    return {Array_x[static_cast<size_t>(i)], Array_y[static_cast<size_t>(i)]};
}

int32_t TPointList::find(int32_t x, int32_t y) const {
    for (int32_t i = 0; i < Count; ++i)
        if (Array_x[static_cast<size_t>(i)] == x && Array_y[static_cast<size_t>(i)] == y) return i;
    return -1;
}

int32_t TPointList::findLast(int32_t x, int32_t y) const {
    for (int32_t i = Count - 1; i >= 0; --i)
        if (Array_x[static_cast<size_t>(i)] == x && Array_y[static_cast<size_t>(i)] == y) return i;
    return -1;
}

namespace {

int32_t firstOf(const std::vector<int32_t>& values, int32_t v) {
    for (size_t i = 0; i < values.size(); ++i)
        if (values[i] == v) return static_cast<int32_t>(i);
    return -1;
}

int32_t lastOf(const std::vector<int32_t>& values, int32_t v) {
    // Testing before the decrement lets the unsigned index reach 0 and stop without wrapping.
    for (size_t i = values.size(); i-- > 0;)
        if (values[i] == v) return static_cast<int32_t>(i);
    return -1;
}

}  // namespace

int32_t TPointList::findx(int32_t x) const { return firstOf(Array_x, x); }
int32_t TPointList::findLastx(int32_t x) const { return lastOf(Array_x, x); }
int32_t TPointList::findy(int32_t y) const { return firstOf(Array_y, y); }
int32_t TPointList::findLasty(int32_t y) const { return lastOf(Array_y, y); }

// Gives left, top, right, bottom, all inclusive: (2,5) and (4,3) give 2, 3, 4, 5, a box three
// cells wide. No points give an empty vector, so test for that before indexing.
std::vector<int32_t> TPointList::getBorderPoints() const {
    if (Count == 0) return {};
    std::vector<int32_t> box{Array_x[0], Array_y[0], Array_x[0], Array_y[0]};
    for (size_t i = 1; i < static_cast<size_t>(Count); ++i) {
        box[0] = std::min(box[0], Array_x[i]);
        box[1] = std::min(box[1], Array_y[i]);
        box[2] = std::max(box[2], Array_x[i]);
        box[3] = std::max(box[3], Array_y[i]);
    }
    return box;
}

// Copies the list passed in, not the one it is called on.
std::shared_ptr<TPointList> TPointList::copy(const TPointList& other) const {
    auto list = build();
    list->Array_x = other.Array_x;
    list->Array_y = other.Array_y;
    list->Count = other.Count;
    return list;
}

std::shared_ptr<TPointList> TPointList::getMovedPointList(int32_t dx, int32_t dy) const {
    auto list = copy(*this);
    for (auto& x : list->Array_x) x += dx;
    for (auto& y : list->Array_y) y += dy;
    return list;
}

std::shared_ptr<TPointList> TPointList::getRotatedPointList(int32_t dir, int32_t p) {
    // No turn returns this very list rather than a copy, so a later edit through the result would
    // change both.
    if (dir == 0) return shared_from_this();
    auto list = copy(*this);
    if (Count == 0) return list;
    const auto [px, py] = get(p);
    for (size_t i = 0; i < static_cast<size_t>(Count); ++i) {
        const int32_t dx = Array_x[i] - px;
        const int32_t dy = Array_y[i] - py;
        // About (5,5), the cell (7,5) has dx 2 and dy 0: a positive dir puts it at (5,3), a
        // negative one at (5,7). Reading from the untouched source keeps the new x out of the sum
        // for y.
        list->Array_x[i] = dir > 0 ? px + dy : px - dy;
        list->Array_y[i] = dir > 0 ? py - dx : py + dx;
    }
    return list;
}

uint8_t TPointList::collide(const TPointList& other) const {
    for (size_t i = 0; i < static_cast<size_t>(Count); ++i)
        for (size_t j = 0; j < static_cast<size_t>(other.Count); ++j)
            if (Array_x[i] == other.Array_x[j] && Array_y[i] == other.Array_y[j]) return 1;
    return 0;
}
