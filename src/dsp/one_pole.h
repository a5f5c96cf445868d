#pragma once

#include "dsp/math.h"

namespace velmora {

/// A filter of 6 dB per octave.
class OnePole {
public:
    /// `newGain` is the share of the input in each output, 0..1.
    void setGain(float newGain) { gain = newGain; }
    void clear() { state = 0; }

    float lowPass(float input) { return state = (1 - gain) * state + (gain * input + kDenormalOffset); }
    float highPass(float input) { return input - lowPass(input); }

private:
    float gain = 0;
    float state = 0;
};

} // namespace velmora
