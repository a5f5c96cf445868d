/*
 * Widens, pans and gates a stereo signal. Each `update` turns knobs into settings that `process`
 * applies frame by frame. The widener and the panner move their LFOs only on frames where
 * `context.tick16()` holds, and keep the result in between. The gate instead finds its position on
 * every frame, from the host's song or its own count, and eases both gains towards the step found
 * there.
 */
#include "effects/stereo_effects.h"

#include "effects/knob_scales.h"
#include "params/selector.h"

namespace velmora {
namespace {

/// An entry r gives 8 r steps in a quarter note.
constexpr auto GateRateTable = [] {
    std::array<float, 1 + kNoteLengths.size()> rates{};
    std::ranges::copy(kNoteLengths, rates.begin() + 1);
    return rates;
}();

/// Bit i is step i.
unsigned patternMask(float knob) {
    // The fraction in the factor is cut off: a knob of 1 gives 65535, all 16 steps, and 0.5 gives
    // 32767, which leaves only step 15 off.
    return static_cast<unsigned>(knob * 65535.8984375f);
}

} // namespace

void Widener::update(const FxControls& controls, const FxContext& context) {
    const FxKnobs& knobs = controls.raw;
    length = widenFrames(knobs.a) + 1;
    depth = knobs.b;
    cyclesPerTick = 0.4296875f * context.invSampleRate * std::exp2(10 * knobs.c);
    tone.setKnobs(knobs.d, knobs.e, context);
}

Stereo Widener::process(Stereo in, const FxContext& context) {
    // At a depth of 0 the share is 1 and the delay stands still; at 1 the LFO alone sets it.
    if (context.tick16())
        lengthShare = (1 - depth) + depth * lfo.next(cyclesPerTick);
    line.write(in.right);
    return tone.process({in.left, line.readLinear(lengthShare * length + 1)});
}

void AutoPan::update(const FxControls& controls, const FxContext& context) {
    amount = controls.raw.a;
    lfo.setSyncedSpeed(controls.raw.b, context, FxLfo::Step::EveryTick16);
}

Stereo AutoPan::process(Stereo in, const FxContext& context) {
    if (context.tick16()) {
        lfo.advance();
        pan = panGains(lfo.panPosition(amount));
    }
    return in * pan;
}

void Trelk::update(const FxControls& controls, const FxContext& context) {
    const FxKnobs& knobs = controls.raw;
    stepsPerQuarter = 8.0 * GateRateTable[selectorOf(GateRateTable.size()).index(knobs.a)];
    stepsPerFrame = stepsPerQuarter * context.tempo / 60 / context.currentSampleRate;
    // From 1/256, almost a hard switch, to 4096: `process` covers 1 / (inertia + 1) of the
    // remaining way in each frame.
    inertia = std::exp2(20 * knobs.b - 8);
    channels = static_cast<Channels>(selectorOf(3).index(knobs.c));
    sync = static_cast<Sync>(selectorOf(3).index(knobs.d));
    leftPattern = patternMask(knobs.e);
    rightPattern = patternMask(knobs.f);
    swing = toUnipolar(knobs.g);
}

/// A phrase starts at the first step, unless that would take the gate off the beat of a running song.
void Trelk::restartLfo() {
    if (!followsSong)
        position = 0;
}

void Trelk::advance(const FxContext& context) {
    const SongPosition& song = context.song;
    const bool locked = sync == Sync::On || (sync == Sync::Auto && song.transportStarted);
    followsSong = song.isMoving() && (locked || (followsSong && sync == Sync::Auto));
    position = locked ? stepsPerQuarter * song.ppqPosAt(context.frameCounter) : position + stepsPerFrame;
    // Rounding down also brings a negative position into the pattern: -1 becomes 15.
    position -= std::floor(position / kStepCount) * kStepCount;
    if (!(position >= 0 && position < kStepCount)) // rounding, or a host position that is no number
        position = 0;
}

int Trelk::currentStep() const {
    // With a swing of 0.75, position 5.2 lies 0.6 into pair 2 and still plays step 4; with 0.5 it
    // plays step 5.
    const double pairs = position / 2;
    const int pair = static_cast<int>(pairs);
    return 2 * pair + (pairs - pair < swing ? 0 : 1);
}

Stereo Trelk::process(Stereo in, const FxContext& context) {
    advance(context);
    const int step = currentStep();
    const Stereo targets{leftPattern[step] ? 1.0f : 0.0f, rightPattern[step] ? 1.0f : 0.0f};
    gains = (targets + gains * inertia) * (1 / (inertia + 1)) + kDenormalOffset;
    return in *
           Stereo{channels == Channels::RightOnly ? 1 : gains.left, channels == Channels::LeftOnly ? 1 : gains.right};
}

} // namespace velmora
