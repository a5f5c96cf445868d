#pragma once

#include "dsp/noise.h"
#include "dsp/one_pole.h"
#include "dsp/ramp.h"
#include "dsp/random.h"
#include "engine/wave_reader.h"
#include "params/choices.h"

#include <cstdint>

namespace velmora {

/// The switches of one of the three oscillators, which all voices share.
struct OscillatorSettings {
    int oversamplingN = 1; // 1, 2, 4, 8, 16 or 32
    bool overFilterOn = true;
    bool spreadOn = false;
    bool subOn = false;
    bool oscSyncOn = false;               // oscillators 2 and 3 only
    OscModMode modMode = OscModMode::Off; // likewise
    float dcBlockCoef = 60.0f / 44100;    // 60 / sample rate
};

/// Whether a mode takes its amount from `Oscillator::pmFmRamp`. All others but `Off` use `linearModRamp`.
constexpr bool isPmOrFm(OscModMode mode) {
    using enum OscModMode;
    return mode == Pm1 || mode == Pm2 || mode == Pm12 || mode == Fm1 || mode == Fm2 || mode == Fm12;
}

/// The white noise of one instance, and a stretch of it that hard sync can restart. Instances differ in both.
class OscillatorNoise : public NoiseGenerator {
public:
    explicit OscillatorNoise(std::uint32_t seed);

    /// The entry after `position` of the stretch, 65536 long; moves `position` on to it.
    float repeatable(std::uint32_t& position) const {
        position = (position + 1) % randomTable.size();
        return randomTable[position];
    }

private:
    std::array<float, 65536> randomTable;
};

/// Where an oscillator starts a note: all 0 unless it runs free.
struct StartPhases {
    WaveReader::Phases main{};
    std::uint32_t sub = 0;

    static StartPhases drawn(Random& random);
};

/// One oscillator of one voice, with its Spread phases, its sub-oscillator and its modulation by earlier oscillators.
class Oscillator {
public:
    Oscillator();

    // The voice's control tick moves these; `tick` advances them.
    Ramp<16> levelRamp;
    Ramp<16> pmFmRamp;      // 2^(2.99 x amount) - 1, not in phase units
    Ramp<16> linearModRamp; // 0..1
    float subGain = 0;

    /// Makes the decisions that `tick` would otherwise have to make in every frame.
    void configure(const OscillatorSettings& newSettings) {
        settings = newSettings;
        reader.setMode(settings.oversamplingN, settings.spreadOn, settings.overFilterOn);
        dcBlocker.setGain(settings.dcBlockCoef);
    }

    OscModMode modMode() const { return settings.modMode; }

    /// Selects `wave`, 0..127, band-limited for the pitch of MIDI note `note`, 0..127.
    void setWave(int wave, int note) {
        oscWave = wave;
        reader.wave = tables->tableFor(wave, note);
        subWave = tables->tableFor(kSquareWave, std::max(note - 12, 0));
    }

    /// `increment` is the phase of one sub-step, `kPhaseMask` being a cycle. Any value is safe.
    void setIncrement(std::int32_t increment, float spreadRatioUp, float spreadRatioDown) {
        const auto exact = static_cast<float>(increment);
        increments = {increment, truncateToInt(spreadRatioUp * exact), truncateToInt(spreadRatioDown * exact)};
    }

    /// The share of the cycle that the first half of the wave takes; limited to 0..1.
    void setSymmetry(float symmetry) {
        constexpr float kJustBelowShapeCount = WaveTables::kWarpShapeCount - 0.001f;
        const int warpShape = static_cast<int>(clampUnit(symmetry) * kJustBelowShapeCount);
        reader.warp = &tables->phaseWarpTables[warpShape];
    }

    /// Switches the DC blocker as the wave of `setWave` needs it, and always on for a `lopsided` symmetry setting.
    void updateDcBlocker(bool lopsided) {
        const bool on = lopsided || (oscWave >= kFirstComplexWave && oscWave < kBankAWaveCount);
        if (on != dcBlockOn)
            dcBlocker.clear();
        dcBlockOn = on;
    }

    /// For a new note: sets the phases and clears what the sample-and-hold and mix modes remember.
    void restart(const StartPhases& phases);

    /// For a note that starts from silence: zeroes the three ramps and the DC blocker.
    void clearLevels();

    /// The voice's sync master has wrapped. Call it on oscillators 2 and 3, whether their sync is on or not.
    void syncMasterWrapped() {
        holdTrigger = true;
        if (settings.oscSyncOn)
            setPhases({});
    }

    /// One frame of oscillator 1, which nothing modulates.
    float tick(OscillatorNoise& noise) { return render(noise, increments, 0); }

    /// One frame of oscillator 2, given this frame's `oscOutMod` of oscillator 1.
    float tick(OscillatorNoise& noise, float osc1) { return tickAfter(noise, osc1, 0, false); }

    /// One frame of oscillator 3, given this frame's `oscOutMod` of oscillators 1 and 2.
    float tick(OscillatorNoise& noise, float osc1, float osc2) { return tickAfter(noise, osc1, osc2, true); }

    /// The latest frame before this oscillator's own modulation mode: what later oscillators are modulated by.
    float oscOutMod() const { return unmodulated; }

private:
    float render(OscillatorNoise& noise, const WaveReader::Increments& steps, std::uint32_t phaseOffset) {
        float value = reader.wave ? reader.read(steps, phaseOffset) : nextNoise(noise);
        if (dcBlockOn)
            value = dcBlocker.highPass(value);
        if (settings.subOn)
            value += subGain * reader.readPlain(*subWave, subPhase, increments[0] / 2);
        return unmodulated = levelRamp.advance() * value;
    }

    float tickAfter(OscillatorNoise& noise, float osc1, float osc2, bool isThird) {
        if (settings.modMode != OscModMode::Off)
            return tickModulated(noise, osc1, osc2, isThird);
        modulatorMemory = 0;
        holdIfTriggered(tick(noise));
        return unmodulated;
    }

    void holdIfTriggered(float sample) {
        if (holdTrigger) {
            holdTrigger = false;
            heldSample = sample;
        }
    }

    void setPhases(const StartPhases& phases) {
        reader.phases = phases.main;
        subPhase = phases.sub;
    }

    float tickModulated(OscillatorNoise& noise, float osc1, float osc2, bool isThird);
    float nextNoise(OscillatorNoise& noise);
    std::uint32_t nextPhaseOffset();
    WaveReader::Increments nextModulatedIncrements();
    float nextMixShare(float amount);

    OscillatorSettings settings;
    float unmodulated = 0;
    WaveReader reader;
    WaveReader::Increments increments{};
    bool dcBlockOn = false;
    bool holdTrigger = false;
    OnePole dcBlocker;
    std::uint32_t subPhase = 0;
    const WaveTable* subWave = nullptr;
    const WaveTables* tables = &waveTables();
    int oscWave = 0;

    float modulatorMemory = 0;
    float heldSample = 0;
    float mixCounter = 0;
    float mixAmount = 0; // the amount that `mixPeriod` was computed for
    float mixPeriod = 2;
    PinkNoise pink;
};

} // namespace velmora
