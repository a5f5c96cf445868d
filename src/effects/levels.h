#pragma once

#include "dsp/math.h"
#include "effects/fx_context.h"
#include "effects/stereo.h"

namespace velmora {

/// One step of a level follower that rises in some ten frames and falls in some five hundred.
constexpr float followedPeak(float peak, float level) {
    return level + (peak - level) * (peak < level ? 0.9f : 0.998f);
}

/// Holds the mean level of a resonant effect down to 1.2 times that of the oscillators.
class LevelLimiter {
public:
    Stereo process(Stereo in, const FxContext& context) {
        const float ceiling = 1.2f * context.oscLevelSum;
        return {limit(in.left, levels.left, ceiling), limit(in.right, levels.right, ceiling)};
    }

private:
    static float limit(float sample, float& level, float ceiling) {
        level = smoothed(level, std::abs(sample), 0.999f);
        return ceiling != 0 && level > ceiling ? sample / level * ceiling : sample;
    }

    Stereo levels{};
};

} // namespace velmora
