#pragma once

#include "effects/effect.h"
#include "effects/fx_lfo.h"
#include "effects/reverb.h"

namespace velmora {

/// "Reverb": a pre-delay, the reverberator, and a lag of the right channel.
class ReverbEffect final : public Effect {
public:
    void setSampleRate(float rate) override { reverb.setSampleRate(rate); }
    void update(const FxControls& controls, const FxContext& context) override;
    Stereo process(Stereo in, const FxContext& context) override;

private:
    int preDelay = 1;
    int spread = 1;
    TriangleLfo onsetLfo;
    Reverb reverb;
    DelayLine<Stereo, 65536> preDelayLine;
    DelayLine<float, 16384> spreadLine;
};

} // namespace velmora
