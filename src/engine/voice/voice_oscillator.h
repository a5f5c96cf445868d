#pragma once

#include "dsp/lookup_tables.h"
#include "engine/control/controls.h"
#include "engine/voice/drift.h"

namespace velmora {

/// A signal on its way into a filter, and the sum of the oscillator levels that it is made of.
struct LevelledSignal {
    float value = 0;
    float level = 0;

    LevelledSignal operator+(const LevelledSignal& other) const { return {value + other.value, level + other.level}; }
};

/// One oscillator of a voice with all that steers it. `index` tells which of the three it is.
class VoiceOscillator {
public:
    explicit VoiceOscillator(int index) : index(index) {}

    void restart(const Controls& controls, const StartPhases& freeRunPhases);

    /// Lets a new note begin at its modulation amount, without a ramp.
    void primeModulation(const Controls& controls, const ModBlock& mod);

    /// Every 128 frames: the pulse-width LFO's rate and depth, and the drift.
    void updateRates(const Controls& controls, const ModBlock& mod, Random& random);

    /// Every 16 frames: wave, pitch, symmetry and sub-oscillator; then, if they are due, the ramps.
    void controlTick(const Controls& controls, const ModBlock& mod, float glidePitch);
    void moveRamps(const Controls& controls, const ModBlock& mod);

    /// Every 4 frames.
    void stepPulseWidth() {
        if (!oscOn)
            return;
        pwLfoPhase += pwLfoRate;
        if (pwLfoPhase >= LookupTables::kSize)
            pwLfoPhase -= LookupTables::kSize;
        const float swing = pwLfoDepth == 0 ? 0 : tables->sineTable[static_cast<int>(pwLfoPhase)] * pwLfoDepth;
        oscillator.setSymmetry(symmetryBase + swing);
    }

    void syncMasterWrapped() { oscillator.syncMasterWrapped(); }

    /// Adds one frame to `mix`, given the outputs of the oscillators before this one.
    template <typename... Modulators>
    void tick(LevelledSignal& mix, OscillatorNoise& noise, Modulators... modulators) {
        if (!oscOn)
            return;
        output = oscillator.tick(noise, modulators...);
        mix = mix + heard();
    }

    float oscOut() const { return output; }
    float oscOutMod() const { return oscillator.oscOutMod(); }

    /// What this oscillator adds to the mix.
    LevelledSignal heard() const {
        return isHeard ? LevelledSignal{output, oscillator.levelRamp.value} : LevelledSignal{};
    }

    /// The phase that passes in a whole frame. It is kept up while the oscillator is off, as others may sync to it.
    std::uint32_t frameIncrement() const { return incrementPerFrame; }

private:
    /// This oscillator's counterpart of a destination of oscillator 1.
    ModDest own(ModDest first) const;
    const OscillatorParams& ids() const { return kOscillatorParams[index]; }
    float modulationAmount(const Controls& controls, const ModBlock& mod) const;
    void configure(const Controls& controls, const ModBlock& mod);
    void updateIncrement(const Controls& controls, const ModBlock& mod, float keyPitch);
    void updateWave(const Controls& controls, const ModBlock& mod, float keyPitch);

    static float pmFmCurve(float amount) { return std::exp2(2.99f * amount) - 1; }

    Oscillator oscillator;
    float output = 0;
    bool oscOn = false;
    bool isHeard = false;
    std::uint32_t incrementPerFrame = 0;

    float symmetryBase = 0.5f;
    float pwLfoPhase = 0; // an index into the sine table
    float pwLfoRate = 0;
    float pwLfoDepth = 0;
    const LookupTables* tables = &lookupTables();

    int index;
    Drift drift;
    float oscDrift = 0; // in octaves
    Cached<octavesToRatio> pitchRatio;
    Cached<levelCurve<-60, 0>> volumeCurve;
    Cached<levelCurve<-30, 0>> subVolumeCurve;
    Cached<pmFmCurve> pmFmDepth;
};

} // namespace velmora
