#pragma once

#include "engine/play/arp_outputs.h"

namespace velmora {

/// Arp mode "Mod" outside the Arp play mode: the pattern runs as a source of modulation and starts no notes.
class ModSequencer {
public:
    /// `increment` is the steps that one tick covers without swing.
    void tick(const ArpSettings& settings, float increment, ArpOutputs& outputs) {
        const auto leaving = static_cast<int>(position);
        if (static_cast<int>(advanced(settings, increment)) != leaving) {
            swingIndex = 1 - swingIndex;
            outputs.showStep(leaving);
        }

        position = advanced(settings, increment);
        if (const auto length = static_cast<float>(settings.stepCount); position >= length) {
            ++barCounter;
            position = std::fmod(position, length);
        }

        const auto step = static_cast<int>(position);
        if (settings.steps[step].newNote || settings.tiesAreSpecial(barCounter))
            outputs.takeTargets(step);
    }

private:
    float advanced(const ArpSettings& settings, float increment) const {
        return position + increment * settings.swingFactor[swingIndex];
    }

    float position = 0; // in steps
    int swingIndex = 0;
    int barCounter = 0;
};

} // namespace velmora
