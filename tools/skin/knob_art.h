#pragma once

#include "canvas.h"
#include "editor/layout/skin_images.h"

namespace velmora::skin {

/// Fills the canvas with a knob of the given strip, turned to `value` in 0..1.
void drawKnob(Canvas& canvas, layout::SkinImage strip, double value);

} // namespace velmora::skin
