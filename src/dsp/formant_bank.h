#pragma once

#include "dsp/math.h"

#include <array>

namespace velmora {

/// Four band-passes in parallel. Each field holds one value for each band, so the bands run as one vector.
class FormantBank {
public:
    using Bands = std::array<float, 4>;

    /// The vowel position runs from 0 to this: through A, E, I, O and U back to A, or from no spread to the widest.
    static constexpr float kVowelRange = 4.99f;

    // The layouts of the bands, as multiples of the cutoff.
    static Bands vocal(float vowel);
    static Bands twoPairs(float vowel);
    static Bands evenSpread(float vowel);

    /// `frequency` is the cutoff as a share of the sample rate.
    void tune(Bands layout, float frequency, float resonance);

    void clear() {
        in1 = in2 = 0;
        out1 = out2 = {};
    }

    float step(float input) {
        const float difference = input - in2;
        in2 = in1;
        in1 = input;
        Bands out;
        for (std::size_t band = 0; band < out.size(); ++band)
            out[band] = (b0[band] * difference + kDenormalOffset) - (a1[band] * out1[band] + a2[band] * out2[band]);
        out2 = out1;
        out1 = out;
        return clip10((out[0] + out[1]) + (out[2] + out[3]));
    }

private:
    Bands b0{};
    Bands a1{};
    Bands a2{};
    Bands out1{};
    Bands out2{};
    float in1 = 0;
    float in2 = 0;
};

} // namespace velmora
