/*
 * Paints single frames of buttons, lamps and digits with plain canvas shapes. Sizes come either
 * from the canvas bounds or from layout units, which Frame turns into pixels, and the pressed look
 * hangs on Frame::on, which holds for any index but 0. The raised keys share drawKey, and their
 * captions and arrowheads go on top through drawCentredLabel and drawArrowhead. Later shapes cover
 * earlier ones, so the order of the calls within a function matters.
 */
#include "button_art.h"

#include "lettering.h"
#include "logo.h"
#include "theme.h"

#include <array>
#include <numbers>

namespace velmora::skin {
namespace {

/// A raised key, which glows while it is held down.
void drawKey(const Frame& frame, const Rect& area, double radius) {
    // The radius should be at least 1.5 pixels, since the two inner outlines take 1 and 1.5 off it
    // to stay concentric with the rim. A negative radius would make Canvas::polygon move its
    // points past the corners.
    Canvas& canvas = frame.canvas;
    const Rect face = area.grown(-1);
    canvas.rect(area, radius).fill(kBlack.faded(0.85));
    canvas.rect(face, radius - 1)
        .fill(frame.on() ? Paint::vertical(face, kDisplayInk, kSound)
                         : Paint::vertical(face, rgb(0x626772), rgb(0x383B43)));
    // Drawn half a pixel inside the face, so that the one-pixel line covers the outermost row of
    // pixels instead of straddling two.
    canvas.rect(face.grown(-0.5), radius - 1.5).stroke(Paint::vertical(face, kWhite.faded(0.3), kWhite.faded(0)), 1);
}

// Centres by the height of the capitals, not by a full line of text. Cap height and baseline are
// both whole pixels, so flat letter edges stay sharp: with a centre at 11.5 and a cap height of 7,
// the baseline is 15 and the capitals fill rows 8 to 15. The horizontal origin is not rounded.
void drawCentredLabel(const Frame& frame, std::string_view text, Point centre, double capHeight, Color color) {
    const Lettering lettering{Weight::Bold, frame.wholePixels(capHeight), frame.length(0.4)};
    const Point origin{centre.x - lettering.width(text) / 2, std::round(centre.y + lettering.capHeight / 2)};
    lettering.trace(frame.canvas, text, origin).fill(color);
}

} // namespace

void drawArrowhead(Canvas& canvas, Point centre, double radius, Direction direction, Color color) {
    using std::numbers::pi;
    // Relies on the order of Direction, clockwise from Up: Right is 1, so its angle is a quarter
    // turn, which polar maps to the right.
    const double angle = static_cast<int>(direction) * pi / 2;
    const Point base = polar(centre, -0.65 * radius, angle);
    canvas
        .polygon({polar(centre, 0.75 * radius, angle), polar(base, radius, angle + pi / 2),
                  polar(base, radius, angle - pi / 2)})
        .fill(color);
}

// Built from the back: bezel, dark ring, lens, highlight and, when lit, a halo. Whether it is lit
// comes from the caller and not from the frame, so a lamp can glow in each of its frames.
void drawLamp(const Frame& frame, bool lit, Color color) {
    Canvas& canvas = frame.canvas;
    const Point centre = canvas.bounds().centre();
    const double bezel = frame.length(6.4);
    const double lens = frame.length(4.4);
    // A square around the bezel that serves only to place the vertical gradients; shrunk by 2
    // units, it encloses the lens.
    const Rect area = Rect{centre.x, centre.y, centre.x, centre.y}.grown(bezel);
    canvas.circle(centre, bezel).fill(Paint::vertical(area, kBlack, rgb(0x70757F)));
    canvas.circle(centre, bezel - frame.length(0.9)).fill(kChassis);

    // An unlit lens keeps a little of its colour, 24 percent in the core and 10 at the rim, so its
    // hue can still be told.
    const Color core = lit ? color.mixed(rgb(0xFFF2C8), 0.85) : kChassis.mixed(color, 0.24);
    const Color rim = lit ? color : kChassis.mixed(color, 0.1);
    canvas.circle(centre, lens)
        .fill(Paint::radial(centre, lens, {{0, core}, {0.75, rim}, {1, rim.mixed(kBlack, 0.15)}}));
    canvas.circle(centre - Point{0, lens * 0.42}, lens * 0.5)
        .fill(Paint::vertical(area.grown(lens - bezel), kWhite.faded(0.4), kWhite.faded(-0.3)));
    // The halo comes last and therefore tints the lens and bezel too. It reaches 1.6 * 6.4 = 10.24
    // units from the centre, and a smaller frame cuts it off.
    if (lit)
        canvas.circle(centre, 1.6 * bezel)
            .fill(Paint::radial(centre, 1.6 * bezel, {{0.3, color.faded(0.4)}, {1, color.faded(0)}}));
}

// Half the height as corner radius turns both rectangles into pills, the inner one leaving a rim
// of one pixel.
void drawTrackingSwitch(const Frame& frame) {
    const Rect area = frame.canvas.bounds();
    const Rect lens = area.grown(-1);
    frame.canvas.rect(area, area.height() / 2).fill(Paint::vertical(area, kBlack, rgb(0x5A5E68)));
    frame.canvas.rect(lens, lens.height() / 2)
        .fill(frame.on() ? Paint::vertical(lens, kTime, kDisplayInk) : Paint(kChassis.mixed(kDisplayInk, 0.16)));
}

void drawBypassDigit(const Frame& frame, int number) {
    const Rect area = frame.canvas.bounds();
    drawCentredLabel(frame, std::to_string(number), area.centre(), 7, frame.on() ? kNote : kWhite);
    // The stroke follows the digit so that it crosses over it, from the bottom left to the top
    // right.
    if (frame.on())
        frame.canvas.lines({{1, area.bottom - 1}, {area.right - 1, 1}})
            .stroke(kDisplayInk, frame.length(0.8), LineEnd::Round);
}

void drawPanelButton(const Frame& frame, std::string_view label) {
    const Rect area{0, frame.wholePixels(4), frame.wholePixels(55), frame.wholePixels(19)};
    drawKey(frame, area, frame.length(3));
    // The label stands 4 units left of the middle to leave room for the arrowhead near the right
    // edge.
    drawCentredLabel(frame, label, area.centre() - Point{frame.length(4), 0}, 7, kWhite);
    drawArrowhead(frame.canvas, {area.right - frame.length(7.5), area.centre().y}, frame.length(2.8), Direction::Right,
                  frame.on() ? kWhite : kSound);
}

void drawVariationButton(const Frame& frame, int variation) {
    // The four frames do not stand evenly around their knob, so each key leans in its own.
    static constexpr std::array<Point, 4> kLeans{{{0, 1}, {1, 0}, {1, 1}, {1, 2}}};
    // Only variations 0 to 3 have a lean; at() throws for others.
    const Point lean = kLeans.at(variation);
    const double side = frame.wholePixels(12);
    const Rect area = Rect{0, 0, side, side}.moved({frame.wholePixels(lean.x), frame.wholePixels(lean.y)});
    // A radius of half the side makes the square key a circle.
    drawKey(frame, area, side / 2);
    drawCentredLabel(frame, std::string(1, static_cast<char>('A' + variation)), area.centre(), 6, kWhite);
}

void drawStepButton(const Frame& frame, Direction direction) {
    const Rect area = frame.canvas.bounds();
    drawKey(frame, area, frame.length(2));
    drawArrowhead(frame.canvas, area.centre(), frame.length(3), direction, kWhite);
}

void drawBareArrow(const Frame& frame, Direction direction, Point lean) {
    const Rect area = frame.canvas.bounds();
    const Point centre = area.centre() + lean * frame.length(1);
    // Half the height of the frame caps the radius, so that a low frame does not cut the
    // arrowhead.
    const double radius = std::min(area.height() / 2, frame.length(3.8));
    drawArrowhead(frame.canvas, centre, radius, direction, frame.on() ? kSound : kCaption);
}

void drawFileMenuButton(const Frame& frame) {
    const Rect area = frame.canvas.bounds().grown(-frame.wholePixels(4));
    drawKey(frame, area, frame.length(3));
    const double pen = std::round(frame.length(1));
    // Pen and top edge are rounded and the bars are moved by whole pixels, so the three bars come
    // out equally sharp and evenly spaced.
    const double top = std::round(area.centre().y - pen / 2);
    for (const int line : {-1, 0, 1})
        frame.canvas
            .rect(Rect{area.left + frame.wholePixels(5), top, area.right - frame.wholePixels(5), top + pen}.moved(
                {0, line * frame.wholePixels(3)}))
            .fill(kWhite);
}

void drawAboutButton(const Frame& frame) {
    drawEmblem(frame.canvas, {frame.length(2), frame.length(8), frame.length(32), frame.length(38)});
    drawWordmark(frame.canvas, {frame.length(119), frame.length(18)}, std::round(frame.length(14)),
                 frame.on() ? kTime : kWhite);
    const Lettering lettering{Weight::Medium, frame.wholePixels(6), frame.length(1.5)};
    constexpr std::string_view kSubtitle = "HALVIK  /  ABOUT AND SETTINGS";
    // Half the measured width is taken off the origin, which centres the subtitle on unit 119, the
    // same x that the wordmark gets.
    lettering
        .trace(frame.canvas, kSubtitle, {frame.length(119) - lettering.width(kSubtitle) / 2, frame.wholePixels(37)})
        .fill(kNote);
}

} // namespace velmora::skin
