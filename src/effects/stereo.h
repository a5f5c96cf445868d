#pragma once

#include "dsp/math.h"

namespace velmora {

/// One frame of a stereo signal, or a gain for each channel.
struct Stereo {
    float left;
    float right;
};

constexpr Stereo operator+(Stereo a, Stereo b) {
    return {a.left + b.left, a.right + b.right};
}
constexpr Stereo operator+(Stereo a, float offset) {
    return {a.left + offset, a.right + offset};
}
constexpr Stereo operator-(Stereo a, Stereo b) {
    return {a.left - b.left, a.right - b.right};
}
constexpr Stereo operator*(Stereo a, Stereo b) {
    return {a.left * b.left, a.right * b.right};
}
constexpr Stereo operator*(Stereo a, float gain) {
    return {a.left * gain, a.right * gain};
}

constexpr Stereo swapped(Stereo frame) {
    return {frame.right, frame.left};
}

/// Both channels limited to -limit..limit.
constexpr Stereo clipped(Stereo frame, float limit) {
    return {clip(frame.left, -limit, limit), clip(frame.right, -limit, limit)};
}

inline float summedLevel(Stereo frame) {
    return std::abs(frame.left) + std::abs(frame.right);
}

/// The gains for a position from 0 (left) to 1 (right). In the centre both channels are at full level.
constexpr Stereo panGains(float position) {
    return {clampUnit(2 - 2 * position), clampUnit(2 * position)};
}

} // namespace velmora
