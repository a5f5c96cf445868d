#include "effects/tape_delay_line.h"

#include "effects/echo.h"

namespace velmora {

void TapeDelayLine::setSampleRate(float newRate) {
    rate = newRate;
    setFeedbackGain(0);
    filter = {};
    left.clear();
    right.clear();
}

void TapeDelayLine::setFeedback(float gain, float crossGain) {
    const float excess = loopGainExcess(gain, crossGain);
    feedback.left = feedback.right = gain / excess;
    cross = crossGain / excess;
}

void TapeDelayLine::setEqualFeedback(float gain, Stereo lengths) {
    cross = 0;
    if (lengths.left > lengths.right)
        feedback = {gain, equalDecayGain(gain, lengths.right / (lengths.left + 1))};
    else
        feedback = {equalDecayGain(gain, lengths.left / (lengths.right + 1)), gain};
}

void TapeDelayLine::setFilter(float lowPassKnob, float highPassKnob) {
    const auto coefficient = [this](float knob) { return 2 * std::min(knobFrequency(knob) / rate, 0.2f); };
    filterOn = lowPassKnob <= 0.999f || highPassKnob >= 0.0001f;
    filter.setCoefficients(coefficient(lowPassKnob), coefficient(highPassKnob));
}

Stereo TapeDelayLine::process(Stereo in) {
    const Stereo played{left.play(), right.play()};
    Stereo mixed = clipped(in + kDenormalOffset + played * feedback + swapped(played) * cross, kRunawayLimit);
    if (filterOn)
        mixed = filter.process(mixed);
    left.record(in.left, mixed.left);
    right.record(in.right, mixed.right);
    return played;
}

} // namespace velmora
