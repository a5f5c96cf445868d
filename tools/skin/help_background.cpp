/*
 * Draws the help screen's backdrop straight onto a canvas, without a Faceplate: a shaded area, a
 * title bar with an arrowhead in the middle of each end's arrow field, and a border.
 */
#include "backgrounds.h"

#include "button_art.h"
#include "editor/layout/help_screen.h"

namespace velmora::skin {

using namespace layout;

Canvas drawHelpBackground(SkinSize size) {
    Canvas canvas(imagePixels(SkinImage::HelpBackground, size));
    const Rect area = canvas.bounds();
    const Rect bar{0, 0, area.right, kHelpTitleHeight};
    canvas.rect(area).fill(Paint::vertical(area, rgb(0x1A1B20), rgb(0x101114)));
    canvas.rect(bar).fill(Paint::vertical(bar, rgb(0x50545E), kPlateBottom));

    constexpr double kArrowRadius = 5;
    constexpr double kInset = kHelpArrowWidth / 2.0;
    drawArrowhead(canvas, {kInset, bar.centre().y}, kArrowRadius, Direction::Left, kSound);
    drawArrowhead(canvas, {area.right - kInset, bar.centre().y}, kArrowRadius, Direction::Right, kSound);
    // Half a pixel inwards, the one-pixel stroke falls exactly on the outermost pixels.
    canvas.rect(area.grown(-0.5)).stroke(kSound.mixed(kChassis, 0.3), 1);
    return canvas;
}

} // namespace velmora::skin
