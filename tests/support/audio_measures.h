#pragma once

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <span>

// Measurements of one channel of audio.

namespace velmora::test {

using Samples = std::span<const float>;

/// Infinite if any sample is not finite.
inline float peakOf(Samples samples) {
    float largest = 0;
    for (const float sample : samples)
        largest = std::isfinite(sample) ? std::max(largest, std::abs(sample)) : INFINITY;
    return largest;
}

/// The first frame above `threshold`, or -1.
inline int onsetOf(Samples samples, float threshold = 1e-6f) {
    const auto first = std::ranges::find_if(samples, [=](float sample) { return std::abs(sample) > threshold; });
    return first == samples.end() ? -1 : static_cast<int>(first - samples.begin());
}

/// The amplitude of the partial at `hertz`. It tells apart partials that differ by two cycles over the samples.
inline double amplitudeAt(Samples samples, double hertz, double sampleRate) {
    constexpr double kTurn = 2 * std::numbers::pi;
    const auto count = static_cast<double>(samples.size());
    std::complex<double> sum;
    for (std::size_t n = 0; n < samples.size(); ++n) {
        const double window = 1 - std::cos(kTurn * n / count);
        sum += samples[n] * window * std::polar(1.0, -kTurn * hertz * n / sampleRate);
    }
    return 2 * std::abs(sum) / count;
}

/// The mean pitch of a wave that rises through 0 once in a cycle; 0 if there is less than a cycle.
inline double hertzOf(Samples samples, double sampleRate) {
    double first = 0;
    double last = 0;
    int cycles = -1;
    for (std::size_t n = 1; n < samples.size(); ++n) {
        if (samples[n - 1] >= 0 || samples[n] < 0)
            continue;
        last = static_cast<double>(n) - samples[n] / (samples[n] - samples[n - 1]);
        if (++cycles == 0)
            first = last;
    }
    return cycles < 1 ? 0 : cycles * sampleRate / (last - first);
}

} // namespace velmora::test
