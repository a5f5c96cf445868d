#pragma once

#include "engine/play/arp_outputs.h"

namespace velmora {

/// Arp mode "Mod" outside the Arp play mode: the pattern runs as a source of modulation and starts no notes.
class ModSequencer {
public:
    /// `increment` is the steps that one tick covers without swing.
    void tick(const ArpSettings& settings, float increment, ArpOutputs& outputs) {
        const auto leaving = static_cast<int>(arpModPosition);
        if (static_cast<int>(advanced(settings, increment)) != leaving) {
            arpModSwingIndex = 1 - arpModSwingIndex;
            outputs.showStep(leaving);
        }

        arpModPosition = advanced(settings, increment);
        if (const auto length = static_cast<float>(settings.arpStepCount); arpModPosition >= length) {
            ++arpBarCounter;
            arpModPosition = std::fmod(arpModPosition, length);
        }

        const auto step = static_cast<int>(arpModPosition);
        if (settings.steps[step].arpStepNewNote || settings.tiesAreSpecial(arpBarCounter))
            outputs.takeTargets(step);
    }

private:
    float advanced(const ArpSettings& settings, float increment) const {
        return arpModPosition + increment * settings.arpSwingFactor[arpModSwingIndex];
    }

    float arpModPosition = 0; // in steps
    int arpModSwingIndex = 0;
    int arpBarCounter = 0;
};

} // namespace velmora
