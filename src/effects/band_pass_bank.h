#pragma once

#include "dsp/math.h"

#include <array>

namespace velmora {

/// Two-pole band-passes that share one input. Each field holds a value for every band, so the bands run as vectors.
template <std::size_t BandCount>
class BandPassBank {
public:
    using Bands = std::array<float, BandCount>;

    /// The band's response is gain x (1 - z^-2) / (1 + first x z^-1 + second x z^-2).
    void setBand(std::size_t band, float gain, float first, float second) {
        // Close to 0 Hz or half the rate, rounding alone can push a pole out of the unit circle.
        const float stableLimit = 1 + second - 0x1p-22f;
        b0[band] = gain;
        a1[band] = clip(first, -stableLimit, stableLimit);
        a2[band] = second;
    }

    /// Returns the bands' outputs, which they also remember: a caller may limit them in place.
    Bands& process(float in) {
        const float difference = in - in2;
        in2 = in1;
        in1 = in;
        for (std::size_t band = 0; band < BandCount; ++band) {
            const float out = b0[band] * difference + kDenormalOffset - a2[band] * out2[band] - a1[band] * out1[band];
            out2[band] = out1[band];
            out1[band] = out;
        }
        return out1;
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
