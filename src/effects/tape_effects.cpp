#include "effects/tape_effects.h"

namespace velmora {

void TapeDelay::update(const FxControls& controls, const FxContext& context) {
    const FxKnobs& knobs = controls.raw;
    const auto frames = [&](float knob) {
        return echoFrames(knob, controls.fxDelaySync > 0.5f, context.currentSampleRate, context.samplesPerWholeNote);
    };
    const Stereo baseLengths{frames(knobs.a), frames(knobs.b)};
    lengths = {baseLengths.left, baseLengths.right + widenFrames(knobs.g)};
    tape.setTimes(lengths);
    wobble.set(knobs.g, Wobble::kFixedSpeed, context);

    // The lower half of "Feed" is silent: tape feeds back in phase only.
    const float gain = clampUnit(bipolarFeedback(knobs.c));
    if (knobs.h > 0.5f)
        tape.setEqualFeedback(gain, baseLengths);
    else
        tape.setFeedback(gain, bipolarFeedback(knobs.d));
    tape.setFilter(knobs.e, knobs.f);
}

Stereo TapeDelay::process(Stereo in, const FxContext& context) {
    if (context.tick16())
        tape.setTimes(lengths * wobble.next());
    return tape.process(in);
}

void TapeFlanger::update(const FxControls& controls, const FxContext& context) {
    FlangerBase::update(controls, context);
    tape.setFeedbackGain(feedback);
}

Stereo TapeFlanger::process(Stereo in, const FxContext& context) {
    tape.setTime(nextDelay());
    return shape(tape.process(in), context) * currentPan();
}

Stereo TapeChorus::process(Stereo in, const FxContext&) {
    tape.setTimes(sweep.nextDelays());
    return tone.process(tape.process(in));
}

} // namespace velmora
