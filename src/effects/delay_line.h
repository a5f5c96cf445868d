#pragma once

#include "dsp/math.h"

#include <array>
#include <bit>
#include <cstdint>

namespace velmora {

/// Where a feedback loop without losses is stopped: 40 dB above full scale.
inline constexpr float kRunawayLimit = 100;

/// The last `Size` samples of a signal. Before its first sample the signal is silent, so the memory is never cleared
/// and costs nothing until it is written.
template <typename Sample, int Size>
class DelayLine {
public:
    static constexpr int kSize = Size;

    void clear() { written = 0; }
    void write(const Sample& sample) { samples[written++ % Size] = sample; }

    /// The sample of `delay` writes ago, 1..Size.
    const Sample& read(int delay) const {
        const auto back = static_cast<std::uint64_t>(delay);
        return back <= written ? samples[(written - back) % Size] : kSilence;
    }

    /// Writes a sample and returns the one that lies `delay` before it, 0..Size - 1.
    Sample pass(Sample sample, int delay) {
        write(sample);
        return read(delay + 1);
    }

    /// The interpolating reads limit the delay to what the line can reach.
    Sample readLinear(float delay) const {
        const auto [whole, t] = split(delay, 1, Size - 1);
        const Sample x0 = read(whole);
        return x0 + (read(whole + 1) - x0) * t;
    }

    Sample readCubic(float delay) const {
        const auto [whole, t] = split(delay, 2, Size - 2);
        const Sample xm = read(whole - 1);
        const Sample x0 = read(whole);
        const Sample x1 = read(whole + 1);
        const Sample x2 = read(whole + 2);
        const Sample slope = (x1 - xm) * 0.5f;
        const Sample square = xm - x0 * 2.5f + x1 * 2.0f - x2 * 0.5f;
        const Sample cube = (x0 - x1) * 1.5f + (x2 - xm) * 0.5f;
        return x0 + (slope + (square + cube * t) * t) * t;
    }

private:
    static_assert(std::has_single_bit(static_cast<unsigned>(Size)));

    static constexpr Sample kSilence{};

    struct Position {
        int whole;
        float fraction;
    };

    static Position split(float delay, float shortest, float longest) {
        const float limited = clip(delay, shortest, longest);
        const int whole = static_cast<int>(limited);
        return {whole, limited - static_cast<float>(whole)};
    }

    std::uint64_t written = 0;
    std::array<Sample, Size> samples;
};

} // namespace velmora
