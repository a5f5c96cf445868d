#pragma once

#include "effects/fx_context.h"
#include "effects/stereo.h"

namespace velmora {

/// The eight knobs of a slot, each in 0..1 with its modulation added. What they mean is up to the type.
struct FxKnobs {
    float a, b, c, d, e, f, g, h;

    bool operator==(const FxKnobs&) const = default;
};

struct FxControls {
    FxKnobs raw;
    FxKnobs smoothed; // rise from 0 after a reset
    float fxDelaySync;

    /// Whether delay times are in milliseconds instead of note values.
    bool freeTime() const { return fxDelaySync >= 0.5f; }

    bool operator==(const FxControls&) const = default;
};

/// One effect type. A slot resets it by constructing it anew, so its member initialisers are its start state.
class Effect {
public:
    /// Called before the first update, and whenever the rate changes.
    virtual void setSampleRate(float /*rate*/) {}

    /// Turns the knobs into coefficients: before the first frame, then at most every 16 frames while something moves.
    virtual void update(const FxControls& controls, const FxContext& context) = 0;

    /// The wet signal for one frame of input.
    virtual Stereo process(Stereo in, const FxContext& context) = 0;

    /// A stage that follows the slot's mix of dry and wet.
    virtual Stereo afterMix(Stereo mixed, const FxContext&) { return mixed; }

    virtual void restartLfo() {}

    /// Whether the modulation wheel calls for an update as a knob does.
    virtual bool followsModWheel() const { return false; }

protected:
    // An effect owns nothing outside itself, so the next one may simply take its place.
    ~Effect() = default;
};

} // namespace velmora
