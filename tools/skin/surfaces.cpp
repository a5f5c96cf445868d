/*
 * Paints the materials of the backgrounds: the case with wooden cheeks, raised plates, shallow
 * hollows and display wells. Depth comes from painting a shape several times with small shifts, so
 * that a thin rim of the lower layer stays visible. These shifts are in pixels and don't grow with
 * the scale, which keeps the edges fine at every size, while radii and cheek width do grow.
 */
#include "surfaces.h"

#include "theme.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace velmora::skin {
namespace {

constexpr double kCheekWidth = 14;

std::vector<Point> lowered(std::vector<Point> outline, double by) {
    for (Point& corner : outline)
        corner.y += by;
    return outline;
}

void drawGrain(Canvas& canvas, const Rect& cheek, double scale, unsigned seed) {
    constexpr int kFibreCount = 150;
    // The seed and the order of the random() calls decide the picture, so adding or moving a call
    // changes all later fibres.
    std::minstd_rand generator(seed); // its numbers are the same in every library, unlike a distribution's
    const auto random = [&generator] { return static_cast<double>(generator()) / std::minstd_rand::max(); };
    for (int fibre = 0; fibre < kFibreCount; ++fibre) {
        const double x = cheek.left + random() * cheek.width();
        const double length = (0.1 + 0.5 * random()) * cheek.height();
        // Taking off half the length puts each fibre's middle inside the cheek, while its ends may
        // run past the top or bottom.
        const double top = random() * cheek.height() - length / 2;
        const double sway = (random() - 0.5) * 5 * scale;
        const Color tone = fibre % 3 == 0 ? rgb(0xB0713F).faded(0.3) : rgb(0x1C0C05).faded(0.42);
        canvas.moveTo({x, top}).curveTo({x + sway, top + length / 3}, {x - sway, top + 2 * length / 3},
                                        {x + sway / 2, top + length});
        canvas.stroke(Paint::linear({0, top}, {0, top + length}, {{0, tone.faded(0)}, {0.5, tone}, {1, tone.faded(0)}}),
                      (0.4 + random()) * scale);
    }
}

Canvas drawCheek(double height, double scale, unsigned seed) {
    Canvas canvas({static_cast<int>(kCheekWidth * scale), static_cast<int>(height)});
    const Rect cheek = canvas.bounds();
    canvas.rect(cheek).fill(Paint::vertical(cheek, rgb(0x6B3B20), rgb(0x4C2815)));
    drawGrain(canvas, cheek, scale, seed);
    // Shading goes over the grain: dark at both sides with a faint light band at 0.35, which makes
    // the flat wood look rounded.
    canvas.rect(cheek).fill(Paint::linear({0, 0}, {cheek.right, 0},
                                          {{0, kBlack.faded(0.5)},
                                           {0.2, kBlack.faded(0)},
                                           {0.35, kWhite.faded(0.07)},
                                           {0.7, kBlack.faded(0)},
                                           {1, kBlack.faded(0.55)}}));
    return canvas;
}

} // namespace

void drawChassis(Canvas& canvas, double scale) {
    const Rect area = canvas.bounds();
    canvas.rect(area).fill(kChassis);
    // Different seeds keep the two cheeks from showing the same grain.
    canvas.paste(drawCheek(area.height(), scale, 1701), {0, 0});
    canvas.paste(drawCheek(area.height(), scale, 4409), {area.right - kCheekWidth * scale, 0});
}

void drawPlate(Canvas& canvas, const std::vector<Point>& outline, double scale) {
    const auto [highest, lowest] = std::ranges::minmax(outline, {}, &Point::y);
    const double radius = 3 * scale;
    // The sheen covers 36 units but at most half the plate. A plate 275 units high gives about
    // 0.13, while one 29 units high would give 1.24 and is held at 0.5.
    const double sheenEnd = std::min(0.5, 36 * scale / (lowest.y - highest.y));
    // The plate is drawn twice, and the pixel that the upper one shows of itself is the lit edge.
    canvas.polygon(outline, radius)
        .fill(Paint::linear({0, highest.y}, {0, lowest.y}, {{0, kPlateTop.mixed(kWhite, 0.2)}, {1, kPlateTop}}));
    std::vector<Point> face = lowered(outline, 1);
    for (std::size_t i = 0; i < face.size(); ++i) {
        // With clockwise corners and y pointing down, lower edges run leftwards. Corners on them
        // are raised back by the pixel that lowered() added, so the lit edge shows along the top
        // and not below the plate.
        const bool onLowerEdge = outline[(i + 1) % face.size()].x < outline[i].x ||
                                 outline[i].x < outline[(i + face.size() - 1) % face.size()].x;
        face[i].y -= onLowerEdge ? 1 : 0;
    }
    canvas.polygon(face, radius)
        .fill(Paint::linear({0, highest.y}, {0, lowest.y},
                            {{0, kPlateTop}, {sheenEnd, kPlateTop.mixed(kPlateBottom, 0.5)}, {1, kPlateBottom}}));
}

void drawHollow(Canvas& canvas, const std::vector<Point>& outline, double scale) {
    const double radius = 4 * scale;
    // Three layers make the recess: a light lip one pixel lower, the dark shape, then the floor
    // 0.75 lower, which leaves a thin shadow along the top.
    canvas.polygon(lowered(outline, 1), radius).fill(kWhite.faded(0.07));
    canvas.polygon(outline, radius).fill(rgb(0x17191E));
    canvas.polygon(lowered(outline, 0.75), radius).fill(rgb(0x22242B));
}

void drawWell(Canvas& canvas, const Rect& glass, double scale) {
    const Rect bezel = glass.grown(1);
    // The light copy lies one pixel below the bezel, so only a thin highlight shows under it.
    canvas.rect(bezel.moved({0, 1}), 2.5 * scale).fill(kWhite.faded(0.16));
    canvas.rect(bezel, 2.5 * scale).fill(kBlack);
    canvas.rect(glass, 1.5 * scale).fill(kDisplayGlass);
}

} // namespace velmora::skin
