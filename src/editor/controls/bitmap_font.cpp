/*
 * Draws text either by copying glyph cells one after another from a vertical strip image, or by
 * handing the whole string to the system font. The two public drawing methods make that choice
 * first and return early for the system font. Otherwise they find a start x and walk the
 * characters, with the right edge of one glyph's box becoming the x of the next. Widths and strip
 * rows both go through the look's scaling, so the spacing and the cut-out areas follow the skin
 * size together.
 */
#include "editor/controls/bitmap_font.h"

#include "editor/controls/draw_helpers.h"
#include "editor/layout/bitmap_font_metrics.h"

#include <cmath>

namespace velmora {
namespace {

constexpr int kLabelIndent = 2;
constexpr int kLabelHeight = 15;

int widthOf(char character) {
    return layout::glyphWidths[layout::glyphIndex(character)];
}

} // namespace

void BitmapFont::drawBitmapText(CDrawContext& context, const CRect& rect, std::string_view text,
                                LabelStyle style) const {
    if (look.normalText)
        return drawSystemText(context, rect, text, style.centerText);

    int x = style.centerText ? centeredStart(rect, text, style) : rect.left + look.scaled(kLabelIndent);
    for (const char character : text) {
        const CRect box = CRect::at({x, rect.top}, advance(character), look.scaled(kLabelHeight));
        // A skipped glyph does not advance x, so a narrower one later in the text may still fit
        // and be drawn.
        if (box.right >= rect.right)
            continue;
        drawGlyph(context, stripOf(CellInk::Normal), character, box, style.glyphOffset);
        x = box.right;
    }
}

void BitmapFont::drawCellText(CDrawContext& context, const CRect& cell, std::string_view text, CellInk ink) const {
    if (look.normalText)
        return drawSystemText(context, cell, text, true);

    int width = 0;
    for (const char character : text)
        width += advance(character);

    // The sum uses the same rounded advances as the loop below, so the centring matches what is
    // drawn. A text wider than the cell sticks out on both sides: 26 pixels in a cell of 20 start
    // 3 pixels left of it.
    int x = cell.left + (cell.width() - width) / 2;
    for (const char character : text) {
        const CRect box = CRect::at({x, cell.top}, advance(character), look.scaled(layout::kGlyphCellSize));
        drawGlyph(context, stripOf(ink), character, box, 0);
        x = box.right;
    }
}

void BitmapFont::drawSystemText(CDrawContext& context, const CRect& rect, std::string_view text, bool centered) const {
    context.setFont(systemFont());
    context.setFontColor(toColor(layout::ControlPalette::kWhiteText));
    context.drawString(text, rect, centered ? TextAlign::Center : TextAlign::Left);
}

void BitmapFont::drawGlyph(CDrawContext& context, const CBitmap* strip, char character, const CRect& box,
                           int offset) const {
    // The row is added up in unscaled pixels and then scaled once. The offset goes to the source
    // position and not to the box, which is why a positive one moves the glyph up.
    const int row = layout::kGlyphCellSize * layout::glyphIndex(character) + layout::kGlyphSkippedRows;
    if (strip)
        strip->draw(context, box, {0, look.scaled(row) + offset});
}

// A text that is too wide starts at the left edge, and so keeps its beginning.
int BitmapFont::centeredStart(const CRect& rect, std::string_view text, LabelStyle style) const {
    // The sum is kept as a fraction, while the glyphs advance by whole pixels. Unscaled widths of
    // 15 at a scale of 1.5 make 22.5: in a rect of 100 the text starts at 39 with 22, or at 38
    // when rounded up to 23.
    float width = 0;
    for (const char character : text)
        width += static_cast<float>(widthOf(character)) * look.scale();
    const int wholeWidth = static_cast<int>(style.roundWidthUp ? std::ceil(width) : width);
    return rect.left + std::max(rect.width() - wholeWidth, 0) / 2;
}

int BitmapFont::advance(char character) const {
    return look.scaled(widthOf(character));
}

const CBitmap* BitmapFont::stripOf(CellInk ink) const {
    if (ink == CellInk::Highlight)
        return look.highlightFontStrip;
    if (ink == CellInk::Dim)
        return look.normalFont ? look.normalDimFontStrip : look.dimFontStrip;
    return look.normalFont ? look.normalFontStrip : look.fontStrip;
}

} // namespace velmora
