/*
 * Turns a shape and two amounts into a curve that maps each sample by itself, without memory. The
 * constructor works out the costly exponentials once and keeps them as `k` and `scale`, so the
 * call operator only has to evaluate a formula. `k` means something different for each shape, so
 * the switch in `strength` and the one in the operator must change together.
 */
#include "effects/distortion_curve.h"

namespace velmora {
namespace {

using Shape = DistortionCurve::Shape;

// The offsets keep later divisions finite. At amount 0 Atan gets 0.01, so `1 / std::atan(k)`
// exists; at amount 1 Foldover still has a threshold of 0.01, and Power divides by 0.001 rather
// than 0.
float strength(Shape shape, float amount1, float amount2) {
    switch (shape) {
    case Shape::Atan: return std::exp2(5 * amount1) - 0.99f;
    case Shape::Cos: return (std::exp2(5 * amount1) - 1) * kPi;
    case Shape::Cross: return 0.2f * amount1;
    case Shape::Foldover: return 1 - 0.99f * amount1;
    case Shape::Fuzz: return (std::exp2(4 * amount2) - 1) * kPi;
    case Shape::Limiter: return std::exp2(6 * amount1);
    case Shape::Overdrive: return std::exp2(6 * amount1) - 1;
    case Shape::Power: return 2 * (0.999f * amount1) / (1 - 0.999f * amount1);
    case Shape::Rectifier: return 1 - 2 * amount1;
    case Shape::Saturator: return std::exp2(4 * amount1) - 1;
    case Shape::None:
    case Shape::Square: break;
    }
    return 0;
}

/// Takes `threshold` off the signal's size; what lies below it comes out doubled and inverted.
float crossover(float x, float threshold) {
    const float excess = rectified(std::abs(x) - threshold, 2);
    return x < 0 ? -excess : excess;
}

/// A triangle that runs from -1 to 1 while x runs from -threshold to threshold.
float folded(float x, float threshold) {
    const float period = 4 * threshold;
    // The remainder may have either sign, which the inner `abs` below evens out. With threshold
    // 0.5, x = 0.5 has phase 0 and gives 1, while x = 1 has phase 0.5 and is folded back to 0.
    const float phase = (x - threshold) - std::trunc((x - threshold) / period) * period;
    return (std::abs(std::abs(phase) - 2 * threshold) - threshold) / threshold;
}

} // namespace

// `scale` reads the member `k`, so `k` must stay declared before it. For Atan it brings an input
// of 1 to an output of 1; otherwise it is the first amount, which Fuzz uses.
DistortionCurve::DistortionCurve(Shape shape, float amount1, float amount2)
    : shape(shape), k(strength(shape, amount1, amount2)), scale(shape == Shape::Atan ? 1 / std::atan(k) : amount1) {}

float DistortionCurve::operator()(float x) const {
    const float size = std::abs(x);
    switch (shape) {
    case Shape::None: break;
    case Shape::Atan: return size < 0.001f ? 0 : std::atan(k * x) * scale;
    case Shape::Cos: return x * std::cos(k * x);
    case Shape::Cross: return crossover(x, k);
    case Shape::Foldover: return folded(x, k);
    // The factor 1 - x * x fades the sine out towards full scale, so inputs of -1 and 1 come out
    // unchanged.
    case Shape::Fuzz: return x + scale * (1 - x * x) * std::sin(k * x);
    case Shape::Limiter: return clip(k * x, -1, 1);
    // An input of 1 gives (1 + k) / (1 + k) = 1, so more drive lifts the quiet parts and leaves
    // the peak where it is.
    case Shape::Overdrive: return (size + k) * x / (x * x + 1 + size * (k - 1));
    case Shape::Power:
    case Shape::Saturator: return saturated(x, k);
    case Shape::Rectifier: return rectified(x, k);
    case Shape::Square: return x < 0 ? -1 : 1;
    }
    return x;
}

} // namespace velmora
