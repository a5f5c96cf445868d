/*
 * Makes chorus, flanger and ensemble sounds by reading delay lines at moving positions. The update
 * methods turn knobs into a length, a depth and LFO speeds; process advances the LFOs at each
 * frame and reads where they point. The chorus has no feedback and filters its input, while the
 * flanger and the ensemble feed the delayed signal back and filter their output.
 */
#include "effects/chorus.h"

#include "effects/knob_scales.h"

namespace velmora {
namespace {

// 16383 frames, the longest delay that readLinear can reach.
constexpr float kMaxSweptFrames = SweptLine<float>::kSize - 1;

} // namespace

void ChorusSweep::set(float lengthKnob, const FxKnobs& knobs, float rightOffset, const FxContext& context) {
    offset = rightOffset;
    // The right voice adds the offset to its swept delay, so the limit leaves room for it: an
    // offset of 100 caps the length at 16283.
    length = std::min(sweepFrames(lengthKnob, context.currentSampleRate) + 1, kMaxSweptFrames - offset);
    depth = sweepDepth(knobs.b);
    const float increment = std::trunc(FxLfo::freeIncrement(knobs.c, context));
    leftLfo.setIncrement(increment);
    // Knob d takes the right LFO from the left one's speed at 0, through 2.5 times at 0.5, to four
    // times at 1.
    rightLfo.setIncrement((3 * knobs.d + 1) * increment);
}

void ChorusBase::update(const FxControls& controls, const FxContext& context) {
    const FxKnobs& knobs = controls.raw;
    sweep.set(controls.smoothed.a, knobs, widenFrames(knobs.f) + 1, context);
    tone.setKnobs(knobs.e, knobs.g, context);
}

Stereo Chorus::process(Stereo in, const FxContext&) {
    return lines.process(tone.process(in), sweep.nextDelays());
}

void FlangerBase::update(const FxControls& controls, const FxContext& context) {
    const FxKnobs& knobs = controls.raw;
    length = sweepFrames(controls.smoothed.a, context.currentSampleRate) + 44;
    depth = sweepDepth(knobs.b);
    lfo.setSyncedSpeed(knobs.c, context, FxLfo::Step::EveryFrame);
    feedback = bipolarFeedback(knobs.d);
    panAmount = knobs.e;
    tone.setKnobs(knobs.f, knobs.g, context);
}

void Flanger::update(const FxControls& controls, const FxContext& context) {
    FlangerBase::update(controls, context);
    // The base class does not know the size of the line, so the limit is set here.
    length = std::min(length, kMaxSweptFrames);
}

Stereo Flanger::process(Stereo in, const FxContext& context) {
    const Stereo delayed = line.readCubic(nextDelay());
    if (context.tick16())
        pan = currentPan();
    // The delayed sample was read before this write, so the feedback comes from earlier frames.
    // The clip bounds the loop.
    line.write(clipped(in - swapped(delayed) * feedback, kClipLevel) + kDenormalOffset);
    return shape(delayed, context) * pan;
}

Ensemble::Ensemble() {
    // Spreads the starting phases evenly over a cycle, 0, 1/6 and so on to 5/6, so the taps do not
    // sweep in step.
    for (int v = 0; v < kTapCount; ++v)
        taps[v].lfo.restart(static_cast<double>(v) / kTapCount);
}

/// The lower "Ensemble" is set, the shorter, slower and shallower is each tap than the one before.
void Ensemble::update(const FxControls& controls, const FxContext& context) {
    const FxKnobs& knobs = controls.raw;
    const float length = sweepFrames(knobs.a, context.currentSampleRate) + 1;
    const float increment = FxLfo::freeIncrement(knobs.c, context);
    for (int v = 0; v < kTapCount; ++v) {
        // With knob e at 0, the last tap (v = 5) gets -10: a quarter of the length, about 0.27 of
        // the speed and 0.43 of the depth. At 1 the fall is 0 for every tap.
        const float fall = -2 * (1 - knobs.e) * static_cast<float>(v);
        const auto side = static_cast<float>(1 - v % 3); // right, centre, left
        Tap& tap = taps[v];
        tap.length = std::min(length * std::exp2(fall / 5), kMaxSweptFrames);
        tap.lfo.setIncrement(increment * std::exp2(fall / 5.3f));
        tap.depth = sweepDepth(knobs.b) * std::exp2(fall / 8.3f);
        tap.pan = panGains(toUnipolar(side * knobs.f));
    }
    feedback = knobs.d;
    tone.setKnobs(knobs.g, knobs.h, context);
}

Stereo Ensemble::process(Stereo in, const FxContext&) {
    Stereo sum{};
    for (Tap& tap : taps) {
        tap.lfo.advance();
        const Stereo delayed = tap.line.readLinear(tap.lfo.dip(tap.depth) * tap.length);
        tap.line.write(clipped(in - delayed * feedback, kRunawayLimit));
        sum = sum + delayed * tap.pan;
    }
    return tone.process(sum) * 0.5f;
}

} // namespace velmora
