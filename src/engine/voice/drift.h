#pragma once

#include "dsp/math.h"
#include "dsp/random.h"

namespace velmora {

/// The slow wander of an analog oscillator: a sine whose every cycle has a new length, from 19 to 37 seconds.
class Drift {
public:
    /// One step, every 128 frames. Returns -1..1.
    float step(float sampleRate, Random& random) {
        constexpr float kFastest = 6.875f;
        constexpr float kSlowest = 3.4375f;
        driftPhase += (kFastest + (kSlowest - kFastest) * driftSpeed) / sampleRate;
        if (driftPhase > 1) {
            driftPhase -= 1;
            driftSpeed = random.randomUnit();
        }
        return std::sin(kTwoPi * driftPhase);
    }

private:
    float driftPhase = 0;
    float driftSpeed = 0;
};

} // namespace velmora
