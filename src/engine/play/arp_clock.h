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
        stepPhase += increment * settings.swingFactor[swingIndex];
        const Tick tick{stepPhase > settings.noteLength, stepPhase >= 1 || !hasStarted(), !hasStarted()};
        if (!tick.stepStarted)
            return tick;

        stepPhase = tick.isFirstStep ? 0 : stepPhase - std::trunc(stepPhase);
        swingIndex = 1 - swingIndex;
        stepIndex = (stepIndex + 1) % settings.stepCount;
        if (stepIndex == 0)
            ++barCounter;
        return tick;
    }

    bool hasStarted() const { return stepIndex >= 0; }

    /// Valid once the clock has started.
    int step() const { return stepIndex; }
    int bar() const { return barCounter; }

private:
    float stepPhase = 0;
    int swingIndex = 0;
    int stepIndex = -1;
    int barCounter = 0;
};

} // namespace velmora
