/*
 * Wraps a cairo image surface in a small drawing interface. Shape calls gather subpaths in the
 * context, and fill or stroke then paints them with a Paint and clears the path. The context holds
 * the only lasting reference to its surface, so both go when the Canvas does. Whole images are
 * combined through paste, on which cropped and turnedLeft are built, and cairo's errors stay in
 * the context until pixels reports them.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace velmora::skin {
namespace {

constexpr double kQuarterTurn = std::numbers::pi / 2;

// A new image surface starts fully transparent, so whatever is not painted stays see-through.
cairo_t* createContext(layout::Extent pixels) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels.width, pixels.height);
    cairo_t* context = cairo_create(surface);
    // The context has taken its own reference, so this drops only the local one and the surface
    // lives on until cairo_destroy.
    cairo_surface_destroy(surface);

    // A right angle has a miter ratio of 1.41, just within the limit; corners below about 84
    // degrees are bevelled.
    cairo_set_miter_limit(context, 1.5); // keeps right angles sharp, and cuts the spikes off narrower ones
    cairo_set_tolerance(context, 0.02);
    return context;
}

// The two points must differ, even for a distance of 0, because the step is divided by the length
// between them.
Point towards(Point from, Point to, double distance) {
    const Point way = to - from;
    return from + way * (distance / std::hypot(way.x, way.y));
}

cairo_line_cap_t capOf(LineEnd end) {
    switch (end) {
    case LineEnd::Round: return CAIRO_LINE_CAP_ROUND;
    case LineEnd::Square: return CAIRO_LINE_CAP_SQUARE;
    default: return CAIRO_LINE_CAP_BUTT;
    }
}

} // namespace

// Sine and cosine are swapped against the usual form because y grows downwards: angle 0 gives (0,
// -radius), straight up, and a quarter turn gives (radius, 0).
Point polar(Point centre, double radius, double angle) {
    return centre + Point{std::sin(angle), -std::cos(angle)} * radius;
}

Paint::Paint(Color color) : Paint(cairo_pattern_create_rgba(color.red, color.green, color.blue, color.alpha), {}) {}

// Takes over the pattern, which copies of the Paint then share. A plain colour must come with no
// stops, since cairo accepts them on gradients only.
Paint::Paint(cairo_pattern_t* owned, std::initializer_list<Stop> stops) : pattern(owned, cairo_pattern_destroy) {
    for (const auto& [offset, color] : stops)
        cairo_pattern_add_color_stop_rgba(owned, offset, color.red, color.green, color.blue, color.alpha);
}

Paint Paint::linear(Point from, Point to, std::initializer_list<Stop> stops) {
    return {cairo_pattern_create_linear(from.x, from.y, to.x, to.y), stops};
}

// Only y matters here, so both ends use x = 0. Above and below the rectangle cairo continues the
// end colours.
Paint Paint::vertical(const Rect& over, Color top, Color bottom) {
    return linear({0, over.top}, {0, over.bottom}, {{0, top}, {1, bottom}});
}

Paint Paint::radial(Point centre, double radius, std::initializer_list<Stop> stops) {
    return {cairo_pattern_create_radial(centre.x, centre.y, 0, centre.x, centre.y, radius), stops};
}

Canvas::Canvas(layout::Extent pixels) : context(createContext(pixels), cairo_destroy) {}

Rect Canvas::bounds() const {
    return {0, 0, static_cast<double>(cairo_image_surface_get_width(surface())),
            static_cast<double>(cairo_image_surface_get_height(surface()))};
}

Canvas& Canvas::moveTo(Point point) {
    cairo_move_to(context.get(), point.x, point.y);
    return *this;
}

Canvas& Canvas::lineTo(Point point) {
    cairo_line_to(context.get(), point.x, point.y);
    return *this;
}

Canvas& Canvas::curveTo(Point first, Point second, Point end) {
    cairo_curve_to(context.get(), first.x, first.y, second.x, second.y, end.x, end.y);
    return *this;
}

Canvas& Canvas::lines(const std::vector<Point>& points) {
    // Without a current point the first lineTo acts as a move, so the new line is not joined to
    // the shape before it.
    cairo_new_sub_path(context.get());
    for (const Point point : points)
        lineTo(point);
    return *this;
}

// Walks the corners in order, with the modulo joining the last to the first. With a radius of 10
// the outline leaves the edge 10 pixels before a corner, bends with handles 4.48 pixels from it
// and returns to the next edge 10 pixels after. With 0 each corner is a single point. Neighbouring
// corners must differ, as towards requires.
Canvas& Canvas::polygon(const std::vector<Point>& corners, double radius) {
    constexpr double kCircleHandle = 0.448; // this far from the corner, a curve's handles make a quarter circle
    cairo_new_sub_path(context.get());
    const std::size_t count = corners.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Point corner = corners[i];
        const Point before = corners[(i + count - 1) % count];
        const Point after = corners[(i + 1) % count];
        lineTo(towards(corner, before, radius));
        if (radius > 0)
            curveTo(towards(corner, before, radius * kCircleHandle), towards(corner, after, radius * kCircleHandle),
                    towards(corner, after, radius));
    }
    cairo_close_path(context.get());
    return *this;
}

Canvas& Canvas::circle(Point centre, double radius) {
    return arc(centre, radius, 0, 4 * kQuarterTurn);
}

Canvas& Canvas::arc(Point centre, double radius, double from, double to) {
    cairo_new_sub_path(context.get());
    // Cairo counts angles from the right, hence the quarter turn taken off. The smaller angle goes
    // first, because cairo_arc would otherwise add full turns to the end and draw the opposite
    // part of the circle.
    cairo_arc(context.get(), centre.x, centre.y, radius, std::min(from, to) - kQuarterTurn,
              std::max(from, to) - kQuarterTurn);
    return *this;
}

void Canvas::fill(const Paint& paint) {
    cairo_set_source(context.get(), paint.get());
    cairo_fill(context.get());
}

void Canvas::stroke(const Paint& paint, double width, LineEnd end) {
    cairo_set_source(context.get(), paint.get());
    cairo_set_line_width(context.get(), width);
    cairo_set_line_cap(context.get(), capOf(end));
    cairo_set_line_join(context.get(), end == LineEnd::Round ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
    cairo_stroke(context.get());
}

// Blends over what is there and leaves the rest alone. The corner passes through the current
// transformation, on which turnedLeft relies.
void Canvas::paste(const Canvas& image, Point corner) {
    cairo_set_source_surface(context.get(), image.surface(), corner.x, corner.y);
    cairo_paint(context.get());
}

// Shifts the image so that the area's top left lands on 0, 0; the edges of the new canvas do the
// cutting. Parts of the area outside this image stay transparent.
Canvas Canvas::cropped(const layout::PixelRect& area) const {
    Canvas part({area.width(), area.height()});
    part.paste(*this, {static_cast<double>(-area.left), static_cast<double>(-area.top)});
    return part;
}

Canvas Canvas::turnedLeft() const {
    const Rect area = bounds();
    Canvas turned({static_cast<int>(area.height()), static_cast<int>(area.width())});
    // The rotation sends (x, y) to (y, -x), and pasting at minus the width brings the result back
    // into view. In a 30 by 10 image the top left corner goes to the bottom left, (0, 30), and the
    // top right corner to (0, 0).
    cairo_rotate(turned.context.get(), -kQuarterTurn);
    turned.paste(*this, {-area.width(), 0});
    // Otherwise later drawing on the returned canvas would be rotated as well.
    cairo_identity_matrix(turned.context.get());
    return turned;
}

// A view into the surface, valid only while this canvas lives. The length assumes rows without
// padding, which holds for four-byte pixels. The flush completes pending drawing before the memory
// is read.
std::span<const std::uint32_t> Canvas::pixels() const {
    if (const cairo_status_t status = cairo_status(context.get()); status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(cairo_status_to_string(status));
    cairo_surface_flush(surface());
    return {reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface())),
            static_cast<std::size_t>(bounds().width() * bounds().height())};
}

Rect Canvas::solidBounds() const {
    const Rect area = bounds();
    auto pixel = pixels().begin();
    // Starts inside out, so that the first solid pixel sets all four sides: one at (3, 4) gives
    // {3, 4, 4, 5}. An image without any returns this start value, whose width and height are
    // negative.
    Rect solid{area.right, area.bottom, 0, 0};
    for (double y = 0; y < area.bottom; ++y) {
        for (double x = 0; x < area.right; ++x) {
            if (*pixel++ >> 24 > 0x80)
                solid = {std::min(solid.left, x), std::min(solid.top, y), std::max(solid.right, x + 1),
                         std::max(solid.bottom, y + 1)};
        }
    }
    return solid;
}

} // namespace velmora::skin
