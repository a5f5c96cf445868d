#pragma once

#include "dsp/math.h"
#include "effects/stereo.h"

namespace velmora {

/// A gain for each half of a wave. It takes no branch, as the sign of a signal cannot be predicted.
constexpr float scaledHalves(float x, float positiveGain, float negativeGain) {
    const float positive = std::max(x, 0.0f);
    return positive * positiveGain + (x - positive) * negativeGain;
}

/// Scales the negative half of a wave: 1 keeps it, 0 removes it, -1 folds it up.
constexpr float rectified(float x, float negativeGain) {
    return scaledHalves(x, 1, negativeGain);
}

/// The first stage of "Distort" and of the amplifiers.
class InputSaturation {
public:
    void setKnob(float knob) { drive = std::exp2(8 * knob) - 1; }
    Stereo process(Stereo in) const { return clipped({saturated(in.left, drive), saturated(in.right, drive)}, 1); }

private:
    float drive = 0;
};

/// A transfer curve of "MultiDist", for inputs in -1..1.
class DistortionCurve {
public:
    static constexpr int kShapeCount = 12;
    enum class Shape {
        None,
        Atan,
        Cos,
        Cross,
        Foldover,
        Fuzz,
        Limiter,
        Overdrive,
        Power,
        Rectifier,
        Saturator,
        Square
    };

    DistortionCurve() = default;
    DistortionCurve(Shape shape, float amount1, float amount2);

    float operator()(float x) const;

private:
    Shape shape = Shape::None;
    // What the amounts come to for this shape.
    float k = 0;
    float scale = 1;
};

} // namespace velmora
