/*
 * Wraps the context's fill and outline calls for the controls, and paints the box behind a label
 * from the view's image or, failing that, in one dark colour.
 */
#include "editor/controls/draw_helpers.h"

namespace velmora {

void frameRectAt(const CRect& rect, CDrawContext& context) {
    context.drawRect({rect.left, rect.top, rect.right + 1, rect.bottom + 1});
}

void fillRectAt(const CRect& rect, CDrawContext& context) {
    context.fillRect(rect);
}

void drawLabelBox(const CView& view, CDrawContext& context) {
    const CRect& box = view.getViewSize();
    if (const CBitmap* background = view.getBackground())
        return background->draw(context, box);

    context.setFillColor(toColor(layout::ControlPalette::kDisplay));
    context.setFrameColor(toColor(layout::ControlPalette::kDisplay));
    fillRectAt(box, context);
    // Taking one pixel off here cancels the one that frameRectAt adds, so the outline is drawn
    // with the edges of `box` itself.
    frameRectAt({box.left, box.top, box.right - 1, box.bottom - 1}, context);
}

} // namespace velmora
