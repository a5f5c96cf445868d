#pragma once

#include "dsp/biquad.h"

// Each design takes its frequency as the sine and cosine of pi x frequency / step rate, which sections in series share.
// A sweep runs them every few frames, so they are inline and their fractions are multiplied out to one division.

namespace velmora::biquad_design {

/// Keeps the tangent and the cotangent finite.
inline constexpr float kDivisorOffset = 0.0015f;

inline float dampingOf(float resonance) {
    return 2.8284271f * std::abs(1 - resonance);
}

inline float cosineOfDoubleAngle(SineCosine angle) {
    // A cosine that rounds to 1 would put a pole on or outside the unit circle.
    constexpr float kJustBelowOne = 1 - 0x1p-23f;
    return clip(1 - 2 * angle.sine * angle.sine, -1, kJustBelowOne);
}

/// The low-pass whose bilinear constant is `above / below`. `bias` is a little more than 1.
inline BiquadCoefficients twoPole(float above, float below, float resonance, float bias) {
    const float above2 = above * above;
    const float below2 = below * below;
    const float damped = dampingOf(resonance) * above * below;
    const float scale = 1 / (above2 + bias * below2 + damped);
    const float g = below2 * scale;
    return {g, 2 * g, g, 2 * (below2 - above2) * scale, (above2 + below2 - damped) * scale};
}

inline BiquadCoefficients lowPass(SineCosine cutoff, float resonance) {
    return twoPole(cutoff.cosine, cutoff.sine + kDivisorOffset, resonance, 1.001f);
}

/// A low-pass mirrored about a quarter of the step rate.
inline BiquadCoefficients highPass(SineCosine cutoff, float resonance) {
    const BiquadCoefficients low = twoPole(cutoff.sine, cutoff.cosine + kDivisorOffset, resonance, 1.0001f);
    return {low.b0, -low.b1, low.b2, -low.a1, low.a2};
}

inline BiquadCoefficients notch(SineCosine centre, float resonance) {
    // Just above resonance 1 the sharpness would turn negative, and the section unstable.
    const float sharpness = 1.96f * (1 - 0.98f * std::min(resonance, 1.0f));
    const float g = sharpness / (sharpness + 2 * centre.sine * centre.cosine);
    const float middle = -2 * cosineOfDoubleAngle(centre) * g;
    return {g, middle, g, middle, 2 * g - 1};
}

/// `width` is the bandwidth, in the same form as a frequency.
inline BiquadCoefficients bandPass(SineCosine centre, SineCosine width) {
    const float g = width.sine / (width.sine + width.cosine);
    const float a2 = 1 - 2 * g;
    return {g, 0, -g, -cosineOfDoubleAngle(centre) * (1 + a2), a2};
}

} // namespace velmora::biquad_design
