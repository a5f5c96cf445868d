#pragma once

#include "editor/layout/geometry.h"
#include "editor/layout/palette.h"

#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

namespace velmora::skin {

struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    constexpr Color faded(double factor) const { return {red, green, blue, alpha * factor}; }
    constexpr Color mixed(Color other, double share) const {
        return {red + (other.red - red) * share, green + (other.green - green) * share,
                blue + (other.blue - blue) * share, alpha + (other.alpha - alpha) * share};
    }
};

constexpr Color rgb(unsigned hex) {
    return {(hex >> 16) / 255.0, (hex >> 8 & 0xFF) / 255.0, (hex & 0xFF) / 255.0};
}
constexpr Color rgb(layout::Rgb color) {
    return {color.red / 255.0, color.green / 255.0, color.blue / 255.0};
}

struct Point {
    double x = 0;
    double y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
};

/// The point at `angle`, which counts clockwise from the top.
Point polar(Point centre, double radius, double angle);

struct Rect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr Rect grown(double by) const { return {left - by, top - by, right + by, bottom + by}; }
    constexpr Rect moved(Point by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
    constexpr bool overlaps(const Rect& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    std::vector<Point> corners() const { return {{left, top}, {right, top}, {right, bottom}, {left, bottom}}; }
};

struct Stop {
    double offset;
    Color color;
};

/// A colour or a gradient.
class Paint {
public:
    Paint(Color color);
    static Paint linear(Point from, Point to, std::initializer_list<Stop> stops);
    static Paint vertical(const Rect& over, Color top, Color bottom);
    static Paint radial(Point centre, double radius, std::initializer_list<Stop> stops);

    cairo_pattern_t* get() const { return pattern.get(); }

private:
    Paint(cairo_pattern_t* owned, std::initializer_list<Stop> stops);

    std::shared_ptr<cairo_pattern_t> pattern;
};

enum class LineEnd { Flat, Round, Square };

/// An image being drawn, in pixels. The shapes add to a path, which `fill` or `stroke` uses up.
class Canvas {
public:
    explicit Canvas(layout::Extent pixels);

    Rect bounds() const;

    Canvas& moveTo(Point point);
    Canvas& lineTo(Point point);
    Canvas& curveTo(Point first, Point second, Point end);
    Canvas& lines(const std::vector<Point>& points);
    Canvas& polygon(const std::vector<Point>& corners, double radius = 0);
    Canvas& rect(const Rect& area, double radius = 0) { return polygon(area.corners(), radius); }
    Canvas& circle(Point centre, double radius);
    /// Between two angles, in either order, that count clockwise from the top.
    Canvas& arc(Point centre, double radius, double from, double to);

    void fill(const Paint& paint);
    void stroke(const Paint& paint, double width, LineEnd end = LineEnd::Flat);
    void paste(const Canvas& image, Point corner);

    Canvas cropped(const layout::PixelRect& area) const;
    /// Turned by a quarter, so that text reads upwards.
    Canvas turnedLeft() const;
    /// The smallest rectangle around all pixels that are more than half opaque.
    Rect solidBounds() const;
    /// Row after row of 0xAARRGGBB, the colours multiplied by their alpha.
    std::span<const std::uint32_t> pixels() const;

private:
    cairo_surface_t* surface() const { return cairo_get_target(context.get()); }

    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context;
};

} // namespace velmora::skin
