#pragma once

#include "canvas.h"

// The materials that a background is made of. `scale` is the pixels of one unit.

namespace velmora::skin {

/// The case with its two cheeks, over the whole canvas.
void drawChassis(Canvas& canvas, double scale);
void drawPlate(Canvas& canvas, const std::vector<Point>& outline, double scale);
/// A shallow hollow in a plate, which gathers controls that belong together.
void drawHollow(Canvas& canvas, const std::vector<Point>& outline, double scale);
/// The glass of a display, with its bezel just outside `glass`.
void drawWell(Canvas& canvas, const Rect& glass, double scale);

} // namespace velmora::skin
