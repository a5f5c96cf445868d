#pragma once

#include <algorithm>
#include <cmath>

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
    return {std::clamp(frame.left, -limit, limit), std::clamp(frame.right, -limit, limit)};
}

inline float summedLevel(Stereo frame) {
    return std::abs(frame.left) + std::abs(frame.right);
}

/// The gains for a position from 0 (left) to 1 (right). In the centre both channels are at full level.
constexpr Stereo panGains(float position) {
    return {std::clamp(2 - 2 * position, 0.0f, 1.0f), std::clamp(2 * position, 0.0f, 1.0f)};
}

} // namespace velmora
