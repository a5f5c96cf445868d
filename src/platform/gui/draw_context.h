#pragma once

#include "platform/gui/bitmap.h"
#include "platform/gui/system_font.h"

#include <span>

namespace velmora {

enum class TextAlign { Left, Center };

/// Draws into a bitmap. It is a small value: a copy carries its own origin, clip, colours and font.
class CDrawContext {
public:
    CDrawContext(CBitmap& target, SystemFont& typeface) : target(&target), typeface(&typeface), clip(target.bounds()) {}

    /// A context that draws nothing outside `area`.
    CDrawContext clippedTo(const CRect& area) const;

    /// A context whose point (0, 0) is this one's `point`.
    CDrawContext withOrigin(CPoint point) const;

    bool isVisible(const CRect& area) const { return area.moved(origin).overlaps(clip); }

    void setFillColor(CColor color) { fillColor = color; }
    void setFrameColor(CColor color) { frameColor = color; }
    void setFontColor(CColor color) { fontColor = color; }
    void setFont(CFont newFont) { font = newFont; }

    void fillRect(const CRect& rect);
    void fillRoundRect(const CRect& rect, int radius);

    /// Outlines the outermost pixels of `rect` in the frame colour.
    void drawRect(const CRect& rect);

    /// A smooth line through the centres of the given pixels, in the frame colour.
    void drawPolyline(std::span<const CPoint> points, float thickness);

    /// One line of UTF-8 or Latin-1 text, centred vertically in `rect` and cut off at its sides.
    void drawString(std::string_view text, const CRect& rect, TextAlign align = TextAlign::Left);
    int getStringWidth(std::string_view text) const { return typeface->width(text, font); }

    void drawBitmap(const CBitmap& bitmap, const CRect& rect, CPoint offset);

private:
    /// Blends `color` into each visible pixel of `rect`, as far (0..255) as `coverage(CPoint)` says.
    template <typename Coverage>
    void paint(const CRect& rect, CColor color, Coverage coverage);

    CRect visiblePart(const CRect& rect) const { return rect.intersected(clip.moved(CPoint{} - origin)); }
    Pixel& pixelAt(CPoint point) { return target->row(point.y + origin.y)[point.x + origin.x]; }

    CBitmap* target;
    SystemFont* typeface;
    CRect clip; // in the target's coordinates
    CPoint origin;
    CColor fillColor;
    CColor frameColor;
    CColor fontColor;
    CFont font;
};

} // namespace velmora
