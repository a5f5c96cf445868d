/*
 * Computes echoes with feedback, and a pair of combs that ring through each other. For the echoes,
 * update sets the target lengths and gains, glide moves the actual lengths towards the targets,
 * and process reads the echo before it records the new input. In the comb pair each side's output
 * comes from the other side's past.
 */
#include "effects/delays.h"

namespace velmora {

void FeedbackDelay::glide() {
    constexpr float kJumpRatio = 10;
    const Stereo targets = clipped(lengths * wobble.next(), kMaxDelayFrames);
    glidingLengths = {glidedLength(glidingLengths.left, targets.left, kJumpRatio),
                      glidedLength(glidingLengths.right, targets.right, kJumpRatio)};
}

Stereo FeedbackDelay::process(Stereo in, const FxContext& context) {
    // A left length of 0 glides at once instead of waiting for the next tick.
    if (context.tick16() || glidingLengths.left == 0)
        glide();
    const Stereo echo{fxBufferLeft.readLinear(glidingLengths.left), fxBufferRight.readLinear(glidingLengths.right)};
    // Feedback is subtracted: with a gain of 0.5 and no cross-feed, successive echoes come at 1,
    // -0.5 and 0.25, before the tone filter. That filter sits inside the loop, so it colours each
    // repeat again.
    const Stereo recorded = tone.process(in - echo * feedback - swapped(echo) * cross);
    fxBufferLeft.write(recorded.left);
    fxBufferRight.write(recorded.right);
    return echo;
}

void MonoDelay::update(const FxControls& controls, const FxContext& context) {
    const FxKnobs& knobs = controls.raw;
    const float frames = echoFrames(knobs.a, controls, context);
    lengths = {limitedEchoLength(frames), limitedEchoLength(frames + widenFrames(knobs.e))};
    feedback.left = feedback.right = bipolarFeedback(knobs.b);
    tone.setKnobs(knobs.c, knobs.d, context);
    wobble.set(knobs.f, 7208960 * std::exp2(10 * knobs.g), context);
}

void StereoDelay::update(const FxControls& controls, const FxContext& context) {
    const FxKnobs& knobs = controls.raw;
    lengths = {limitedEchoLength(echoFrames(knobs.a, controls, context)),
               limitedEchoLength(echoFrames(knobs.b, controls, context) + widenFrames(knobs.g))};
    // In the upper half of knob h, knob d has no effect.
    if (knobs.h > 0.5f)
        setEqualFeedback(bipolarFeedback(knobs.c));
    else
        setCrossFeedback(bipolarFeedback(knobs.c), bipolarFeedback(knobs.d));
    tone.setKnobs(knobs.e, knobs.f, context);
    wobble.set(knobs.g, Wobble::kFixedSpeed, context);
}

// The gains depend on the lengths, so update must set those first. Clearing the cross-feed removes
// what the other mode may have left.
void StereoDelay::setEqualFeedback(float gain) {
    feedback = equalDecayGains(gain, lengths);
    cross = 0;
}

/// The two dead zones make it easy to turn the cross-feed off with a knob.
void StereoDelay::setCrossFeedback(float gain, float crossGain) {
    // The first dead zone tests the knob's own gain, so 0.02 gives no cross-feed and leaves the
    // feedback undivided. The second tests the gain after the division.
    const bool crossed = std::abs(crossGain) >= 0.03f;
    const float excess = crossed ? loopGainExcess(gain, crossGain) : 1;
    feedback.left = feedback.right = gain / excess;
    cross = crossed && std::abs(crossGain / excess) >= 0.02f ? -crossGain / excess : 0;
}

void CombPair::Side::set(float frequencyKnob, float feedbackKnob, float depthKnob, float speedKnob,
                         const FxContext& context) {
    const float period = context.currentSampleRate / (knobFrequency(frequencyKnob) + 1);
    // Counted in 256ths of a frame and rounded up to whole frames below: 100.5 frames become 101.
    // The limits keep the delay within 3 to 8192 frames.
    const float periodIn256ths = clip(std::trunc(period * 256), 513, 2097150);
    delay = static_cast<int>(std::ceil(periodIn256ths / 256));

    const float amount = toBipolar(feedbackKnob);
    // The fourth root raises small amounts, so 0.0625 already gives 0.5. It is taken of the
    // absolute value, and the sign is put back.
    feedback = sign(amount) * std::sqrt(std::sqrt(std::abs(amount)));
    depth = std::sqrt(depthKnob);
    // The step must match process, which calls modulate only on these ticks.
    lfo.setSyncedSpeed(speedKnob, context, FxLfo::Step::EveryTick16);
}

void CombPair::Side::modulate() {
    lfo.advance();
    modulatedFeedback = lfo.dip(depth) * feedback;
}

// `delay` is this side's, but the histories are the other side's, so a sound returns to its own
// side after both delays.
float CombPair::Side::ringWith(const Side& other) const {
    return clip10(modulatedFeedback * other.outputs.read(delay) + other.inputs.read(delay)) + kDenormalOffset;
}

void CombPair::update(const FxControls& controls, const FxContext& context) {
    const FxKnobs& knobs = controls.raw;
    left.set(controls.smoothed.a, knobs.b, knobs.c, knobs.d, context);
    right.set(controls.smoothed.e, knobs.f, knobs.g, knobs.h, context);
}

Stereo CombPair::process(Stereo in, const FxContext& context) {
    if (context.tick16()) {
        left.modulate();
        right.modulate();
    }
    // Both outputs are computed before either side writes, so left and right read histories of the
    // same age.
    const Stereo out{left.ringWith(right), right.ringWith(left)};
    left.inputs.write(in.left);
    left.outputs.write(out.left);
    right.inputs.write(in.right);
    right.outputs.write(out.right);
    return out;
}

void CombPair::restartLfo() {
    left.lfo.restart();
    right.lfo.restart();
}

void ChorusDelay::update(const FxControls& controls, const FxContext& context) {
    // An offset of 0 gives both voices the same length, so only their LFOs set them apart.
    sweep.set(controls.raw.a, controls.raw, 0, context);
    echo.update(controls, context);
}

} // namespace velmora
