/*
 * Draws the emblem and the wordmark as stroked lines, with all proportions taken from the given
 * area or letter height, so that both can be drawn at any size.
 */
#include "logo.h"

#include "display_font.h"
#include "theme.h"

#include <cmath>
#include <string_view>

namespace velmora::skin {

void drawEmblem(Canvas& canvas, const Rect& area) {
    const Point centre = area.centre();
    const double radius = area.width() * 0.46;
    const double pen = area.width() * 0.07;
    // Maps coordinates in which the ring has a radius of 1 to the canvas.
    const auto at = [&](double x, double y) { return centre + Point{x, y} * radius; };
    const Paint glow = Paint::vertical(area, kTime, kDisplayInk);
    canvas.circle(centre, radius).fill(kDisplayGlass);
    canvas.circle(centre, radius).stroke(glow, pen);
    canvas.lines({at(-1, 0), at(-0.64, 0), at(-0.42, -0.46), at(0, 0.62), at(0.42, -0.46), at(0.64, 0), at(1, 0)})
        .stroke(glow, pen, LineEnd::Round);
}

void drawWordmark(Canvas& canvas, Point centre, double letterHeight, Color ink) {
    constexpr std::string_view kName = "VELMORA-7NX";
    const std::size_t hyphen = kName.find('-');
    const double pen = std::round(letterHeight / 7);
    // Doubling a rounded half makes the width even. For letters 28 high, the pen is 4, the width
    // 20, the pitch 30 and the hyphen's saving 11, so the eleven characters take 10 * 30 + 20 + 4
    // - 11 = 313 pixels.
    const double width = 2 * std::round(letterHeight * 0.36);
    const double pitch = width + std::round(letterHeight * 0.34);
    const double hyphenSaving = std::round(width * 0.55);

    const double total = pitch * (kName.size() - 1) + width + pen - hyphenSaving;
    // Strokes spread half a pen to each side of the box's edges, so the box starts that much
    // further in.
    Point corner{std::round(centre.x - total / 2) + pen / 2, std::round(centre.y - letterHeight / 2) + pen / 2};
    for (std::size_t i = 0; i < kName.size(); ++i) {
        const double saving = i == hyphen ? hyphenSaving : 0;
        const Rect box = Rect{0, 0, width - saving, letterHeight - pen}.moved(corner);
        const auto letter = [&](double drop) -> Canvas& {
            return traceDisplayGlyph(canvas, kName[i], box.moved({0, drop}), letterHeight / 6);
        };
        letter(std::ceil(pen / 2)).stroke(kBlack.faded(0.6), pen, LineEnd::Round);
        letter(0).stroke(i < hyphen ? Paint::vertical(box, ink, ink.mixed(kPlateTop, 0.3))
                                    : Paint::vertical(box, kSound.mixed(kTime, 0.4), kDisplayInk),
                         pen, LineEnd::Round);
        // The hyphen's box and its step shrink by the same amount, which keeps the gap after it
        // like the others.
        corner.x += pitch - saving;
    }
}

} // namespace velmora::skin
