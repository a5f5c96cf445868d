#pragma once

#include "dsp/math.h"

#include <cmath>

namespace velmora {

inline constexpr float kLowestSetting = 0.001f; // a knob below this is off

inline float octavesToRatio(float octaves) {
    return std::exp2(octaves);
}

/// The gain of a level knob that runs from `Low` to `High` decibels.
template <int Low, int High>
float levelCurve(float setting) {
    return setting < kLowestSetting ? 0 : decibelsToGain(setting * (High - Low) + Low);
}

/// Envelope stages, LFO delays and strums last from 1 ms to 16.4 s.
inline float settingToMilliseconds(float setting) {
    return std::exp2(14 * setting);
}

// One step of the followers that smooth control values.

inline void followSlowly(float& value, float target) {
    value = smoothed(value, target, 0.99f);
}

inline void follow(float& value, float target) {
    value = smoothed(value, target, 0.975f);
}

inline void followHalfway(float& value, float target) {
    value = (value + target) * 0.5f + kDenormalOffset;
}

} // namespace velmora
