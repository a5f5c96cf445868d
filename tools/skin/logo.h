#pragma once

#include "canvas.h"

namespace velmora::skin {

/// A wave that dips into a V, in a ring that fills `area`.
void drawEmblem(Canvas& canvas, const Rect& area);

/// The product's name, centred on `centre`. It is about eleven times as wide as its letters are high.
void drawWordmark(Canvas& canvas, Point centre, double letterHeight, Color ink);

} // namespace velmora::skin
