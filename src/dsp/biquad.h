#pragma once

#include "dsp/math.h"

namespace velmora {

struct BiquadCoefficients {
    float b0 = 0;
    float b1 = 0;
    float b2 = 0;
    float a1 = 0;
    float a2 = 0;
};

/// A two-pole section in direct form I, which takes a change of coefficients without a jump.
class Biquad {
public:
    void tune(const BiquadCoefficients& coefficients) { c = coefficients; }
    void clear() { in1 = in2 = out1 = out2 = 0; }

    float step(float input) {
        // The newest values come last: all else is summed while they are still being computed.
        const float older = (c.b2 * in2 + kDenormalOffset) + (c.b1 * in1 - c.a2 * out2);
        const float output = (older + c.b0 * input) - c.a1 * out1;
        in2 = in1;
        in1 = input;
        out2 = out1;
        out1 = output;
        return output;
    }

private:
    BiquadCoefficients c;
    float in1 = 0;
    float in2 = 0;
    float out1 = 0;
    float out2 = 0;
};

} // namespace velmora
