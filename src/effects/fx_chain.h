#pragma once

#include "effects/fx_slot.h"

#include <array>

namespace velmora {

/// The three effect slots in series. They start empty and switched off; only the constructor allocates.
class FxChain {
public:
    /// The modulation offsets of all slots, one slot after the other: the global sums from `ModDest::Fx1Mix` on.
    using ModOffsets = std::span<const float, kFxSlotCount * kFxModOffsetCount>;

    FxType fxType(int slot) const { return slots[slot].type(); }

    /// Takes the context's new rate and recomputes all coefficients.
    void setSampleRate(const FxContext& context);

    /// Gives a slot a type in its silent start state, with the mix at 0. A forced update must follow.
    void resetFxSlot(int slot, FxType type, const FxContext& context) { slots[slot].reset(type, context); }

    /// Reads a slot's mix, pan and knobs. Due every 16 frames, with or without the host's time information, and
    /// `forced` after a reset or a change of tempo.
    void updateFxSlot(int slot, const ParamValues& params, ModOffsets offsets, const FxContext& context, bool forced);
    void updateFxSlots(const ParamValues& params, ModOffsets offsets, const FxContext& context, bool forced);

    /// Switches the slots on or off by their own bypass switches and "FX Bypass". Due every 128 frames.
    void readBypassSwitches(const ParamValues& params);

    /// Ends the mix ramps, so that a program starts at its mix.
    void snapMixRamps();

    /// Part of every reset of the play state. A note-on needs no call: the vocoder's bands are always current.
    void restartLfos();

    /// The speed factor that the vocoder's "In Pitch" asks of the sample player.
    float samplePitch() const { return vocoderPitch; }

    /// False while `process` would only pass its input on, and so needs no current context.
    bool isRunning() const { return slots[0].isRunning() || slots[1].isRunning() || slots[2].isRunning(); }

    /// One frame of the voices' mix through the slots that are on.
    Stereo process(Stereo bus, const FxContext& context) {
        for (FxSlot& slot : slots)
            if (slot.isRunning())
                bus = slot.fxSlotTick(bus, context);
        return bus;
    }

private:
    std::array<FxSlot, kFxSlotCount> slots{FxSlot(0), FxSlot(1), FxSlot(2)};
    float vocoderPitch = 1;
};

} // namespace velmora
