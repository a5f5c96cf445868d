#pragma once

#include "dsp/math.h"

#include <array>

namespace velmora {

/// Three or four one-pole stages inside a feedback loop, with a saturating last stage.
class Ladder {
public:
    struct Outputs {
        float low;
        float band;
        float high;
        float notch;
    };

    /// `frequency` is the cutoff as a share of the step rate.
    void tune(float frequency, float resonance) {
        const float f = 2 * frequency;
        const float rest = 1 - f;
        stageGain = f * rest + f;
        stageFeedback = 2 * stageGain - 1;
        feedback = resonance * (1 + 0.5f * rest * (f + 5.6f * rest * rest));
    }

    void clear() { taps = {}; }

    template <int Stages>
    Outputs step(float input) {
        const auto before = taps;
        taps[0] = clip10((input + kDenormalOffset) - feedback * before[Stages]);
        for (int stage = 1; stage <= Stages; ++stage) {
            const float memory = stageGain * before[stage - 1] - stageFeedback * before[stage];
            const float output = stageGain * taps[stage - 1] + memory;
            taps[stage] = stage < Stages ? clip10(output) : saturate(output);
        }
        const float low = taps[Stages];
        const float band = 6 * (taps[Stages - 1] - low);
        const float direct = taps[0] - feedback * low;
        return {low, band, direct - low, direct - band};
    }

private:
    /// Past its zero crossing the cubic would invert the stage and lock it in a scream that outlasts the overload.
    static float saturate(float value) {
        constexpr float kZeroCrossing = 2.4494946f;
        const float limited = clip(value, -kZeroCrossing, kZeroCrossing);
        return limited * (1 - 0.166666f * limited * limited);
    }

    float feedback = 0;
    float stageGain = 0;
    float stageFeedback = 0;
    std::array<float, 5> taps{}; // the input of the first stage, then the output of each
};

} // namespace velmora
