#pragma once

#include "engine/control/arp_settings.h"

#include <cmath>

namespace velmora {

/// The arpeggiator's place in its pattern. The first tick starts step 0 at once.
class ArpClock {
public:
    struct Tick {
        bool noteEnded = false;
        bool stepStarted = false;
        bool isFirstStep = false;
    };

    /// `increment` is the steps that one tick covers without swing.
    Tick advance(const ArpSettings& settings, float increment) {
        arpStepPhase += increment * settings.arpSwingFactor[arpSwingIndex];
        const Tick tick{arpStepPhase > settings.arpNoteLength, arpStepPhase >= 1 || !hasStarted(), !hasStarted()};
        if (!tick.stepStarted)
            return tick;

        arpStepPhase = tick.isFirstStep ? 0 : arpStepPhase - std::trunc(arpStepPhase);
        arpSwingIndex = 1 - arpSwingIndex;
        arpStepIndex = (arpStepIndex + 1) % settings.arpStepCount;
        if (arpStepIndex == 0)
            ++arpBarCounter;
        return tick;
    }

    bool hasStarted() const { return arpStepIndex >= 0; }

    /// Valid once the clock has started.
    int step() const { return arpStepIndex; }
    int bar() const { return arpBarCounter; }

private:
    float arpStepPhase = 0;
    int arpSwingIndex = 0;
    int arpStepIndex = -1;
    int arpBarCounter = 0;
};

} // namespace velmora
