#pragma once

#include "editor/layout/palette.h"
#include "platform/gui/view.h"

namespace velmora {

constexpr CColor toColor(layout::Rgb rgb) {
    return {rgb.red, rgb.green, rgb.blue};
}

/// Outlines `rect` in the frame colour, taking its right and bottom edges to be part of it.
void frameRectAt(const CRect& rect, CDrawContext& context);

void fillRectAt(const CRect& rect, CDrawContext& context);

/// The box behind a label: the view's background image, or a dark field where it has none.
void drawLabelBox(const CView& view, CDrawContext& context);

} // namespace velmora
