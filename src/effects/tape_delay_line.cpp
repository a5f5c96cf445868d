/*
 * Runs a two-track tape echo and derives its lengths, gains and filter from knobs. Later setters
 * use what earlier ones stored: first the rate, then time mode and tempo, then the delay times,
 * then the feedback, whose equal decay depends on the base lengths.
 */
#include "effects/tape_delay_line.h"

#include "effects/echo.h"

namespace velmora {

void TapeDelayLine::setSampleRate(float newRate) {
    // The stored length of a whole note still counts frames of the old rate, so `setTempo` has to
    // follow.
    rate = newRate;
    setFeedbackGain(0);
    filter = {};
    left.clear();
    right.clear();
}

void TapeDelayLine::setDelayTimes(Stereo knobs, Stereo offsets, float scale) {
    const auto frames = [this](float knob) { return echoFrames(knob, freeTime, rate, samplesPerWholeNote); };
    baseLengths = {frames(knobs.left), frames(knobs.right)};
    setTimes((baseLengths + offsets) * scale);
}

void TapeDelayLine::setFeedback(float gain, float crossGain) {
    const float inPhase = clampUnit(gain);
    if (equalDecay) {
        feedback = equalDecayGains(inPhase, baseLengths, 1);
        cross = 0;
    } else {
        const float excess = loopGainExcess(inPhase, crossGain);
        feedback.left = feedback.right = inPhase / excess;
        cross = crossGain / excess;
    }
}

void TapeDelayLine::setFilter(float lowPassKnob, float highPassKnob) {
    const auto coefficient = [this](float knob) { return 2 * std::min(knobFrequency(knob) / rate, 0.2f); };
    filterOn = lowPassKnob <= 0.999f || highPassKnob >= 0.0001f;
    filter.setCoefficients(coefficient(lowPassKnob), coefficient(highPassKnob));
}

Stereo TapeDelayLine::process(Stereo in) {
    // Playing comes before recording: `play` moves the tape on, and `record` puts its mark at the
    // position reached.
    const Stereo played{left.play(), right.play()};
    Stereo mixed = clipped(in + kDenormalOffset + played * feedback + swapped(played) * cross, kRunawayLimit);
    if (filterOn)
        mixed = filter.process(mixed);
    left.record(in.left, mixed.left);
    right.record(in.right, mixed.right);
    return played;
}

} // namespace velmora
