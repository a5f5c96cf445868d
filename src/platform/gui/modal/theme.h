#pragma once

#include "platform/gui/draw_context.h"

#include <string>

namespace velmora {

class CFrame;

/// The look that menus and dialogs share, at the scale of one frame.
class Theme {
public:
    static constexpr CColor kPanel{31, 28, 34};
    static constexpr CColor kField{16, 10, 18};
    static constexpr CColor kRaised{54, 49, 58};
    static constexpr CColor kEdge{78, 71, 83};
    static constexpr CColor kText{226, 222, 228};
    static constexpr CColor kDimText{150, 143, 154};
    static constexpr CColor kBrightText{255, 255, 255};
    static constexpr CColor kAccent{255, 84, 44};
    static constexpr CColor kSelection{192, 32, 12};

    explicit Theme(const CFrame& frame);

    /// A length of the small skin, in pixels.
    int scaled(int length) const { return static_cast<int>(static_cast<float>(length) * scale); }

    CFont font() const { return {scaled(12)}; }
    CFont boldFont() const { return {scaled(12), true}; }
    int textWidth(std::string_view text) const { return typeface.width(text, font()); }

    /// The text, with an ellipsis for as much of its end or its start as keeps it from fitting.
    std::string shortenedAtEnd(std::string_view text, int width) const;
    std::string shortenedAtStart(std::string_view text, int width) const;

    /// All that `drawPanel` touches.
    CRect withShadow(const CRect& panel) const;
    void drawPanel(CDrawContext& context, const CRect& panel) const;

    void drawBox(CDrawContext& context, const CRect& box, CColor fill, CColor edge) const;
    void drawText(CDrawContext& context, std::string_view text, const CRect& rect, CColor color,
                  TextAlign align = TextAlign::Left) const;

    /// A small sign, whose points are given in the small skin's pixels around `centre`.
    void drawSign(CDrawContext& context, CPoint centre, std::span<const CPoint> shape, CColor color) const;

private:
    const SystemFont& typeface;
    float scale;
};

} // namespace velmora
