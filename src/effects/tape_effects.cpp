/*
 * Feeds tape lines with modulated delay times, for an echo, a flanger and a chorus. The flanger
 * and the chorus set a new time before every frame they process, the echo only on ticks and in
 * `update`.
 */
#include "effects/tape_effects.h"

namespace velmora {

void TapeDelay::update(const FxControls& controls, const FxContext& context) {
    const FxKnobs& knobs = controls.raw;
    timeKnobs = {knobs.a, knobs.b};
    offsets = {0, widenFrames(knobs.g)};
    wobble.set(knobs.g, Wobble::kFixedSpeed, context);

    // The order counts: the times need the time mode and the tempo, and the feedback needs the
    // mode flag and the times.
    tape.setTimeMode(controls.fxDelaySync);
    tape.setTempo(context.tempo);
    tape.setDelayTimes(timeKnobs, offsets, 1);
    tape.setModeFlag(knobs.h);
    tape.setFeedback(bipolarFeedback(knobs.c), bipolarFeedback(knobs.d));
    tape.setFilter(knobs.e, knobs.f);
}

Stereo TapeDelay::process(Stereo in, const FxContext& context) {
    if (context.tick16())
        tape.setDelayTimes(timeKnobs, offsets, wobble.next());
    return tape.process(in);
}

void TapeFlanger::update(const FxControls& controls, const FxContext& context) {
    FlangerBase::update(controls, context);
    // Unlike `setFeedback`, this keeps a negative gain.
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
