#pragma once

#include "dsp/math.h"

#include <array>
#include <cstdint>
#include <optional>

namespace velmora {

/// A feedback comb whose delay is a whole number of samples.
class Comb {
public:
    void tune(float frequency, float sampleRate, float newFeedback);
    void clear();

    /// Fills the line with noise to ring from. The work waits for the next step, which most notes never take.
    void excite(std::uint32_t seed) { pendingNoiseSeed = seed; }

    float step(float input) {
        if (pendingNoiseSeed) [[unlikely]]
            fillWithNoise();
        writePosition = (writePosition + 1) % kLength;
        const float delayed = line[(writePosition - delay) % kLength];
        return line[writePosition] = clip10(input + delayed * feedback) + kDenormalOffset;
    }

private:
    static constexpr std::uint32_t kLength = 8192;

    void fillWithNoise();

    std::uint32_t writePosition = 0;
    std::uint32_t delay = 0;
    float feedback = 0;
    std::optional<std::uint32_t> pendingNoiseSeed;
    std::array<float, kLength> line{};
};

} // namespace velmora
