#pragma once

#include "dsp/math.h"

namespace velmora {

/// A two-pole state-variable filter whose resonance saturates softly.
class StateVariable {
public:
    struct Outputs {
        float low;
        float band;
        float high;
        float notch;
    };

    /// `halfAngleSine` is sin(pi x cutoff / step rate). A resonance above 1 makes the filter oscillate.
    void tune(float halfAngleSine, float resonance) {
        frequency = 2 * halfAngleSine;
        damping = 1 - resonance;
        bandRetention = 1 - frequency * damping;
    }

    void clear() { low = band = 0; }

    Outputs step(float input) {
        const float limitedBand = softLimit(band);
        const float difference = input - low;
        // This is limitedBand + frequency * high, multiplied out so that it need not wait for `high`.
        band = limitedBand * bandRetention + frequency * difference;
        low = (low + kDenormalOffset) + frequency * band;
        const float high = difference - damping * limitedBand;
        return {low, band, high, low - high};
    }

private:
    /// Past its zero crossing the cubic would grow without bound and take the filter with it, so it stays at 0 there.
    static float softLimit(float value) {
        constexpr float kCubicShare = 0.001f;
        const float square = value * value;
        if (square > 1 / kCubicShare) [[unlikely]]
            return 0;
        return value * (1 - kCubicShare * square);
    }

    float frequency = 0;
    float damping = 0;
    float bandRetention = 1;
    float low = 0;
    float band = 0;
};

} // namespace velmora
