#pragma once

#include "dsp/noise.h"
#include "support/fx_rig.h"

#include <gtest/gtest.h>

#include <complex>
#include <numbers>
#include <span>

namespace velmora::test {

using Channel = float Stereo::*;
inline constexpr Channel kLeft = &Stereo::left;
inline constexpr Channel kRight = &Stereo::right;
inline constexpr double kRate = 48000;

inline StereoSignal impulse(int frames, Stereo height = {1, 1}) {
    StereoSignal signal(frames);
    signal[0] = height;
    return signal;
}

inline StereoSignal constant(int frames, float level) {
    return StereoSignal(frames, {level, level});
}

inline StereoSignal sine(int frames, double hertz, float amplitude, double rate = kRate) {
    StereoSignal signal(frames);
    for (int n = 0; n < frames; ++n)
        signal[n].left = signal[n].right = amplitude * std::sin(2 * std::numbers::pi * hertz * n / rate);
    return signal;
}

inline StereoSignal noise(int frames, float amplitude) {
    NoiseGenerator generator;
    StereoSignal signal(frames);
    for (Stereo& frame : signal)
        frame = Stereo{generator.white(), generator.white()} * amplitude;
    return signal;
}

/// Infinite if any sample is not finite.
inline float peak(std::span<const Stereo> signal) {
    float largest = 0;
    for (const Stereo frame : signal)
        largest = std::isfinite(summedLevel(frame)) ? std::max({largest, std::abs(frame.left), std::abs(frame.right)})
                                                    : INFINITY;
    return largest;
}

inline float peakOfLast(int frames, const StereoSignal& signal) {
    return peak(std::span(signal).last(frames));
}

inline float largestDifference(StereoSignal a, const StereoSignal& b) {
    std::ranges::transform(a, b, a.begin(), std::minus{});
    return peak(a);
}

/// The first frame from `start` on that is audible, or -1.
inline int onset(const StereoSignal& signal, Channel channel, int start = 0) {
    for (int n = start; n < std::ssize(signal); ++n)
        if (std::abs(signal[n].*channel) > 1e-3f)
            return n;
    return -1;
}

inline double decibels(double gain) {
    return 20 * std::log10(gain);
}

/// The gain at one frequency of whatever gave this impulse response.
inline double gainAt(std::span<const Stereo> response, double hertz, Channel channel = kLeft, double rate = kRate) {
    const std::complex<double> turn = std::polar(1.0, 2 * std::numbers::pi * hertz / rate);
    std::complex<double> sum;
    for (const Stereo frame : response)
        sum = sum * turn + double{frame.*channel};
    return std::abs(sum);
}

/// The amplitude of one frequency in the second half of a signal.
inline double amplitudeAt(const StereoSignal& signal, double hertz, Channel channel = kLeft, double rate = kRate) {
    const auto settled = std::span(signal).last(signal.size() / 2);
    return 2 * gainAt(settled, hertz, channel, rate) / static_cast<double>(settled.size());
}

/// The response to an impulse too small to be distorted, scaled to one of height 1.
inline StereoSignal smallSignalResponse(FxRig& rig, int frames = 16384) {
    constexpr float kHeight = 0.01f;
    StereoSignal response = rig.run(impulse(frames, {kHeight, kHeight}));
    for (Stereo& frame : response)
        frame = frame * (1 / kHeight);
    return response;
}

/// The position of a frequency knob.
inline float knobForHertz(float hertz) {
    return std::log2(hertz / 20) / 10;
}

/// The position of a delay time knob in free time.
inline float knobForMilliseconds(float milliseconds) {
    return std::log2(milliseconds) / 12;
}

/// The position of an LFO speed knob for one cycle in a quarter note.
inline constexpr float kQuarterNoteSpeed = 20.5f / 30.99f;

} // namespace velmora::test
