#pragma once

#include "engine/voice/voice_oscillator.h"

namespace velmora {

/// Where the oscillators that run free are when a note starts.
struct FreeRunPhases {
    std::array<StartPhases, kOscillatorCount> oscillators;
    std::uint32_t sync = 0;
};

/// A signal on its way into a filter, and the sum of the oscillator levels that it is made of.
struct LevelledSignal {
    float value = 0;
    float level = 0;

    LevelledSignal operator+(const LevelledSignal& other) const { return {value + other.value, level + other.level}; }
};

/// What each of the three oscillators adds to one frame.
using OscillatorMix = std::array<LevelledSignal, kOscillatorCount>;

/// The three oscillators of a voice, and the sync master that follows the pitch of the first.
class OscillatorBank {
public:
    void restart(const Controls& controls, const FreeRunPhases& freeRun) {
        for (int index = 0; index < kOscillatorCount; ++index)
            oscillators[index].restart(controls, freeRun.oscillators[index]);
        syncPhase = controls.switches().oscillators[0].freeRunOn ? freeRun.sync : 0;
    }

    /// One frame. If `sources` is given, the outputs are written to it as well.
    OscillatorMix tick(NoiseGenerator& noise, SourceRecord* sources) {
        auto& [osc1, osc2, osc3] = oscillators;
        advanceSyncMaster();
        const float out1 = osc1.tick(noise);
        const float out2 = osc2.tick(noise, osc1.oscOutMod());
        const float out3 = osc3.tick(noise, osc1.oscOutMod(), osc2.oscOutMod());
        if (sources) {
            (*sources)[ModSource::Osc1] = toUnipolar(out1);
            (*sources)[ModSource::Osc2] = toUnipolar(out2);
            (*sources)[ModSource::Osc3] = toUnipolar(out3);
            (*sources)[ModSource::OscMix] = toUnipolar(osc1.heard(out1) + osc2.heard(out2) + out3);
        }
        return {
            {{osc1.heard(out1), osc1.heardLevel()}, {osc2.heard(out2), osc2.heardLevel()}, {out3, osc3.heardLevel()}}};
    }

    std::uint32_t syncMasterPhase() const { return syncPhase; }

    auto begin() { return oscillators.begin(); }
    auto end() { return oscillators.end(); }

private:
    void advanceSyncMaster() {
        syncPhase += oscillators[0].frameIncrement();
        if (syncPhase < kPhaseMask)
            return;
        syncPhase &= kPhaseMask;
        oscillators[1].syncMasterWrapped();
        oscillators[2].syncMasterWrapped();
    }

    std::array<VoiceOscillator, kOscillatorCount> oscillators{VoiceOscillator(0), VoiceOscillator(1),
                                                              VoiceOscillator(2)};
    std::uint32_t syncPhase = 0;
};

} // namespace velmora
