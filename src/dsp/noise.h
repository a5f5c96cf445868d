#pragma once

#include "dsp/math.h"

#include <array>
#include <cstdint>

namespace velmora {

/// The source of all audible noise of one instance. Instances need different seeds, or their noise adds up in phase.
class NoiseGenerator {
public:
    explicit NoiseGenerator(std::uint32_t seed = 1) : noiseSeed(seed) {}

    /// The next sample of white noise, -1..1.
    float white() {
        const std::uint32_t product = noiseSeed * 16807u;
        noiseSeed = product + 1;
        return static_cast<float>(static_cast<std::int32_t>(product)) * 0x1p-31f;
    }

private:
    std::uint32_t noiseSeed;
};

/// Pink noise as a sum of random rows, each held about twice as long as the one before.
class PinkNoise {
public:
    /// The next sample, -1..1. Call it once in a frame.
    float pinkNoise(NoiseGenerator& noise) {
        const int due = rowsDue(pinkCounter++);
        // Summing afresh now and then keeps rounding errors from building up an offset.
        if (due == kRowCount) {
            pinkRows = {};
            pinkSum = 0;
        }
        for (int row = 0; row < due; ++row) {
            const float fresh = toUnipolar(noise.white()) * (2.0f / kRowCount);
            pinkSum += fresh - pinkRows[row];
            pinkRows[row] = fresh;
        }
        return pinkSum - 1;
    }

private:
    static constexpr int kRowCount = 8;

    /// A row is renewed, with all rows before it, when the counter has none of its mask's bits.
    static int rowsDue(std::uint8_t counter) {
        static constexpr std::array<std::uint8_t, kRowCount> kMasks = {0x01, 0x03, 0x07, 0x0F, 0x1F, 0x2F, 0x3F, 0xFF};
        if (counter & kMasks.front())
            return 0;
        int due = kRowCount;
        while (counter & kMasks[due - 1])
            --due;
        return due;
    }

    std::array<float, kRowCount> pinkRows{};
    float pinkSum = 0;
    std::uint8_t pinkCounter = 0;
};

} // namespace velmora
