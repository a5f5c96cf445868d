/*
 * Draws the three oscillator plates with their switches, menus and captions. One function serves
 * all oscillators and reads their differences from kOscillatorParams, where Param::None marks a
 * control that an oscillator lacks. The knobs and octave arrows follow once all plates are down,
 * because their layout tables span the oscillators.
 */
#include "backgrounds.h"

#include "editor/layout/oscillator_section.h"
#include "params/param_groups.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmora::skin {
namespace {

using namespace layout;

// Indexed by oscillator, like kOscillatorParams, so both must keep the same order.
constexpr std::array<Rect, kOscillatorCount> kPlates{{{17, 6, 194, 281}, {196, 6, 358, 281}, {360, 6, 522, 281}}};

// Skips a switch that the oscillator lacks, so that entryOf is not asked to find Param::None.
void captionSwitch(Faceplate& face, Param param, const Caption& caption) {
    if (param != Param::None)
        face.control(entryOf(oscSwitchLayout, param), caption);
}

KnobCaptions knobCaptions() {
    KnobCaptions captions;
    for (const OscillatorParams& osc : kOscillatorParams) {
        captions.insert({{osc.type, "WAVE"},
                         {osc.symmetry, "SYM"},
                         {osc.semi, "SEMI"},
                         {osc.fine, "FINE"},
                         {osc.subVolume, "SUB"},
                         {osc.spread, "SPREAD"},
                         {osc.pwm, "PWM"},
                         {osc.pwmSpeed, "SPEED"},
                         {osc.fmAmount, "AMOUNT"},
                         {osc.volume, "VOLUME"}});
    }
    return captions;
}

/// The first oscillator has no modulator. In that place it shows a wave whose symmetry is being swept.
void drawSweptWave(Faceplate& face, const Rect& units) {
    constexpr int kTraceCount = 7;
    constexpr int kPointCount = 64;
    const Rect area = face.pixels(units);
    // The faintest trace is drawn first and trace 0 last, so the strongest lies on top. Opacity
    // falls from 0.75 to about 0.07 at trace 6.
    for (int trace = kTraceCount - 1; trace >= 0; --trace) {
        const double middle = 0.5 - 0.055 * trace;
        std::vector<Point> points;
        for (int i = 0; i <= kPointCount; ++i) {
            const double phase = static_cast<double>(i) / kPointCount;
            // Each half of the sine is stretched separately so that phase 0.5 lands on `middle`.
            // At trace 6 that is 0.17, which puts the crest at 0.085 of the width instead of 0.25.
            const double x = phase < 0.5 ? 2 * phase * middle : 1 - 2 * (1 - phase) * (1 - middle);
            points.push_back({area.left + x * area.width(),
                              area.centre().y - std::sin(2 * std::numbers::pi * phase) * area.height() / 2});
        }
        face.canvas().lines(points).stroke(kModulation.faded(0.75 * std::pow(0.68, trace)), face.scale(),
                                           LineEnd::Round);
    }
}

void drawOscillator(Faceplate& face, int osc) {
    const Rect& plate = kPlates[osc];
    const OscillatorParams& params = kOscillatorParams[osc];
    // The hollows are 108 units wide where the plate has room, otherwise they start 3 units inside
    // it. The first plate gives max(20, 28) = 28, the second max(199, 192) = 199.
    const double left = std::max(plate.left + 3, plate.right - 166);
    face.plate(plate);
    face.hollow(Rect{left, 94, plate.right - 58, 162});
    face.hollow(Rect{left, 165, plate.right - 58, 277});
    // The title's place is read from the switch table by oscillator number, so its first entries
    // must stay in oscillator order.
    face.signalTitle("OSCILLATOR " + std::to_string(osc + 1), {oscSwitchLayout[osc].x + 25.0, 21}, plate.right - 7);

    face.display(kOscWaveMenus[osc], {"WAVEFORM", Side::Above, kNoteStyle});
    face.control(entryOf(oscArrowLayout, Param::OscOctaveUp + osc), {"OCT", Side::Right, kNoteStyle});
    captionSwitch(face, params.on, {});
    captionSwitch(face, params.freeRunning, {"FREE"});
    captionSwitch(face, params.sync, {"SYNC"});
    captionSwitch(face, params.tracking, {"TRACK", Side::Above});
    captionSwitch(face, params.output, {"OUTPUT", Side::Right});
    if (params.output == Param::None)
        face.text("TO FILTER", {plate.right - 7, 275}, Align::Right, kNoteStyle);
    // The menu array starts with the second oscillator, hence the index osc - 1. The first must
    // keep Param::None as its fmMode, or the index would be -1.
    if (params.fmMode == Param::None)
        drawSweptWave(face, {84, 198, 128, 234});
    else
        face.display(kOscModModeMenus[osc - 1], {"FM MODE", Side::Above});
}

} // namespace

void drawOscillators(Faceplate& face) {
    for (int osc = 0; osc < kOscillatorCount; ++osc)
        drawOscillator(face, osc);
    face.knobs(oscKnobLayout, knobCaptions());
    for (const LayoutEntry& arrow : oscArrowLayout)
        face.control(arrow);
}

} // namespace velmora::skin
