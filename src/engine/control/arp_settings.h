#pragma once

#include "params/param_values.h"

namespace velmora {

struct ArpStep {
    bool arpStepNewNote = true; // else tied to the step before
    bool arpStepActive = false; // else a rest
    bool arpStepSlide = false;
    float arpStepVelocity = 0;  // 0..127
    float arpStepTranspose = 0; // in semitones
};

/// The arpeggiator's pattern. It stays frozen while a snapshot is held.
struct ArpSettings {
    static ArpSettings decode(const ParamValues& params);

    /// Whether tied steps take their own pitch, velocity and free value in this pass through the pattern.
    bool tiesAreSpecial(int arpBarCounter) const;

    std::array<ArpStep, kArpStepCount> steps;
    int arpStepCount = 1;
    int arpOctaveCount = 1;
    TieMode arpTieMode = TieMode::Normal;
    float arpNoteLength = 0;                   // in steps
    std::array<float, 2> arpSwingFactor{1, 1}; // the speed of the clock on alternate steps
    float arpVelocityMix = 0;                  // from the step's velocity to the key's
    float arpSlide = 0;
};

/// The value of a step's transpose parameter that decodes to `semitones`, as far as its range goes.
float stepTransposeValue(int semitones);

} // namespace velmora
