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

    /// Picks the loops for frames of `oversamplingN` sub-steps, a power of two.
    void setMode(int oversamplingN, bool spreadOn, bool overFilterOn) {
        const Kernels& kernels = kKernels[std::countr_zero(static_cast<unsigned>(oversamplingN))];
        warpedKernel = kernels.warped[spreadOn][overFilterOn];
        plainKernel = kernels.plain;
    }

    /// One frame. `phaseOffset` shifts the reads but not the phases.
    float read(const Increments& increments, std::uint32_t phaseOffset) {
        return warpedKernel(*this, increments, phaseOffset);
    }

    /// One frame of `table` as it is, from a phase of the caller's.
    float readPlain(const WaveTable& table, std::uint32_t& phase, std::int32_t increment) const {
        return plainKernel(table, phase, increment);
    }

    using WarpedKernel = float (*)(WaveReader&, const Increments&, std::uint32_t phaseOffset);
    using PlainKernel = float (*)(const WaveTable&, std::uint32_t& phase, std::int32_t increment);

    /// The unrolled loops of one oversampling factor.
    struct Kernels {
        WarpedKernel warped[2][2];
        PlainKernel plain;
    };

private:
    static const std::array<Kernels, std::bit_width(unsigned{kMaxOversampling})> kKernels;

    WarpedKernel warpedKernel = kKernels[0].warped[0][0];
    PlainKernel plainKernel = kKernels[0].plain;
};

} // namespace velmora
