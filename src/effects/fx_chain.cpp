/*
 * Hands each call on to the three slots, and adds only the pitch that a vocoder asks of the sample
 * player.
 */
#include "effects/fx_chain.h"

#include "effects/vocoder.h"

namespace velmora {

void FxChain::setSampleRate(const FxContext& context) {
    for (FxSlot& slot : slots)
        slot.setSampleRate(context);
}

void FxChain::updateFxSlot(int slot, const ParamValues& params, ModOffsets offsets, const FxContext& context,
                           bool forced) {
    // Each slot sees just its own stretch of the offsets: slot 1 starts at `kFxModOffsetCount`.
    slots[slot].update(params, offsets.subspan(slot * kFxModOffsetCount).first<kFxModOffsetCount>(), context, forced);
    // Read after the update, so that the knobs are current. With several vocoders, the slot
    // updated last sets the pitch.
    if (slots[slot].type() == FxType::Vocoder)
        vocoderPitch = Vocoder::samplePitch(slots[slot].knobs());
}

void FxChain::updateFxSlots(const ParamValues& params, ModOffsets offsets, const FxContext& context, bool forced) {
    for (int slot = 0; slot < kFxSlotCount; ++slot)
        updateFxSlot(slot, params, offsets, context, forced);
}

void FxChain::readBypassSwitches(const ParamValues& params) {
    for (FxSlot& slot : slots)
        slot.readBypass(params);
}

void FxChain::snapMixRamps() {
    for (FxSlot& slot : slots)
        slot.snapMix();
}

void FxChain::restartLfos() {
    for (FxSlot& slot : slots)
        slot.restartLfo();
}

} // namespace velmora
