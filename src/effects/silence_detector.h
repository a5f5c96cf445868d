#pragma once

#include "effects/fx_context.h"
#include "effects/stereo.h"

namespace velmora {

/// Puts a slot to sleep once its input and its output have both been silent for 588,928 frames.
class SilenceDetector {
public:
    bool isAsleep() const { return fxAsleep; }

    /// Both are called on every 16th frame; the output is not watched during sleep.
    void watchInput(Stereo in, const FxContext& context) {
        fxInputPeak.watch(in, context);
        fxAsleep = fxInputPeak.isSilent() && fxOutputPeak.isSilent();
    }
    void watchOutput(Stereo out, const FxContext& context) { fxOutputPeak.watch(out, context); }

private:
    /// Jumps to 1 when the signal passes it, and decays to 0 from there.
    class PeakHold {
    public:
        bool isSilent() const { return peak == 0; }

        void watch(Stereo frame, const FxContext& context) {
            const double level = summedLevel(frame);
            if (level >= kSilence && level > peak)
                peak = 1;
            if (context.tick128())
                peak = peak * kDecay < kSilence ? 0 : peak * kDecay;
        }

    private:
        static constexpr double kSilence = 0.0001f;
        static constexpr double kDecay = 0.998f;

        double peak = 1;
    };

    PeakHold fxInputPeak;
    PeakHold fxOutputPeak;
    bool fxAsleep = false;
};

} // namespace velmora
