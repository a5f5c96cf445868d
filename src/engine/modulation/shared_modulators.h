#pragma once

#include "engine/control/switch_settings.h"
#include "engine/modulation/mod_matrix.h"

namespace velmora {

/// How key and velocity scale the speeds of free envelopes 1 and 2.
using FreeEnvelopeSpeeds = std::array<float, 2>;

using AllEnvelopeSettings = std::array<EnvelopeSettings, kEnvelopeCount>;

/// The LFOs and envelopes that exist once for the whole instrument. They write their own global sources.
class SharedModulators {
public:
    SharedModulators(ModSources& sources, Random& random) : sources(sources), random(random) {}

    void decodeLfos(const ParamValues& params, const SwitchSettings& switches, const TempoClock& clock,
                    const ModBlock& mod);

    /// Every 16 frames.
    void stepFilterLfo();
    void stepEnvelopes(const AllEnvelopeSettings& settings, const EnvelopeShapes& shapes, bool keepGate);

    /// Every 128 frames.
    void globalLfoTick() { step(kPitchLfo); }
    void stepFreeLfos();
    void scaleEnvelopeSpeeds(const ModBlock& mod);

    void restartMonoLfos(const SwitchSettings& switches);
    void openGate(const FreeEnvelopeSpeeds& speeds);
    void silenceEnvelopes();

    bool globalEnvGate() const { return gate == Gate::On; }
    const Lfo& lfo(int index) const { return lfos[index].state; }
    FreeModulators freeModulators() const;

    /// The pitch LFO at full depth, in semitones. Saws and squares only raise the pitch.
    float vibrato() const;

private:
    struct SharedLfo {
        LfoSettings settings;
        Lfo state;
    };

    void step(int index) { lfos[index].state.step(lfos[index].settings, random); }
    void publish(int lfoIndex, ModSource source);

    ModSources& sources;
    Random& random;
    std::array<SharedLfo, kLfoCount> lfos;
    std::array<Envelope, kEnvelopeCount> envelopes; // the place of the amplitude envelope is not used
    FreeEnvelopeSpeeds globalEnvRateScaleBase{1, 1};
    Gate gate = Gate::Off;
};

} // namespace velmora
