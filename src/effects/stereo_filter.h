#pragma once

#include "dsp/filter_slot.h"
#include "effects/fx_context.h"
#include "effects/stereo.h"

namespace velmora {

/// Two of the synthesizer's filters with the same settings, one for each channel.
class StereoFilter {
public:
    void tune(FilterType newType, float cutoff, float resonance, const FxContext& context) {
        fxFilterType = newType;
        for (FilterSlot* slot : {&left, &right})
            slot->updateFilterCoefficients({fxFilterType, cutoff, resonance}, {context.currentSampleRate});
    }

    void setDrive(bool on, float drive) {
        left.filterDriveOn = right.filterDriveOn = on;
        left.filterDrive = right.filterDrive = drive;
    }

    /// The whole filter, with its drive and its final clip.
    Stereo filterTick(Stereo in, const FxContext& context) {
        const FilterContext now{context.currentSampleRate, context.oscillatorsOff};
        return {left.filterTick(fxFilterType, in.left, now), right.filterTick(fxFilterType, in.right, now)};
    }

    // One step of the bare state-variable section, which the types of 12 dB tune.
    Stereo lowPass(Stereo in) { return step(in, &StateVariable::Outputs::low) * 1.41f; }
    Stereo highPass(Stereo in) { return step(in, &StateVariable::Outputs::high) * 1.41f; }
    Stereo bandPass(Stereo in) { return step(in, &StateVariable::Outputs::band) * 2.0f; }

private:
    Stereo step(Stereo in, float StateVariable::Outputs::*output) {
        return {left.stepStateVariable(in.left).*output, right.stepStateVariable(in.right).*output};
    }

    FilterType fxFilterType = FilterType::Bypass;
    FilterSlot left;
    FilterSlot right;
};

} // namespace velmora
