#pragma once

#include "engine/wave_tables.h"

#include <array>
#include <bit>
#include <cstdint>

namespace velmora {

/// A cycle has this many bits of phase. Phases run on freely, and the bits above are ignored.
inline constexpr int kPhaseBits = 23;
inline constexpr std::int32_t kPhaseMask = (1 << kPhaseBits) - 1;

inline constexpr int kMaxOversampling = 32;

/// Reads a wave table several times in a frame and averages the reads: the innermost loop of the engine.
struct WaveReader {
    /// The main phase, then the two detuned ones of Spread.
    using Phases = std::array<std::uint32_t, 3>;
    /// What each phase moves by in one sub-step.
    using Increments = std::array<std::int32_t, 3>;

    const WaveTable* wave = nullptr;
    const WarpTable* warp = nullptr;
    Phases phases{};
    float overFilterState = 0;

    /// One frame of `oversamplingN` sub-steps, a power of two. `phaseOffset` shifts the reads but not the phases.
    float read(int oversamplingN, bool spreadOn, bool overFilterOn, const Increments& increments,
               std::uint32_t phaseOffset) {
        return kernelsFor(oversamplingN).warped[spreadOn][overFilterOn](*this, increments, phaseOffset);
    }

    /// One frame of `table` as it is, from a phase of the caller's.
    static float readPlain(int oversamplingN, const WaveTable& table, std::uint32_t& phase, std::int32_t increment) {
        return kernelsFor(oversamplingN).plain(table, phase, increment);
    }

    /// The unrolled loops of one oversampling factor.
    struct Kernels {
        float (*warped[2][2])(WaveReader&, const Increments&, std::uint32_t phaseOffset);
        float (*plain)(const WaveTable&, std::uint32_t& phase, std::int32_t increment);
    };

private:
    static const std::array<Kernels, std::bit_width(unsigned{kMaxOversampling})> kKernels;

    static const Kernels& kernelsFor(int oversamplingN) {
        return kKernels[std::countr_zero(static_cast<unsigned>(oversamplingN))];
    }
};

} // namespace velmora
