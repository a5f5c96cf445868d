#pragma once

#include "dsp/math.h"
#include "params/choices.h"

namespace velmora {

/// The pitch of a voice, in octaves, on its way from the previous note to its own.
class Glide {
public:
    /// The glide takes `ticks` for each octave at a constant rate, and for the whole way at a constant time.
    void start(float from, float to, PortMode portMode, float ticks) {
        const bool constantRate = portMode == PortMode::ConstRate || portMode == PortMode::HeldRate;
        mode = portMode;
        glidePitch = from;
        notePitch = to;
        glideStep = (constantRate ? sign(to - from) : to - from) / ticks;
    }

    /// The "Held" modes glide only if another key was down when the latest one was pressed.
    void tick(bool anotherKeyWasDown) {
        const bool heldOnly = mode == PortMode::HeldRate || mode == PortMode::HeldTime;
        if (mode == PortMode::Off || (heldOnly && !anotherKeyWasDown))
            glidePitch = notePitch;
        else
            glidePitch = glideStep < 0 ? std::max(glidePitch + glideStep, notePitch)
                                       : std::min(glidePitch + glideStep, notePitch);
    }

    float pitch() const { return glidePitch; }
    float destination() const { return notePitch; }

private:
    PortMode mode = PortMode::Off;
    float glidePitch = 0;
    float notePitch = 0;
    float glideStep = 0;
};

} // namespace velmora
