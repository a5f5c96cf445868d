#pragma once

#include "dsp/ramp.h"
#include "effects/stereo.h"
#include "engine/voice/cutoff_sine.h"
#include "engine/voice/oscillator_bank.h"

namespace velmora {

/// The two filters of a voice, in series or side by side, and the controls of their cutoffs.
class VoiceFilters {
public:
    /// For a new note at `notePitch`: empties the filters, and puts the smoothed controls at their bare settings.
    void restart(const Controls& controls, const ModBlock& mod, float notePitch, Random& random);

    /// Clears even what `restart` leaves ringing, at the next tuning.
    void forgetTypes();

    /// Every 128 frames: the drive, or the vowel of the formant types.
    void updateDrive(const Controls& controls, const ModBlock& mod);

    /// Every 16 frames. `velocity` is curved and in 0..1; `lfo` is at its depth.
    void controlTick(const Controls& controls, const ModBlock& mod, float notePitch, float velocity, float lfo);

    /// Every 4 frames: moves the cutoffs on and tunes the filters.
    void tune(const FilterSwitches& switches, float envelope);

    /// Whether the envelope has opened filter 1 as far as it goes, so that more attack would only be a wait.
    bool isFullyOpen(const FilterSwitches& switches, float envelope) const;

    /// One frame of what the oscillators have just put out.
    Stereo tick(const Controls& controls, const ModBlock& mod, const OscillatorBank& oscillators) {
        const FilterSwitches& switches = controls.switches().filters;
        if (switches.filterRouting != FilterRouting::Serial || switches.context.oscillatorsOff)
            return tickSpecial(controls, mod, oscillators);
        return finishSerial(switches, run(filter1, switches, oscillators.mix()));
    }

    /// The latest frame: at the end of the series, or of filter 1 in the split routings.
    float filterOut() const { return latestOutput; }

private:
    /// A cutoff knob with its modulation and the LFO, on a scale of 0..1.
    struct Cutoff {
        void restart(float knob);
        void moveTo(float knob, float lfo);

        float smoothedKnob = 0;
        Ramp<4> ramp;
    };

    static float run(FilterSlot& filter, const FilterSwitches& switches, LevelledSignal input) {
        return filter.filterTick(switches.filter1Type, input.value, switches.context, input.level,
                                 switches.divideByLevel);
    }

    Stereo finishSerial(const FilterSwitches& switches, float output) {
        if (switches.filter2Type != FilterType::Bypass)
            output = filter2.filterTickPlain(switches.filter2Type, output);
        latestOutput = output;
        return {output, output};
    }

    Stereo tickSpecial(const Controls& controls, const ModBlock& mod, const OscillatorBank& oscillators);
    FilterSettings serialFilter2Settings(FilterType type, float cutoff) const;
    float envelopeShift(float envelope) const { return toBipolar(filterEnvAmountSmoothed) * envelope; }
    float trackedHertz(float position) const { return filterKeySmoothed * tables->cutoffAt(position); }

    static float driveCurve(float amount) { return std::exp2(6 * amount) - 1; }

    const LookupTables* tables = &lookupTables();
    Cutoff cutoff1;
    Cutoff splitCutoff2;
    Ramp<4> filter2ModRamp;
    float filter2FreqSmoothed = 0;
    float filterResonance1 = 0;
    float filterResonance2 = 0;
    float filterVowel = 0;
    float filterDriveTarget = 0;
    float filterKeySmoothed = 1; // the factor of key tracking
    float filterEnvAmount = 0;
    float filterEnvAmountSmoothed = 0;
    float filterModWheel = 0;
    float filterVelocity = 0;
    Cached<octavesToRatio> filterKeyFactor;
    Cached<driveCurve> drive;
    CutoffSine cutoffSine;
    float latestOutput = 0;
    FilterSlot filter1{FilterSlot::Use::Voice};
    FilterSlot filter2{FilterSlot::Use::Voice};
};

} // namespace velmora
