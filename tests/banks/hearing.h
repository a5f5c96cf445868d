#pragma once

#include "banks/factory_player.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <span>
#include <utility>
#include <vector>

namespace velmora::test {

inline double levelOf(std::span<const float> samples) {
    double energy = 0;
    for (const float sample : samples)
        energy += sample * sample;
    return decibels(std::sqrt(energy / static_cast<double>(samples.size())));
}

/// The level of each twentieth of a second.
inline std::vector<double> contourOf(std::span<const float> samples) {
    constexpr std::size_t kMoment = kRate / 20;
    std::vector<double> levels;
    for (std::size_t start = 0; start + kMoment <= samples.size(); start += kMoment)
        levels.push_back(levelOf(samples.subspan(start, kMoment)));
    return levels;
}

/// What lies within about a third of an octave around `hertz`, at its own level.
inline std::vector<float> bandOf(std::vector<float> samples, double hertz) {
    constexpr double kQuality = 3;
    const double angle = 2 * std::numbers::pi * hertz / kRate;
    const double width = std::sin(angle) / (2 * kQuality);
    const double gain = width / (1 + width);
    const double feedback1 = 2 * std::cos(angle) / (1 + width);
    const double feedback2 = (width - 1) / (1 + width);

    std::array<std::array<double, 2>, 2> stages{};
    for (float& sample : samples) {
        for (auto& [last, beforeLast] : stages) {
            const double next = sample + 1e-20 + feedback1 * last + feedback2 * beforeLast;
            sample = static_cast<float>(gain * (next - beforeLast));
            beforeLast = std::exchange(last, next);
        }
    }
    return samples;
}

/// A sound as the ear takes it: levels by side, band and moment. Phase does not count.
class Impression {
public:
    Impression() = default;
    explicit Impression(const host::StereoAudio& audio) { add(audio); }

    void add(const host::StereoAudio& audio) {
        for (const auto* channel : {&audio.left, &audio.right})
            for (double hertz = 50; hertz < 14000; hertz *= std::cbrt(2.0))
                std::ranges::copy(contourOf(bandOf(*channel, hertz)), std::back_inserter(levels));
    }

    /// The RMS difference in decibels, wherever either is loud enough to be heard beside the rest.
    double distanceTo(const Impression& other) const {
        constexpr double kHeardRange = 45;
        const double floor = std::max(std::ranges::max(levels), std::ranges::max(other.levels)) - kHeardRange;
        double sum = 0;
        int heard = 0;
        for (std::size_t i = 0; i < levels.size(); ++i) {
            sum += std::pow(std::max(levels[i], floor) - std::max(other.levels[i], floor), 2);
            heard += std::max(levels[i], other.levels[i]) > floor;
        }
        return std::sqrt(sum / heard);
    }

private:
    std::vector<double> levels;
};

} // namespace velmora::test
