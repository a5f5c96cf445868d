/*
 * Lowers each channel's gain while its own level is above the threshold. The gain comes from the
 * incoming frame but is applied to a delayed one, so it starts to fall before a peak reaches the
 * output.
 */
#include "effects/compressor.h"

#include "effects/knob_scales.h"
#include "effects/levels.h"

namespace velmora {

void Compressor::update(const FxControls& controls, const FxContext&) {
    const FxKnobs& knobs = controls.smoothed;
    threshold = knobGain(knobs.a, -40, 0);
    inverseRatio = std::exp2(-7 * knobs.b);
    attack = std::exp2(2 - 15 * knobs.c);
    release = std::exp2(2 - 15 * knobs.d);
    volume = ampGain(knobs.e);
}

float Compressor::Detector::follow(float in) {
    average = (average + in) * 0.5f;
    peak = clampUnit(followedPeak(peak, std::abs(average)));
    return level = clampUnit((peak * 0.05f + level) / 1.05f);
}

float Compressor::nextGain(float gain, float level) const {
    // With a threshold of 0.25, an inverse ratio of 0.5 and a level of 0.5, the target is about
    // 0.75.
    const float target =
        level <= threshold ? 1 : clampUnit((1 - inverseRatio) * threshold / (level + 0.0001f) + inverseRatio);
    const float speed = gain <= target ? release : attack;
    // A speed of 4 covers four fifths of the way in one frame; small speeds cover roughly that
    // fraction.
    return (gain + target * speed) / (speed + 1);
}

Stereo Compressor::process(Stereo in, const FxContext&) {
    gains = {nextGain(gains.left, left.follow(in.left)), nextGain(gains.right, right.follow(in.right))};
    // Read before the write, so the delay is exactly kSize frames.
    const Stereo delayed = lookAhead.read(lookAhead.kSize);
    lookAhead.write(in);
    return delayed * gains * volume;
}

} // namespace velmora
