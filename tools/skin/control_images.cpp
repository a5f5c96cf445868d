/*
 * Draws the images of the controls, frame by frame. A table maps each image id to a painter, a
 * function that draws one Frame; drawControlFrame looks the painter up and runs it on a fresh
 * canvas, and drawControlImage stacks the frames into a strip. The frame index carries the state,
 * be it on or off, a character, a step or a knob position. Ids that belong to a run share one
 * drawing function, which also gets their place in the run.
 */
#include "control_images.h"

#include "button_art.h"
#include "display_font.h"
#include "editor/layout/arp_grid.h"
#include "knob_art.h"
#include "logo.h"
#include "theme.h"

#include <functional>
#include <map>

namespace velmora::skin {
namespace {

using namespace layout;

// The light is centred 8 units above the top edge, so with a radius of 22 it reaches 14 units down
// into the frame. Beyond that the paint is fully transparent, though the whole frame is filled.
void drawGlassSheen(const Frame& frame) {
    const Point corner{frame.length(6), -frame.length(8)};
    frame.canvas.rect(frame.canvas.bounds())
        .fill(Paint::radial(corner, frame.length(22), {{0, kWhite.faded(0.07)}, {1, kWhite.faded(0)}}));
}

/// A lamp above each column of the grid; frame k has the lamp of step k lit.
void drawArpHeader(const Frame& frame) {
    for (int step = 0; step < kArpStepCount; ++step) {
        // Only the left and right of the grid cell are used, which keeps each lamp in line with
        // its column; the rows are fixed in the header.
        const PixelRect cell = arpCell(ArpRow::Step, step, frame.size);
        const Rect lamp{cell.left + frame.wholePixels(3), frame.wholePixels(7), cell.right - frame.wholePixels(2),
                        frame.wholePixels(12)};
        if (step == frame.index) {
            // The glow goes first, so that the lamp covers its middle and only a soft border
            // remains.
            frame.canvas.rect(lamp.grown(frame.length(2)), frame.length(4)).fill(kDisplayInk.faded(0.22));
            frame.canvas.rect(lamp, frame.length(2)).fill(Paint::vertical(lamp, kTime, kDisplayInk));
        } else {
            frame.canvas.rect(lamp, frame.length(2)).fill(kDisplayGlass.mixed(kDisplayInk, 0.2));
        }
    }
}

void drawSliderBar(const Frame& frame) {
    const Rect area = frame.canvas.bounds();
    // One gradient spans the full height, so the separate bars together form a single ramp.
    const Paint glow = Paint::vertical(area, kTime, kDisplayInk.mixed(kBlack, 0.3));
    // Bars of two pixels with a gap of one, counted in pixels and not in units, so the pattern is
    // equally fine at any size.
    for (int top = 0; top < area.bottom; top += 3)
        frame.canvas.rect({frame.wholePixels(2), top + 0.0, frame.wholePixels(12), top + 2.0}).fill(glow);
}

using Painter = std::function<void(const Frame&)>;

// Frame 0 is the blank and the others follow in character order, so 'A' is frame 33. The ink is
// captured by value because the painter outlives this call.
Painter fontStrip(Rgb ink) {
    return [ink](const Frame& frame) {
        drawFontCell(frame.canvas, static_cast<char>(' ' + frame.index), rgb(ink), frame.size);
    };
}

// The painter keeps only a view of the label, so the text must live as long as the painter does;
// string literals do.
Painter panelButton(std::string_view label) {
    return [label](const Frame& frame) { drawPanelButton(frame, label); };
}

Painter bareArrow(Direction direction, Point lean = {}) {
    return [=](const Frame& frame) { drawBareArrow(frame, direction, lean); };
}

// Painters for single images are listed first, then the runs are added. An id left out here gets
// the emblem in drawControlFrame.
std::map<SkinImage, Painter> makePainters() {
    std::map<SkinImage, Painter> painters{
        {SkinImage::Led, [](const Frame& frame) { drawLamp(frame, frame.on(), kDisplayInk); }},
        {SkinImage::EditedLed,
         [](const Frame& frame) { drawLamp(frame, true, frame.on() ? kDisplayInk : rgb(0xFFA820)); }},
        {SkinImage::TrackingSwitch, drawTrackingSwitch},
        {SkinImage::MenuBackground, drawGlassSheen},
        {SkinImage::BankMenuBackground, drawGlassSheen},
        {SkinImage::FileMenuBackground, drawFileMenuButton},
        {SkinImage::AboutButton, drawAboutButton},
        {SkinImage::ArpHeader, drawArpHeader},
        {SkinImage::SliderBar, drawSliderBar},
        {SkinImage::FontStrip, fontStrip(FontInk::kRed)},
        {SkinImage::NormalFontStrip, fontStrip(FontInk::kGrey)},
        {SkinImage::DimFontStrip, fontStrip(FontInk::kDimRed)},
        {SkinImage::NormalDimFontStrip, fontStrip(FontInk::kDimGrey)},
        {SkinImage::HighlightFontStrip, fontStrip(FontInk::kHighlight)},
        {SkinImage::ToModButton, panelButton("MOD")},
        {SkinImage::ToArpButton, panelButton("ARP")},
        {SkinImage::ToPresetButton, panelButton("PRESET")},
        {SkinImage::ToAdvancedButton, panelButton("ADV")},
        {SkinImage::StepDownButton, [](const Frame& frame) { drawStepButton(frame, Direction::Left); }},
        {SkinImage::StepUpButton, [](const Frame& frame) { drawStepButton(frame, Direction::Right); }},
        {SkinImage::OctaveDownButton, bareArrow(Direction::Down, {0, -2})},
        {SkinImage::OctaveUpButton, bareArrow(Direction::Up, {0, -2})},
        {SkinImage::PreviousWaveButton, bareArrow(Direction::Left)},
        {SkinImage::NextWaveButton, bareArrow(Direction::Right)},
    };
    // Enters one painter for each id of the run that starts at first. The stored lambda copies
    // drawNth and nth, since both are gone by the time it is called.
    const auto addRun = [&painters](SkinImage first, auto drawNth) {
        for (int nth = 0; nth < runOf(first).count; ++nth)
            painters[first + nth] = [=](const Frame& frame) { drawNth(frame, nth); };
    };
    addRun(SkinImage::VariationButton, drawVariationButton);
    // Places in a run count from 0 but the digits from 1, hence nth + 1.
    for (const SkinImage first : {SkinImage::FxSlotDigit, SkinImage::BypassDigit})
        addRun(first, [](const Frame& frame, int nth) { drawBypassDigit(frame, nth + 1); });
    for (const SkinImage first : {SkinImage::LargeKnob, SkinImage::CentredKnob, SkinImage::SmallCentredKnob})
        addRun(first, [first](const Frame& frame, int nth) {
            // Turns the index into a position from 0 for the first frame to 1 for the last. The
            // divisor is a double, as whole-number division would give 0 for all frames but the
            // last.
            drawKnob(frame.canvas, first + nth, frame.index / (kKnobFrameCount - 1.0));
        });
    return painters;
}

} // namespace

Canvas drawControlFrame(SkinImage image, SkinSize size, int index) {
    // Built on the first call and kept for all later ones.
    static const auto painters = makePainters();
    Canvas canvas(framePixels(image, size));
    if (const auto painter = painters.find(image); painter != painters.end())
        painter->second({canvas, size, index});
    else
        drawEmblem(canvas, canvas.bounds()); // a spare id
    return canvas;
}

Canvas drawControlImage(SkinImage image, SkinSize size) {
    const Extent pixels = imagePixels(image, size);
    const int frameCount = runOf(image).frameCount;
    Canvas strip(pixels);
    for (int index = 0; index < frameCount; ++index) {
        // Multiplying before dividing keeps rounding from adding up: 10 rows for 4 frames would
        // give tops of 0, 2, 5 and 7, not 0, 2, 4 and 6.
        const int top = pixels.height * index / frameCount;
        strip.paste(drawControlFrame(image, size, index), {0, static_cast<double>(top)});
    }
    return strip;
}

} // namespace velmora::skin
