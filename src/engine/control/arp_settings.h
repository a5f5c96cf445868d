#pragma once

#include "params/param_values.h"

namespace velmora {

struct ArpStep {
    bool newNote = true; // else tied to the step before
    bool active = false; // else a rest
    bool slide = false;
    float velocity = 0;  // 0..127
    float transpose = 0; // in semitones
};

/// The arpeggiator's pattern. It stays frozen while a snapshot is held.
struct ArpSettings {
    static ArpSettings decode(const ParamValues& params);

    /// Whether tied steps take their own pitch, velocity and free value in this pass through the pattern.
    bool tiesAreSpecial(int barCounter) const;

    std::array<ArpStep, kArpStepCount> steps;
    int stepCount = 1;
    int octaveCount = 1;
    TieMode tieMode = TieMode::Normal;
    float noteLength = 0;                   // in steps
    std::array<float, 2> swingFactor{1, 1}; // the speed of the clock on alternate steps
    float velocityMix = 0;                  // from the step's velocity to the key's
    float slide = 0;
};

/// The value of a step's transpose parameter that decodes to `semitones`, as far as its range goes.
float stepTransposeValue(int semitones);

} // namespace velmora
