#pragma once

#include <cstdint>

namespace velmora {

/// Random numbers of 15 bits. Each user owns its generator, so the host's `rand` is left alone and tests can seed.
class Random {
public:
    explicit Random(std::uint32_t seed) : state(seed) {}

    /// 0..32767.
    int next() {
        state = state * 1664525u + 1013904223u;
        return static_cast<int>(state >> 17);
    }

    /// 0..1, both ends included.
    float randomUnit() { return static_cast<float>(next()) / 32767.0f; }

private:
    std::uint32_t state;
};

} // namespace velmora
