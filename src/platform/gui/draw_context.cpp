/*
 * Draws shapes, text and images in software by blending premultiplied pixels into the target
 * bitmap. Callers pass coordinates relative to `origin`; `visiblePart` cuts them to the clip, and
 * `pixelAt` adds the origin on access. Shapes with soft edges and glyphs go through `paint`, which
 * asks a callback for each pixel's coverage, while plain fills and bitmaps take direct row loops.
 */
#include "platform/gui/draw_context.h"

#include "platform/gui/utf8.h"

#include <cmath>

namespace velmora {
namespace {

/// How much of a pixel (0..255) is covered by a shape whose edge lies `depth` pixels beyond the pixel's centre.
unsigned edgeCoverage(float depth) {
    // The edge fades over one pixel: a depth of 0.5 or more gives 255, 0 gives 127, and -0.5 or
    // less gives 0.
    return static_cast<unsigned>(255 * std::clamp(depth + 0.5f, 0.0f, 1.0f));
}

float dot(CPoint a, CPoint b) {
    return static_cast<float>(a.x * b.x + a.y * b.y);
}

float distanceToSegment(CPoint point, CPoint from, CPoint to) {
    const CPoint span = to - from;
    const CPoint offset = point - from;
    // Projects the point onto the segment, 0 being `from` and 1 `to`. Coordinates are whole, so
    // the lower bound of 1 matters only when both ends coincide; it then avoids dividing by zero.
    const float along = std::clamp(dot(offset, span) / std::max(dot(span, span), 1.0f), 0.0f, 1.0f);
    return std::hypot(offset.x - along * span.x, offset.y - along * span.y);
}

int alignedLeft(const CRect& rect, int width, TextAlign align) {
    // Text wider than the rectangle starts at its left edge, so the beginning stays readable.
    return rect.left + (align == TextAlign::Center ? std::max(rect.width() - width, 0) / 2 : 0);
}

} // namespace

template <typename Coverage>
void CDrawContext::paint(const CRect& rect, CColor color, Coverage coverage) {
    const CRect area = visiblePart(rect);
    const Pixel ink = toPixel(color);
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            Pixel& pixel = pixelAt({x, y});
            pixel = blended(pixel, faded(ink, coverage(CPoint{x, y})));
        }
    }
}

CDrawContext CDrawContext::clippedTo(const CRect& area) const {
    CDrawContext context = *this;
    // The clip is kept in target coordinates, so the area is moved by the origin first.
    // Intersecting means that nested clips can only shrink.
    context.clip = clip.intersected(area.moved(origin));
    return context;
}

CDrawContext CDrawContext::withOrigin(CPoint point) const {
    CDrawContext context = *this;
    context.origin = origin + point;
    return context;
}

void CDrawContext::fillRect(const CRect& rect) {
    const CRect area = visiblePart(rect);
    // Leaves before a pixel address or a span length is taken from an empty area.
    if (area.empty())
        return;
    const Pixel ink = toPixel(fillColor);
    for (int y = area.top; y < area.bottom; ++y)
        for (Pixel& pixel : std::span(&pixelAt({area.left, y}), area.width()))
            pixel = blended(pixel, ink);
}

void CDrawContext::fillRoundRect(const CRect& rect, int radius) {
    // Limits the radius to half the shorter side, so that corners cannot overlap: a 20 x 10
    // rectangle asked for radius 8 gets 5.
    radius = std::min({radius, rect.width() / 2, rect.height() / 2});
    const CRect core = rect.inset(radius, radius);
    // Three bands and four corner squares cover the shape without overlapping. A translucent
    // colour would otherwise be blended twice where they met.
    fillRect({core.left, rect.top, core.right, core.top});
    fillRect({rect.left, core.top, rect.right, core.bottom});
    fillRect({core.left, core.bottom, core.right, rect.bottom});

    const auto roundCorner = [&](CPoint corner, CPoint centre) {
        paint(CRect::at(corner, radius, radius), fillColor, [&](CPoint point) {
            // The centre lies on a pixel boundary, so half a pixel is added to measure from the
            // middle of each pixel.
            return edgeCoverage(radius - std::hypot(point.x + 0.5f - centre.x, point.y + 0.5f - centre.y));
        });
    };
    roundCorner({rect.left, rect.top}, {core.left, core.top});
    roundCorner({core.right, rect.top}, {core.right, core.top});
    roundCorner({rect.left, core.bottom}, {core.left, core.bottom});
    roundCorner({core.right, core.bottom}, {core.right, core.bottom});
}

void CDrawContext::drawRect(const CRect& rect) {
    const CRect inside = rect.inset(1, 1);
    paint(rect, frameColor, [&](CPoint point) { return inside.contains(point) ? 0u : 255u; });
}

void CDrawContext::drawPolyline(std::span<const CPoint> points, float thickness) {
    if (points.empty())
        return;
    CRect bounds = CRect::at(points.front(), 1, 1);
    for (const CPoint point : points)
        bounds = bounds.united(CRect::at(point, 1, 1));

    // Room for half the thickness plus the half pixel of soft edge; a thickness of 2 reaches 1.5
    // pixels and gets a margin of 2.
    const int margin = static_cast<int>(std::ceil(thickness));
    paint(bounds.inset(-margin, -margin), frameColor, [&](CPoint point) {
        // Starts too far away to give any coverage, so a single point draws nothing. Taking the
        // nearest segment blends each pixel once, even at the joints.
        float distance = thickness + 1;
        for (std::size_t index = 1; index < points.size(); ++index)
            distance = std::min(distance, distanceToSegment(point, points[index - 1], points[index]));
        return edgeCoverage(thickness / 2 - distance);
    });
}

void CDrawContext::drawString(std::string_view text, const CRect& rect, TextAlign align) {
    // The clip is extended above and below by the font size, so that only the sides cut the text.
    CDrawContext line = clippedTo(rect.inset(0, -font.size));
    const int left = alignedLeft(rect, getStringWidth(text), align);
    // Centres the capitals rather than the whole line: in a height of 20, capitals 8 high put the
    // baseline 14 below the top.
    const int baseline = rect.top + (rect.height() + SystemFont::capitalHeight(font)) / 2;

    for (float pen = 0; !text.empty() && left + pen < rect.right;) {
        const char32_t character = takeCharacter(text);
        // The pen keeps its fraction, and the glyph is chosen for the nearest subpixel step. With
        // 4 phases, a pen of 2.3 gives 9 steps: pixel 2, phase 1.
        const int steps = static_cast<int>(std::lround(pen * SystemFont::kPhaseCount));
        const SystemFont::Glyph& glyph = typeface->glyph(character, font, steps % SystemFont::kPhaseCount);
        const CRect box = glyph.box.moved({left + steps / SystemFont::kPhaseCount, baseline});
        line.paint(box, fontColor, [&](CPoint point) {
            return glyph.coverage[(point.y - box.top) * box.width() + point.x - box.left];
        });
        pen += typeface->advance(character, font);
    }
}

void CDrawContext::drawBitmap(const CBitmap& bitmap, const CRect& rect, CPoint offset) {
    const CPoint corner = rect.topLeft() - offset; // where the bitmap's own corner falls
    // Limiting the area to the bitmap's own bounds keeps the row reads below inside the image,
    // whatever `offset` is.
    const CRect area = visiblePart(rect.intersected(bitmap.bounds().moved(corner)));
    if (area.empty())
        return;
    for (int y = area.top; y < area.bottom; ++y) {
        Pixel* below = &pixelAt({area.left, y});
        const Pixel* above = bitmap.row(y - corner.y) + (area.left - corner.x);
        std::transform(below, below + area.width(), above, below, blended);
    }
}

} // namespace velmora
