#pragma once

#include "dsp/math.h"
#include "dsp/note_lengths.h"

// The scales on which several effect types read a knob of 0..1.

namespace velmora {

/// The longest delay, in frames.
inline constexpr float kMaxDelayFrames = 262143;

/// Below this a gain knob is at its stop, which means silence.
inline constexpr float kMuteBelow = 0.001f;

/// 20 Hz to 20.48 kHz.
inline float knobFrequency(float knob) {
    return 20 * std::exp2(10 * knob);
}

inline float knobGain(float knob, float lowestDecibels, float highestDecibels) {
    return knob < kMuteBelow ? 0 : decibelsToGain(lowestDecibels + (highestDecibels - lowestDecibels) * knob);
}

inline float ampGain(float knob) {
    return knobGain(knob, -20, 20);
}

inline float boostGain(float knob) {
    return knobGain(knob, -30, 30);
}

/// -0.99 to 0.99.
constexpr float bipolarFeedback(float knob) {
    return 1.98f * knob - 0.99f;
}

/// A share of a delay, which stops short of the whole.
constexpr float sweepDepth(float knob) {
    return 0.99f * knob;
}

/// The delay of a chorus or flanger in frames: up to 50 ms.
constexpr float sweepFrames(float knob, float sampleRate) {
    return knob * 0.05f * sampleRate;
}

/// The lag of one channel behind the other: 4 to 1024 frames.
inline float widenFrames(float knob) {
    return 4 * std::exp2(8 * knob);
}

/// The time of an echo in frames: 1 ms to 4096 ms, or a note value.
inline float echoFrames(float knob, bool freeTime, float sampleRate, float samplesPerWholeNote) {
    return (freeTime ? std::exp2(12 * knob) / 1000 * sampleRate : syncedDelayLength(knob) * samplesPerWholeNote) + 1;
}

} // namespace velmora
