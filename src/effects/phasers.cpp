/*
 * Feeds each frame, plus a share of the previous output, through a chain of phase-shifting stages,
 * then limits and pans the result. `update` only stores the settings; pitch and depth reach the
 * stage coefficients when `process` calls `sweep`, on every 16th frame. The subclasses supply
 * `sweep` and `runStages`.
 */
#include "effects/phasers.h"

#include "effects/knob_scales.h"

#include <span>

namespace velmora {
namespace {

constexpr float kLowestFrequency = 15;

} // namespace

void PhaserBase::update(const FxControls& controls, const FxContext& context) {
    const FxKnobs& knobs = controls.raw;
    // Gives 1 to 8 stages, which fits `kMaxStages`: knob 0 yields 2 - 1, and knob 1 yields 9.99,
    // cut to 9, less 1.
    stageCount = static_cast<int>(knobs.a * 7.99f + 2) - 1;
    pitch = controls.smoothed.b;
    feedback = knobs.c;
    depth = sweepDepth(knobs.d);
    lfo.setSyncedSpeed(knobs.e, context, FxLfo::Step::EveryTick16);
    spread = static_cast<int>(widenFrames(knobs.f) + 1);
    panAmount = knobs.g;
}

Stereo PhaserBase::process(Stereo in, const FxContext& context) {
    if (context.tick16()) {
        lfo.advance();
        sweep(context.currentSampleRate);
        pan = panGains(lfo.panPosition(panAmount));
    }
    // The clip sits inside the loop, so it bounds the feedback even with the knob at 1.
    lastOutput = clipped(runStages(in + lastOutput * feedback), kRunawayLimit);
    return limiter.process({spreadLine.pass(lastOutput.left, spread), lastOutput.right}, context) * pan;
}

void Phaser::sweep(float sampleRate) {
    // The LFO only raises the frequency: at `pitch` 0.5 it starts from 2^5.5 * 15, about 679 Hz.
    // However high it goes, the coefficient below stays between -1 and 1.
    const float frequency = std::exp2(11 * pitch * (depth * lfo.unipolar() + 1)) * kLowestFrequency / sampleRate;
    coefficient = (1 - frequency) / (1 + frequency);
}

Stereo Phaser::runStages(Stereo in) {
    for (Stage& stage : std::span(stages).first(stageCount)) {
        const Stereo memory = stage.output * coefficient - stage.input + kDenormalOffset;
        stage = {in, in * coefficient + memory};
        in = stage.output;
    }
    return in;
}

void AnaloguePhaser::update(const FxControls& controls, const FxContext& context) {
    PhaserBase::update(controls, context);
    quality = controls.raw.h * 0.9f + 0.05f;
}

void AnaloguePhaser::sweep(float sampleRate) {
    constexpr float kHighestAngle = 3.1f; // past half the rate the poles would leave the unit circle
    // This sweep swings both ways about a centre: at `pitch` 1 and full depth from about 22 Hz to
    // 10.5 kHz, around 480 Hz.
    const float frequency = std::exp2(10 * pitch * (0.45f * depth * lfo.bipolar() + 0.5f)) * kLowestFrequency;
    const double angle = std::min(frequency / sampleRate * kTwoPi, kHighestAngle);
    const double alpha = std::sin(angle) / (2 * quality);
    a1 = -2 * std::cos(angle) / (1 + alpha);
    a2 = (1 - alpha) / (1 + alpha);
}

inline double AnaloguePhaser::step(History& history, double in) const {
    const double memory = a1 * (history.x1 - history.y1) + (history.x2 - a2 * history.y2) + kDenormalOffset;
    double out = a2 * in + memory;
    if (std::abs(out) > kClipLevel) [[unlikely]]
        out = std::copysign(kClipLevel, out);
    // The history keeps the limited output, so an overload cannot grow within the recursion.
    history = {in, history.x1, out, history.y1};
    return out;
}

Stereo AnaloguePhaser::runStages(Stereo in) {
    double left = in.left;
    double right = in.right;
    for (Stage& stage : std::span(stages).first(stageCount)) {
        left = step(stage.left, left);
        right = step(stage.right, right);
    }
    return {static_cast<float>(left), static_cast<float>(right)};
}

} // namespace velmora
