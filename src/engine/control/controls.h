#pragma once

#include "engine/control/master_pitch.h"
#include "engine/control/midi_controllers.h"
#include "engine/control/modes.h"
#include "engine/control/tempo_clock.h"
#include "engine/modulation/shared_modulators.h"

namespace velmora {

/// The control values that all voices share, and the three updates that make them from the parameters. An update only
/// decodes and steps: it never ends a note, so a voice start can run all three. Voices see this as a constant.
class Controls {
public:
    Controls(const ParamValues& params, Random& random) : params(params), shared(sources, random) {}

    /// Every 16 frames. `keepGate` tells whether a key or the pedal still holds the shared envelopes.
    void updateGlobalModulation(bool keepGate);

    /// Every 128 frames.
    void controlRateTick();

    /// Every 4096 frames.
    void slowControlTick();

    const SwitchSettings& switches() const { return switchSettings; }
    const AllEnvelopeSettings& envelopes() const { return envelopeSettings; }
    const ModMatrix& matrix() const { return modMatrix; }
    const ModBlock& globalMod() const { return globalModSum; }
    int oversamplingN() const { return oversampling; }
    float masterGain() const { return gain; }

    /// The speed of an LFO before modulation, as `lfoSpeed` gives it.
    float voiceLfoSpeed(int index) const { return lfoSpeeds[index]; }

    /// The shared filter LFO at its depth, -1..1.
    float globalFilterLfoOut() const { return filterLfoOut; }

    const ParamValues& params;
    TempoClock clock;
    Modes modes;
    ModSources sources;
    MidiControllers controllers{sources};
    SharedModulators shared;
    MasterPitch pitch;

private:
    void updateMasterGain();
    EnvelopeSettings decodeEnvelope(int index) const;

    SwitchSettings switchSettings;
    AllEnvelopeSettings envelopeSettings;
    ModMatrix modMatrix;
    ModBlock globalModSum{kGlobalModRules};
    std::array<float, kLfoCount> lfoSpeeds{};
    Cached<levelCurve<-60, 0>> volumeCurve;
    int oversampling = 1;
    float gain = 1;
    float filterLfoAmountControl = 0;
    float filterLfoOut = 0;
};

} // namespace velmora
