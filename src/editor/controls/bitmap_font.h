#pragma once

#include "editor/controls/control_host.h"

#include <string_view>

namespace velmora {

/// How a control places its label.
struct LabelStyle {
    bool centerText = true;
    int glyphOffset = 0;       // moves the glyphs up by this many pixels
    bool roundWidthUp = false; // where scaling leaves the text's width on a half pixel
};

enum class CellInk { Normal, Dim, Highlight };

/// The editor's own lettering, cut from the glyph strips; with "Normal Text" on, the system font in white.
class BitmapFont {
public:
    explicit BitmapFont(const ControlLook& look) : look(look) {}

    /// A control's label. A glyph that would reach the right edge is left out.
    void drawBitmapText(CDrawContext& context, const CRect& rect, std::string_view text, LabelStyle style) const;

    /// The text of a cell of the step display: centred and whole. The caller fills the cell first.
    void drawCellText(CDrawContext& context, const CRect& cell, std::string_view text, CellInk ink) const;

    /// The size of the system font that stands in for the glyphs.
    CFont systemFont() const { return {look.big ? 18 : 11}; }

private:
    void drawSystemText(CDrawContext& context, const CRect& rect, std::string_view text, bool centered) const;
    void drawGlyph(CDrawContext& context, const CBitmap* strip, char character, const CRect& box, int offset) const;
    int centeredStart(const CRect& rect, std::string_view text, LabelStyle style) const;
    int advance(char character) const;
    const CBitmap* stripOf(CellInk ink) const;

    const ControlLook& look;
};

} // namespace velmora
