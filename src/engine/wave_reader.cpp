#include "engine/wave_reader.h"

#include "dsp/math.h"

namespace velmora {
namespace {

/// A phase held at the top of a word, where it wraps by itself and its table index is one shift away.
class Cursor {
public:
    Cursor() = default;
    Cursor(std::uint32_t phase, std::int32_t increment)
        : position(phase << kSpareBits), stride(static_cast<std::uint32_t>(increment) << kSpareBits) {}

    std::uint32_t nextIndex() { return (position += stride) >> (32 - kWaveIndexBits); }

private:
    static constexpr int kSpareBits = 32 - kPhaseBits;

    std::uint32_t position = 0;
    std::uint32_t stride = 0;
};

/// What a run of sub-steps y adds up to, and what it leaves in the smoother q = (q + y) / 2 when that starts from 0.
struct Run {
    float sum;
    float doubledSmoother;
};

/// Joins the sub-steps pairwise. Taken one by one, each would have to wait for the one before.
template <int Length>
Run readRun(auto& readSubStep) {
    if constexpr (Length == 1) {
        const float value = readSubStep();
        return {value, value};
    } else {
        constexpr float kDecay = 1.0f / (1 << Length / 2);
        const Run early = readRun<Length / 2>(readSubStep);
        const Run late = readRun<Length / 2>(readSubStep);
        return {early.sum + late.sum, early.doubledSmoother * kDecay + late.doubledSmoother};
    }
}

template <int N, int PhaseCount, bool Smoothed>
[[gnu::flatten]] float readWarped(WaveReader& reader, const WaveReader::Increments& increments,
                                  std::uint32_t phaseOffset) {
    std::array<Cursor, PhaseCount> cursors;
    for (int i = 0; i < PhaseCount; ++i) {
        cursors[i] = {reader.phases[i] + phaseOffset, increments[i]};
        reader.phases[i] += N * static_cast<std::uint32_t>(increments[i]);
    }
    auto readSubStep = [&cursors, &wave = *reader.wave, &warp = *reader.warp] {
        float value = wave[warp[cursors[0].nextIndex()]];
        for (int i = 1; i < PhaseCount; ++i)
            value += wave[warp[cursors[i].nextIndex()]];
        return value;
    };

    auto [sum, doubledSmoother] = readRun<N>(readSubStep);
    if constexpr (Smoothed) {
        // The smoother's outputs add up to its inputs, less what its state has gained.
        constexpr float kDecay = 1.0f / (std::uint64_t{1} << N);
        const float before = reader.overFilterState;
        reader.overFilterState = (before * kDecay + kDenormalOffset) + doubledSmoother / 2;
        sum = (sum + before) - reader.overFilterState;
    }
    return sum * (1.0f / (N * PhaseCount));
}

template <int N>
[[gnu::flatten]] float readUnwarped(const WaveTable& table, std::uint32_t& phase, std::int32_t increment) {
    Cursor cursor(phase, increment);
    phase += N * static_cast<std::uint32_t>(increment);
    auto readSubStep = [&] { return table[cursor.nextIndex()]; };
    return readRun<N>(readSubStep).sum / N;
}

template <int N>
constexpr WaveReader::Kernels kKernelsOf = {
    {{readWarped<N, 1, false>, readWarped<N, 1, true>}, {readWarped<N, 3, false>, readWarped<N, 3, true>}},
    readUnwarped<N>};

} // namespace

constinit decltype(WaveReader::kKernels) WaveReader::kKernels = {kKernelsOf<1>, kKernelsOf<2>,  kKernelsOf<4>,
                                                                 kKernelsOf<8>, kKernelsOf<16>, kKernelsOf<32>};

} // namespace velmora
