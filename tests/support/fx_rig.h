#pragma once

#include "effects/fx_chain.h"

#include <vector>

namespace velmora::test {

using StereoSignal = std::vector<Stereo>;

/// Knobs with which every type changes the sound and none is silent.
inline constexpr FxKnobs kLivelyKnobs{0.45f, 0.6f, 0.7f, 0.65f, 0.6f, 0.55f, 0.5f, 0.4f};

/// An effect chain, called at the rates at which the engine calls it.
class FxRig {
public:
    explicit FxRig(float sampleRate = 48000) {
        context.setSampleRate(sampleRate);
        context.vocoderFromInput = true;
        for (int slot = 0; slot < kFxSlotCount; ++slot) {
            params.store(Param::FxPan + slot, 0.5f);
            params.store(Param::FxMix + slot, 1);
            params.store(Param::FxDelayFree + slot, 1);
        }
    }

    /// The first slot, wet only and with free delay times, after its knobs' smoothing has come to rest.
    FxRig(FxType type, const FxKnobs& knobs, float sampleRate = 48000) : FxRig(sampleRate) { load(type, knobs); }

    void load(FxType type, const FxKnobs& knobs, int slot = 0) {
        setKnobs(knobs, slot);
        chain.resetFxSlot(slot, type, context);
        chain.updateFxSlot(slot, params, offsets, context, true);
        for (int i = 0; i < kUpdatesToSettle; ++i)
            chain.updateFxSlot(slot, params, offsets, context, false);
    }

    void setKnobs(const FxKnobs& knobs, int slot = 0) {
        int knob = 0;
        for (const float value : {knobs.a, knobs.b, knobs.c, knobs.d, knobs.e, knobs.f, knobs.g, knobs.h})
            params.store(fxKnob(slot, knob++), value);
    }

    /// The host's audio input carries the right channel.
    Stereo step(Stereo in) {
        context.inputMono = in.right;
        if (context.tick128())
            chain.readBypassSwitches(params);
        if (context.tick16())
            chain.updateFxSlots(params, offsets, context, false);
        const Stereo out = chain.process(in, context);
        ++context.frameCounter;
        return out;
    }

    StereoSignal run(StereoSignal signal) {
        for (Stereo& frame : signal)
            frame = step(frame);
        return signal;
    }

    ParamValues params;
    FxContext context;
    std::array<float, FxChain::ModOffsets::extent> offsets{};
    FxChain chain;

private:
    static constexpr int kUpdatesToSettle = 1500;
};

} // namespace velmora::test
