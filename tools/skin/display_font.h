#pragma once

#include "canvas.h"

namespace velmora::skin {

/// Adds the strokes of a character of the display font to the canvas's path. They run along the edges of `box`,
/// and their corners are cut by `chamfer`.
Canvas& traceDisplayGlyph(Canvas& canvas, char character, const Rect& box, double chamfer);

/// Draws a character into its cell of a font strip.
void drawFontCell(Canvas& cell, char character, Color ink, layout::SkinSize size);

} // namespace velmora::skin
