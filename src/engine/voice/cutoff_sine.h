#pragma once

#include "dsp/math.h"

#include <numbers>

namespace velmora {

/// With all oscillators off, a sine at the cutoff sets the filter ringing. Once it can ring alone, the sine dies away.
class CutoffSine {
public:
    static constexpr float kSelfOscillationResonance = 0.94f;

    void restart() {
        selfOscPhase = 0;
        selfOscLevel = 1;
    }

    /// The mean of the sine at 16 points that lie `phaseStep` apart.
    float next(double phaseStep, float resonance) {
        constexpr int kPoints = 16;
        constexpr float kFadePerFrame = 0.001f;
        selfOscLevel = resonance > kSelfOscillationResonance ? clampUnit(selfOscLevel - kFadePerFrame) : 1;

        const double start = selfOscPhase;
        selfOscPhase += kPoints * phaseStep;
        if (selfOscPhase > 2 * std::numbers::pi)
            selfOscPhase -= 2 * std::numbers::pi;
        if (selfOscLevel == 0 || phaseStep <= 0)
            return 0;

        // The sum of sines at equal steps is the sine at their middle, scaled.
        const auto halfStep = static_cast<float>(phaseStep / 2);
        const float middle = static_cast<float>(start) + (kPoints + 1) * halfStep;
        return selfOscLevel * std::sin(middle) * std::sin(kPoints * halfStep) / (kPoints * std::sin(halfStep));
    }

private:
    double selfOscPhase = 0;
    float selfOscLevel = 1;
};

} // namespace velmora
