#pragma once

#include "dsp/ramp.h"
#include "engine/control/controls.h"
#include "engine/voice/tick_guard.h"

namespace velmora {

/// The four envelopes of a voice. Those of the amplitude and the filter are ramped between the control ticks.
class VoiceEnvelopes {
public:
    /// From silence, with the voice's frame counter at 0.
    void restart();

    /// From the current levels.
    void retrigger(std::uint32_t now);

    void gateFell();
    void setFreeEnvelopeSpeeds(const FreeEnvelopeSpeeds& speeds) { envRateScaleBase = speeds; }

    /// Every 128 frames.
    void updateRates(const ModBlock& mod);

    /// Every 16 frames. Returns false if the note has faded out under its key.
    bool step(const Controls& controls, Gate gate, std::uint32_t now);

    float output(int index) const { return envelopes[index].output(); }
    Envelope& filterEnvelope() { return envelopes[kFilterEnvelope]; }

    Ramp<kControlPeriod> ampRamp;
    Ramp<kControlPeriod / kFastPeriod> filterRamp;
    bool voiceQuickRelease = false; // the voice has given way to a new note

private:
    bool stepAmplitude(const Controls& controls, Gate gate);
    void stepPlain(int index, const Controls& controls, Gate gate);

    std::array<Envelope, kEnvelopeCount> envelopes;
    FreeEnvelopeSpeeds envRateScaleBase{1, 1};
    TickGuard ampGuard;
    TickGuard filterGuard;
};

} // namespace velmora
