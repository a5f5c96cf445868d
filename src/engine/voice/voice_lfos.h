#pragma once

#include "engine/control/controls.h"

namespace velmora {

/// A voice's filter LFO and its two free LFOs. In any mode but "Poly" the shared LFO stands in for the voice's own.
class VoiceLfos {
public:
    void restart();

    /// Every 128 frames: rates, delays and the filter LFO's depth. It also writes the LFOs to `sources`.
    void updateRates(const Controls& controls, const ModBlock& mod, SourceRecord& sources);

    /// Every 16 frames.
    void step(const Controls& controls, Random& random);

    /// 0..1.
    float unipolar(const Controls& controls, int index) const {
        return (isOwn(controls, index) ? lfos[index].state : controls.shared.lfo(index)).unipolar();
    }

    /// The filter LFO at its depth, -1..1.
    float filterLfoValue(const Controls& controls) const {
        return isOwn(controls, kFilterLfo) ? filterDepth * lfos[kFilterLfo].state.swing()
                                           : controls.globalFilterLfoOut();
    }

private:
    struct DelayedLfo {
        Lfo state;
        LfoSettings settings;
        int lfoDelay = 0; // in frames
        Cached<settingToMilliseconds> delayCurve;
    };

    static bool isOwn(const Controls& controls, int index) {
        return controls.switches().lfos[index].lfoMode == LfoMode::Poly;
    }

    std::array<DelayedLfo, kLfoCount> lfos; // the place of the pitch LFO is not used
    std::int64_t lfoCounter = 0;            // frames since the note began
    float filterDepth = 0;
};

} // namespace velmora
