#include "dsp/biquad.h"

namespace velmora {
namespace {

/// Keeps the tangent and the cotangent finite.
constexpr float kDivisorOffset = 0.0015f;

float dampingOf(float resonance) {
    return 2.8284271f * std::abs(1 - resonance);
}

float cosineOfDoubleAngle(SineCosine angle) {
    // A cosine that rounds to 1 would put a pole on or outside the unit circle.
    constexpr float kJustBelowOne = 1 - 0x1p-23f;
    return std::min(1 - 2 * angle.sine * angle.sine, kJustBelowOne);
}

} // namespace

BiquadCoefficients BiquadCoefficients::lowPass(SineCosine cutoff, float resonance) {
    const float c = cutoff.cosine / (cutoff.sine + kDivisorOffset);
    const float d = dampingOf(resonance);
    const float g = 1 / ((d + c) * c + 1.001f);
    return {g, 2 * g, g, 2 * g * (1 - c * c), g * ((c - d) * c + 1)};
}

BiquadCoefficients BiquadCoefficients::highPass(SineCosine cutoff, float resonance) {
    const float t = cutoff.sine / (cutoff.cosine + kDivisorOffset);
    const float d = dampingOf(resonance);
    const float g = 1 / ((d + t) * t + 1.0001f);
    return {g, -2 * g, g, 2 * g * (t * t - 1), g * ((t - d) * t + 1)};
}

BiquadCoefficients BiquadCoefficients::notch(SineCosine centre, float resonance) {
    // The width has a pole just above resonance 1, and beyond it the section is unstable.
    const float alpha = 2 * centre.sine * centre.cosine / (1.96f * (1 - 0.98f * std::min(resonance, 1.0f)));
    const float g = 1 / (1 + alpha);
    const float middle = -2 * cosineOfDoubleAngle(centre) * g;
    return {g, middle, g, middle, (1 - alpha) * g};
}

BiquadCoefficients BiquadCoefficients::bandPass(SineCosine centre, float sharpness) {
    const float g = 1 / (1 + sharpness);
    const float a2 = (sharpness - 1) * g;
    return {g, 0, -g, -cosineOfDoubleAngle(centre) * (1 + a2), a2};
}

} // namespace velmora
