/*
 * Five distortions built on one pattern: `update` turns the knobs into gains, limits and filter
 * coefficients, and `process` applies them to each frame. The waveshaper is the exception, as its
 * LFO moves the cutoff and so the filter is tuned from `process`. Most of the shaping has no
 * memory, but the held frame of `LowFi` and the level followers of `MultiDistort` carry over from
 * frame to frame.
 */
#include "effects/distortions.h"

#include "effects/knob_scales.h"
#include "params/selector.h"

#include <numbers>

namespace velmora {
namespace {

constexpr float kMildResonance = 0.1f;

/// The depth knob is neutral in its middle.
float movedByWheel(float knob, float depthKnob, const FxContext& context) {
    return clampUnit(knob + toBipolar(depthKnob) * context.modWheelSmoothed);
}

/// cos(2 pi x `turns`). The library picks its method by the size of the angle, which is slow when that is a signal.
float cosineOfTurns(float turns) {
    // Cosine is even and repeats each turn, so the unsigned fraction is enough. Shifting it by a
    // half keeps the angle within a quarter turn of 0, and 2 * sine * sine - 1 doubles it again:
    // 1.25 turns leave 0.25, a sine of -0.707 and a result of 0.
    const float fraction = std::abs(turns - std::trunc(turns));
    const float sine = smallAngleSineCosine(std::numbers::pi_v<float> * (fraction - 0.5f)).sine;
    return 2 * sine * sine - 1;
}

/// Never 0, so that it can be divided by.
float followLevel(float level, float sample) {
    // Moves 2% of the way to the sample's size in each frame.
    return std::max(level * 0.98f + std::abs(sample) * 0.02f, 0.001f);
}

} // namespace

void Distort::update(const FxControls& controls, const FxContext& context) {
    const FxKnobs& knobs = controls.raw;
    limit = knobs.a;
    rectification = toBipolar(knobs.b);
    saturation.setKnob(knobs.c);
    filter.tune(FilterType::BandPass12, knobFrequency(movedByWheel(knobs.d, knobs.g, context)), knobs.e, context);
    boost = knobGain(knobs.f, -30, 10);
}

float Distort::shape(float filtered) const {
    // The rectifier comes before the clipper, so a half that was folded up meets the same limit as
    // the other one. With `limit` at 0 the effect is silent.
    const float limited = clip(rectified(clip10(filtered), rectification), -limit, limit);
    const float z = clip(boost * limited, -1, 1);
    // Lifts the middle and keeps the ends: 0.5 becomes 0.625 and 1 stays 1. The curve would turn
    // down again beyond 1.5, so `z` has to be clipped first.
    return 0.5f * z * (3 - std::abs(z));
}

Stereo Distort::process(Stereo in, const FxContext&) {
    const Stereo filtered = filter.bandPass(saturation.process(in));
    return {shape(filtered.left), shape(filtered.right)};
}

void LowFi::update(const FxControls& controls, const FxContext& context) {
    const FxKnobs& knobs = controls.raw;
    // From 131072 steps down to 2 as the knob rises. With 2 steps, 0.7 is truncated to 0.5.
    stepsPerUnit = std::exp2(17 - 16 * knobs.a);
    // Between 1 and 32, so the remainder in `process` never divides by 0. A knob at 0.5 gives 5.
    holdFrames = static_cast<int>(std::exp2(5 * knobs.b));
    // Takes one step towards the knob per update. The position starts at 0, so a new effect opens
    // its filter from the bottom.
    filterPosition = smoothed(filterPosition, movedByWheel(knobs.c, knobs.d, context), 0.9f);
    filter.tune(FilterType::LowPass12, knobFrequency(clampUnit(filterPosition)), kMildResonance, context);
}

Stereo LowFi::process(Stereo in, const FxContext& context) {
    // The hold points follow the engine's frame count taken as a signed number, also once it has turned negative.
    if (static_cast<std::int32_t>(context.frameCounter) % holdFrames == 0)
        held = in;
    const Stereo steps{std::trunc(held.left * stepsPerUnit), std::trunc(held.right * stepsPerUnit)};
    return filter.lowPass(steps * (1 / stepsPerUnit));
}

void Waveshaper::update(const FxControls& controls, const FxContext& context) {
    top = std::exp2(4 * controls.smoothed.a) - 1;
    bottom = std::exp2(4 * controls.smoothed.b) - 1;
    const FxKnobs& knobs = controls.raw;
    // Negated, unlike in `Distort`: here a knob at 0 keeps the negative half and at 1 folds it up.
    rectification = -toBipolar(knobs.c);
    filterPosition = knobs.d;
    lfoDepth = knobs.e;
    lfo.setSyncedSpeed(knobs.f, context, FxLfo::Step::EveryTick16);
}

float Waveshaper::shape(float x) const {
    constexpr auto kTurnsPerUnit = static_cast<float>(kTwoPi / (2 * std::numbers::pi));
    // A gain of 0 leaves its half alone, since the cosine of 0 is 1. With the first knob at 0.25,
    // `top` is 1, so an input of 0.5 makes about half a turn and comes out near -0.5.
    return rectified(x, rectification) * cosineOfTurns(scaledHalves(x, top, bottom) * kTurnsPerUnit);
}

Stereo Waveshaper::process(Stereo in, const FxContext& context) {
    // The only place where this filter is tuned, so a change of the cutoff knob takes effect at
    // the next tick.
    if (context.tick16()) {
        lfo.advance();
        const float position = clampUnit(lfoDepth * lfo.bipolar() + filterPosition);
        filter.tune(FilterType::LowPass12, knobFrequency(position), kMildResonance, context);
    }
    return filter.lowPass({shape(in.left), shape(in.right)});
}

void ClipperDistortion::update(const FxControls& controls, const FxContext& context) {
    const FxKnobs& knobs = controls.raw;
    drive = boostGain(knobs.a);
    filter.tune(FilterType::HighPass12, knobFrequency(knobs.b), 0, context);
    // "Sym" is a balance between the two halves of the wave.
    const auto [lowerShare, upperShare] = panGains(knobs.d);
    // Runs from 1 down to 1/1024; a knob at 0.5 gives 0.03125 before the shares scale it.
    const float limit = std::exp2(-10 * knobs.c);
    lowerLimit = -limit * lowerShare;
    upperLimit = limit * upperShare;
    tone.setKnobs(knobs.e, knobs.f, context);
    boost = boostGain(knobs.g);
}

Stereo ClipperDistortion::process(Stereo in, const FxContext&) {
    // The high-pass comes before the clipper, so the lows it removes do not use up the room below
    // the limits.
    const Stereo driven = filter.highPass(in) * drive;
    return tone.process({clip(driven.left, lowerLimit, upperLimit), clip(driven.right, lowerLimit, upperLimit)}) *
           boost;
}

void MultiDistort::update(const FxControls& controls, const FxContext& context) {
    const FxKnobs& knobs = controls.raw;
    const int shapeIndex = selectorOf(DistortionCurve::kShapeCount).index(knobs.a);
    // The selector's index is cast directly, so the order of the enumerators is the order along
    // the knob. Only Fuzz reads the second amount.
    curve = DistortionCurve(static_cast<DistortionCurve::Shape>(shapeIndex), knobs.c, knobs.d);
    preGain = boostGain(knobs.b);
    normalisation = knobs.e;
    lowFilter.tune(FilterType::LowPass12, knobFrequency(knobs.f), 0, context);
    highFilter.tune(FilterType::HighPass12, knobFrequency(knobs.g), 0, context);
    postGain = boostGain(knobs.h);
}

inline float MultiDistort::shape(float in, Levels& levels) const {
    const float shaped = curve(clip(in * preGain, -1, 1));
    levels = {followLevel(levels.input, in), followLevel(levels.output, shaped)};
    // The input is measured before `preGain`, so full normalisation undoes the level change of
    // both drive and curve. Levels of 0.1 in and 0.5 out give a gain of 0.2, or 0.6 with the knob
    // halfway. The followers are updated first, so the divisor is at least 0.001 even in the first
    // frame.
    return shaped * ((1 - normalisation) + normalisation * levels.input / levels.output);
}

Stereo MultiDistort::process(Stereo in, const FxContext&) {
    const Stereo shaped{shape(in.left, leftLevels), shape(in.right, rightLevels)};
    return clipped(highFilter.highPass(lowFilter.lowPass(shaped)) * postGain, 1);
}

} // namespace velmora
