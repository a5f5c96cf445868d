/*
 * Draws one frame of a knob strip, with the value shown by a coloured arc and a pointer. drawKnob
 * picks the strip's style, derives a Dial from the canvas, turns the value into an angle, and
 * paints body, ring, grip, cap and pointer over one another in that order. Only the ring's arc and
 * the pointer depend on the value; the other parts are the same in all frames of a strip.
 */
#include "knob_art.h"

#include "theme.h"

#include <cmath>
#include <map>
#include <numbers>

namespace velmora::skin {
namespace {

using layout::SkinImage;
using std::numbers::pi;

// The knob turns 135 degrees to either side of the middle, 270 in all.
constexpr double kEndAngle = 0.75 * pi;

enum class Zero { Left, Centre };
enum class Cap { Graphite, Aluminium };

struct KnobStyle {
    Color ring;
    Zero zero = Zero::Left;
    Cap cap = Cap::Graphite;
};

// Styles that name no zero or cap get the defaults, Left and Graphite. A knob strip must have an
// entry here, since drawKnob looks it up with at(), which throws if there is none.
const std::map<SkinImage, KnobStyle> kKnobStyles{
    {SkinImage::LargeKnob, {kSound, Zero::Left, Cap::Aluminium}},
    {SkinImage::CentredKnob, {kSound, Zero::Centre}},
    {SkinImage::CentredTimeKnob, {kTime, Zero::Centre}},
    {SkinImage::CentredAmountKnob, {kModulation, Zero::Centre}},
    {SkinImage::Knob, {kSound}},
    {SkinImage::TimeKnob, {kTime}},
    {SkinImage::AmountKnob, {kModulation}},
    {SkinImage::SmallCentredKnob, {kSound, Zero::Centre}},
    {SkinImage::SmallTimeKnob, {kTime}},
    {SkinImage::SmallCentredAmountKnob, {kModulation, Zero::Centre}},
    {SkinImage::SmallKnob, {kSound}},
    {SkinImage::SmallAmountKnob, {kModulation}},
};

/// A knob's proportions, all from the size of its frame.
struct Dial {
    // Only the width counts, so frames are expected to be square. In a frame of 100 pixels the
    // ring has a radius of 38.8 and a width of 6.2; its glow, 2.2 times as wide, reaches 45.6 and
    // so stays within the 50 that there are.
    explicit Dial(const Rect& frame)
        : centre(frame.centre()),
          ringWidth(frame.width() * 0.062),
          ringRadius(frame.width() * 0.388),
          bodyRadius(frame.width() * 0.305),
          capRadius(frame.width() * 0.248) {}

    Rect around(double radius) const { return Rect{centre.x, centre.y, centre.x, centre.y}.grown(radius); }

    Point centre;
    double ringWidth;
    double ringRadius;
    double bodyRadius;
    double capRadius;
};

void drawRing(Canvas& canvas, const Dial& dial, const KnobStyle& style, double angle) {
    const auto arc = [&](double from, double to) -> Canvas& {
        return canvas.arc(dial.centre, dial.ringRadius, from, to);
    };
    arc(-kEndAngle, kEndAngle).stroke(kBlack.faded(0.65), dial.ringWidth * 1.35, LineEnd::Round);
    arc(-kEndAngle, kEndAngle).stroke(rgb(0x41454E).mixed(style.ring, 0.07), dial.ringWidth * 0.7, LineEnd::Round);

    // A centred knob fills its arc from the middle to either side: at a value of 0.25 the angle is
    // negative, and the arc runs backwards from 0. Other knobs fill from the left end.
    const double zero = style.zero == Zero::Centre ? 0 : -kEndAngle;
    // The glow is wider than the arc and must lie under it.
    arc(zero, angle).stroke(style.ring.faded(0.14), dial.ringWidth * 2.2, LineEnd::Round);
    arc(zero, angle).stroke(style.ring, dial.ringWidth, LineEnd::Round);
    if (style.zero == Zero::Centre)
        canvas
            .lines({polar(dial.centre, dial.ringRadius - dial.ringWidth * 0.7, 0),
                    polar(dial.centre, dial.ringRadius + dial.ringWidth * 0.8, 0)})
            .stroke(style.ring.mixed(kWhite, 0.6), dial.ringWidth * 0.6);
}

void drawBody(Canvas& canvas, const Dial& dial) {
    // The shadow is a larger circle, moved down, that is dark up to 0.6 of its reach and then
    // fades to nothing at its edge.
    const Point shadow = dial.centre + Point{0, dial.bodyRadius * 0.24};
    const double reach = dial.bodyRadius * 1.3;
    canvas.circle(shadow, reach).fill(Paint::radial(shadow, reach, {{0.6, kBlack.faded(0.7)}, {1, kBlack.faded(0)}}));
    canvas.circle(dial.centre, dial.bodyRadius)
        .fill(Paint::vertical(dial.around(dial.bodyRadius), rgb(0x4A4E57), rgb(0x0C0D0F)));
    canvas.circle(dial.centre, dial.bodyRadius).stroke(kBlack.faded(0.7), dial.ringWidth * 0.3);
}

/// The flutes stand still: the more the frames of a strip share, the faster it decodes.
void drawGrip(Canvas& canvas, const Dial& dial) {
    constexpr int kFluteCount = 20;
    for (int flute = 0; flute < kFluteCount; ++flute) {
        // The half step keeps flutes away from angle 0: they are 18 degrees apart, and the first
        // is at 9.
        const double at = 2 * pi * (flute + 0.5) / kFluteCount;
        canvas.lines({polar(dial.centre, dial.capRadius, at), polar(dial.centre, dial.bodyRadius, at)});
    }
    canvas.stroke(kBlack.faded(0.45), dial.bodyRadius * 0.11);
}

/// Turned metal: its highlights stay where the light is.
void drawAluminiumCap(Canvas& canvas, const Dial& dial) {
    constexpr int kWedgeCount = 90;
    constexpr double kWedge = 2 * pi / kWedgeCount;
    canvas.circle(dial.centre, dial.capRadius).fill(rgb(0xB0B4BB));
    for (int wedge = 0; wedge < kWedgeCount; ++wedge) {
        const double at = wedge * kWedge;
        // The two waves add up to at most 0.5 either way, so `light` stays within 0 to 1 as a
        // share for mixing.
        const double light = 0.5 + 0.36 * std::cos(2 * at + 1.0) + 0.14 * std::cos(at + 0.5);
        // Wedges are 4 degrees apart but 8 wide, so that each overlaps the next and no seams show
        // between them.
        canvas.arc(dial.centre, dial.capRadius * 0.97, at - kWedge, at + kWedge)
            .lineTo(dial.centre)
            .fill(rgb(0x7C818A).mixed(rgb(0xF6F7F9), light));
    }
}

void drawCap(Canvas& canvas, const Dial& dial, Cap cap) {
    const Rect area = dial.around(dial.capRadius);
    if (cap == Cap::Aluminium)
        drawAluminiumCap(canvas, dial);
    else
        canvas.circle(dial.centre, dial.capRadius).fill(Paint::vertical(area, rgb(0x666B76), rgb(0x2B2D34)));
    // Moved inwards by half its width, the bevel ends exactly at the cap's edge.
    const double bevel = dial.capRadius * 0.09;
    canvas.circle(dial.centre, dial.capRadius - bevel / 2)
        .stroke(Paint::linear({0, area.top}, {0, area.bottom},
                              {{0, kWhite.faded(0.55)}, {0.55, kWhite.faded(0.04)}, {1, kBlack.faded(0.3)}}),
                bevel);
}

void drawPointer(Canvas& canvas, const Dial& dial, Cap cap, double angle) {
    const auto line = [&](double from, double to) -> Canvas& {
        return canvas.lines({polar(dial.centre, from, angle), polar(dial.centre, to, angle)});
    };
    const double width = dial.ringWidth * 0.85;
    if (cap == Cap::Aluminium) {
        // The pointer is in two pieces, as white would be lost on bright metal: white across the
        // grip, dark on the cap.
        line(dial.capRadius, dial.bodyRadius).stroke(kWhite, width * 0.85);
        line(dial.capRadius * 0.25, dial.capRadius * 0.92).stroke(rgb(0x15161A), width * 0.85, LineEnd::Round);
    } else {
        // A wider dark line beneath sets the white one off from the cap and the grip.
        line(dial.capRadius * 0.3, dial.bodyRadius - width * 0.6)
            .stroke(kBlack.faded(0.35), width * 1.6, LineEnd::Round);
        line(dial.capRadius * 0.3, dial.bodyRadius - width * 0.6).stroke(kWhite, width, LineEnd::Round);
    }
}

} // namespace

// Values of 0, 0.5 and 1 give -135, 0 and 135 degrees. The body has to precede the ring, because
// its shadow reaches beyond the ring's radius and would darken it; the cap follows the grip and
// covers the inner ends of the flutes.
void drawKnob(Canvas& canvas, SkinImage strip, double value) {
    const KnobStyle& style = kKnobStyles.at(strip);
    const Dial dial(canvas.bounds());
    const double angle = (2 * value - 1) * kEndAngle;
    drawBody(canvas, dial);
    drawRing(canvas, dial, style, angle);
    drawGrip(canvas, dial);
    drawCap(canvas, dial, style.cap);
    drawPointer(canvas, dial, style.cap, angle);
}

} // namespace velmora::skin
