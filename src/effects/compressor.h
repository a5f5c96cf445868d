/*
 * Holds the settings and running state of the compressor. A detector per channel turns the input
 * into a level, and nextGain moves that channel's gain towards the target for this level.
 */
#pragma once

#include "effects/delay_line.h"
#include "effects/effect.h"

namespace velmora {

/// A feed-forward compressor that looks 256 frames ahead. The channels are not linked.
class Compressor final : public Effect {
public:
    void update(const FxControls& controls, const FxContext& context) override;
    Stereo process(Stereo in, const FxContext& context) override;

private:
    struct Detector {
        float follow(float in);

        float average = 0;
        float peak = 0;
        float level = 0;
    };

    float nextGain(float gain, float level) const;

    float threshold = 1;
    float inverseRatio = 1;
    float attack = 1;
    float release = 1;
    float volume = 1;
    Detector left;
    Detector right;
    // Carried from frame to frame. It starts at 0, so the first sound fades in at the release
    // speed.
    Stereo gains{};
    DelayLine<Stereo, 256> lookAhead;
};

} // namespace velmora
