#pragma once

#include <array>
#include <cstddef>

namespace velmora {

/// The last `Size` samples of a channel in one piece, newest first, so that a weighted sum of them runs as vectors.
template <std::size_t Size>
class SampleHistory {
public:
    void push(float sample) {
        newest = (newest + Size - 1) % Size;
        samples[newest] = samples[newest + Size] = sample;
    }

    /// Weight i meets the sample of i pushes ago.
    float weightedSum(const std::array<float, Size>& weights) const {
        const float* history = &samples[newest];
        std::array<float, kLanes> sums{};
        for (std::size_t i = kLanes; i < Size; i += kLanes)
            for (std::size_t lane = 0; lane < kLanes; ++lane)
                sums[lane] += weights[i + lane] * history[i + lane];
        // A vector load would have to wait for the newest samples to reach the cache, so they go one by one.
        float sum = (sums[0] + sums[1]) + (sums[2] + sums[3]);
        for (std::size_t i = kLanes; i-- > 0;)
            sum += weights[i] * history[i];
        return sum;
    }

private:
    static constexpr std::size_t kLanes = 4;

    std::size_t newest = 0;
    std::array<float, 2 * Size> samples{};
};

} // namespace velmora
