#pragma once

#include "engine/voice/voice_oscillator.h"

namespace velmora {

/// Where the oscillators that run free are when a note starts.
struct FreeRunPhases {
    std::array<StartPhases, kOscillatorCount> oscillators;
    std::uint32_t sync = 0;
};

/// The three oscillators of a voice, and the sync master that follows the pitch of the first.
class OscillatorBank {
public:
    void restart(const Controls& controls, const FreeRunPhases& freeRun) {
        for (int index = 0; index < kOscillatorCount; ++index)
            oscillators[index].restart(controls, freeRun.oscillators[index]);
        syncPhase = controls.switches().oscillators[0].freeRunOn ? freeRun.sync : 0;
    }

    void tick(OscillatorNoise& noise) {
        auto& [osc1, osc2, osc3] = oscillators;
        advanceSyncMaster();
        LevelledSignal sum;
        osc1.tick(sum, noise);
        osc2.tick(sum, noise, osc1.oscOutMod());
        osc3.tick(sum, noise, osc1.oscOutMod(), osc2.oscOutMod());
        latestMix = sum;
    }

    // The mixes of the latest frame. Oscillator 3 is on both sides.
    LevelledSignal mix() const { return latestMix; }
    LevelledSignal side(int index) const { return oscillators[index].heard() + oscillators[2].heard(); }

    void writeSources(SourceRecord& sources) const {
        for (int index = 0; index < kOscillatorCount; ++index)
            sources[ModSource::Osc1 + index] = toUnipolar(oscillators[index].oscOut());
        sources[ModSource::OscMix] = toUnipolar(mix().value);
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
    LevelledSignal latestMix;
};

} // namespace velmora
