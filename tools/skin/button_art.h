#pragma once

#include "canvas.h"
#include "editor/layout/geometry.h"

#include <cmath>
#include <string_view>

namespace velmora::skin {

/// One frame of a control's image.
struct Frame {
    Canvas& canvas;
    layout::SkinSize size;
    int index;

    bool on() const { return index != 0; }
    /// Units as pixels.
    double length(double units) const { return units * layout::scaleOf(size); }
    double wholePixels(double units) const { return std::floor(length(units)); }
};

enum class Direction { Up, Right, Down, Left };

void drawArrowhead(Canvas& canvas, Point centre, double radius, Direction direction, Color color);

/// A round button that lights up.
void drawLamp(const Frame& frame, bool lit, Color color);
void drawTrackingSwitch(const Frame& frame);
/// A number that is struck out while its switch is on.
void drawBypassDigit(const Frame& frame, int number);

void drawPanelButton(const Frame& frame, std::string_view label);
void drawVariationButton(const Frame& frame, int variation);
void drawStepButton(const Frame& frame, Direction direction);
/// An arrow that stands directly on the plate, `lean` units off the middle of its frame.
void drawBareArrow(const Frame& frame, Direction direction, Point lean = {});
void drawFileMenuButton(const Frame& frame);
void drawAboutButton(const Frame& frame);

} // namespace velmora::skin
