/*
 * Integer points and rectangles for layout, clipping and hit tests. Operations return new values
 * and leave their operands alone. As the right and bottom edges are exclusive, a width is a plain
 * difference, and rectangles that merely share an edge do not overlap.
 */
#pragma once

#include <algorithm>

namespace velmora {

struct CPoint {
    int x = 0;
    int y = 0;

    constexpr CPoint operator+(CPoint other) const { return {x + other.x, y + other.y}; }
    constexpr CPoint operator-(CPoint other) const { return {x - other.x, y - other.y}; }
    constexpr bool operator==(const CPoint&) const = default;
};

/// A rectangle of pixels; the right and bottom edges lie outside it.
struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static constexpr CRect at(CPoint corner, int width, int height) {
        return {corner.x, corner.y, corner.x + width, corner.y + height};
    }

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    // Crossed edges count as empty, which the overlap test relies on.
    constexpr bool empty() const { return right <= left || bottom <= top; }
    constexpr CPoint topLeft() const { return {left, top}; }
    // Halves are cut off: a width of 5 from 0 has its centre at 2.
    constexpr CPoint centre() const { return {left + width() / 2, top + height() / 2}; }

    constexpr bool contains(CPoint point) const {
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }
    constexpr bool overlaps(const CRect& other) const { return !intersected(other).empty(); }

    constexpr CRect moved(CPoint by) const { return at(topLeft() + by, width(), height()); }
    // Negative amounts enlarge the rectangle, and too large ones cross its edges.
    constexpr CRect inset(int x, int y) const { return {left + x, top + y, right - x, bottom - y}; }

    // Rectangles that lie apart give crossed edges: 0 to 10 with 20 to 30 makes left 20 and right
    // 10. Check empty() before using the width or height.
    constexpr CRect intersected(const CRect& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    // An empty rectangle is not ignored: a default one pulls the result out to the origin.
    constexpr CRect united(const CRect& other) const {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }

    /// Moved as little as it takes to lie within `bounds`; where it cannot, its top left corner does.
    constexpr CRect movedInto(const CRect& bounds) const {
        // Within 0 to 100, a width of 30 at 90 moves to 70. A width of 120 gives min(90, -20),
        // which the maximum lifts to 0.
        return at({std::max(bounds.left, std::min(left, bounds.right - width())),
                   std::max(bounds.top, std::min(top, bounds.bottom - height()))},
                  width(), height());
    }

    constexpr bool operator==(const CRect&) const = default;
};

} // namespace velmora
