#pragma once

#include "engine/control/cached.h"
#include "engine/control/curves.h"
#include "params/param_values.h"

namespace velmora {

inline constexpr int kReferenceNote = 57; // pitches are counted in octaves from here

/// The share of the pitch that all voices have in common: tuning, each oscillator's knobs, pitch bend and vibrato.
class MasterPitch {
public:
    void setA4Reference(float hertz) { a4Reference = hertz; }

    /// `subStepRate` is the sample rate times the oversampling factor; `vibrato` is in semitones.
    void update(const ParamValues& params, float pitchBendOctaves, float vibrato, float subStepRate);

    /// The phase increment of an oscillator at the reference note.
    float oscBaseIncrement(int oscillator) const { return oscillators[oscillator].baseIncrement; }

    /// How far the knobs and the pitch bend move an oscillator.
    float octaves(int oscillator) const { return oscillators[oscillator].octaves; }

private:
    struct Transposition {
        float octaves = 0;
        float baseIncrement = 0;
        Cached<octavesToRatio> ratio;
    };

    std::array<Transposition, kOscillatorCount> oscillators;
    Cached<octavesToRatio> tuningRatio;
    float a4Reference = 440;
    float bendSmoothed = 0;
};

} // namespace velmora
