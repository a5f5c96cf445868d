#pragma once

#include "dsp/one_pole.h"
#include "effects/fx_context.h"
#include "effects/stereo.h"

namespace velmora {

/// A one-pole low-pass and a one-pole high-pass in series.
class FxToneFilter {
public:
    /// From the knobs "LP Filt" and "HP Filt".
    void setKnobs(float lowPassKnob, float highPassKnob, const FxContext& context) {
        setCoefficients(coefficient(lowPassKnob, context), coefficient(highPassKnob, context));
    }

    void setCoefficients(float lowCoef, float highCoef) {
        for (Channel* channel : {&left, &right}) {
            channel->lp.setGain(lowCoef);
            channel->lp2.setGain(highCoef);
        }
    }

    Stereo process(Stereo in) { return highPass({left.lp.lowPass(in.left), right.lp.lowPass(in.right)}); }

    /// The second stage alone.
    Stereo highPass(Stereo in) { return {left.lp2.highPass(in.left), right.lp2.highPass(in.right)}; }

private:
    struct Channel {
        OnePole lp;
        OnePole lp2;
    };

    /// Above 1, which low rates reach, the filter would amplify the top and make a feedback loop run away.
    static float coefficient(float knob, const FxContext& context) {
        return std::min(20 * std::exp2(11 * knob) * context.invSampleRate, 1.0f);
    }

    Channel left;
    Channel right;
};

} // namespace velmora
