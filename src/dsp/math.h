#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace velmora {

// Programs were voiced with these short forms, so they are not the nearest floats.
inline constexpr float kPi = 3.14159f;
inline constexpr float kTwoPi = 6.28318f;

/// Added inside a recurrence, it keeps a decaying state away from the slow denormal numbers.
inline constexpr float kDenormalOffset = 1e-15f;

/// No filter puts out more than this.
inline constexpr float kClipLevel = 10;

/// Limits to `low`..`high`. NaN passes through, so that a filter can notice it and recover.
constexpr float clip(float value, float low, float high) {
    const float raised = low > value ? low : value;
    return high < raised ? high : raised;
}

constexpr float clip10(float value) {
    return clip(value, -kClipLevel, kClipLevel);
}

/// Limits to 0..1, the range of parameters and table positions. NaN gives 0.
constexpr float clampUnit(float value) {
    const float raised = value > 0 ? value : 0;
    return raised < 1 ? raised : 1;
}

/// 0..1 as -1..1.
constexpr float toBipolar(float unipolar) {
    return unipolar * 2 - 1;
}

/// -1..1 as 0..1.
constexpr float toUnipolar(float bipolar) {
    return bipolar * 0.5f + 0.5f;
}

/// -1, 0 or 1.
constexpr float sign(float value) {
    return static_cast<float>((value > 0) - (value < 0));
}

/// A soft curve through (-1, -1) and (1, 1) whose slope at 0 is 1 + drive.
inline float saturated(float value, float drive) {
    const float boost = drive * value;
    return (value + boost) / (1 + std::abs(boost));
}

inline float decibelsToGain(float decibels) {
    constexpr float kDoublingsPerDecibel = 0.16609640f;
    return std::exp2(decibels * kDoublingsPerDecibel);
}

/// Truncates toward zero like a cast, but is defined for every input: it saturates, and NaN gives 0.
template <std::floating_point Real>
std::int32_t truncateToInt(Real value) {
    using Limits = std::numeric_limits<std::int32_t>;
    if (std::abs(value) < Real{0x1p31}) [[likely]]
        return static_cast<std::int32_t>(value);
    return value > 0 ? Limits::max() : value < 0 ? Limits::min() : 0;
}

/// One step of a one-pole smoother that keeps the share `keep` of its state, such as 0.99 or 0.975.
constexpr float smoothed(float state, float target, float keep) {
    return state * keep + kDenormalOffset + target * (1 - keep);
}

struct SineCosine {
    float sine;
    float cosine;
};

/// For up to a right angle, where the series are within a millionth and much cheaper than the library.
constexpr SineCosine smallAngleSineCosine(float angle) {
    const float x2 = angle * angle;
    const float x4 = x2 * x2;
    const float sineTail = (1.0f / 120 - x2 * (1.0f / 5040)) + x4 * (1.0f / 362880 - x2 * (1.0f / 39916800));
    const float cosineTail = (1.0f / 24 - x2 * (1.0f / 720)) + x4 * (1.0f / 40320 - x2 * (1.0f / 3628800));
    return {angle * ((1 - x2 * (1.0f / 6)) + x4 * sineTail), (1 - x2 * 0.5f) + x4 * cosineTail};
}

} // namespace velmora
