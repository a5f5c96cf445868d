/*
 * Prepares what the effect chain needs and decides when its slots are reset. Each block stores the
 * song position and each control tick refreshes tempo, levels and modulation in the context that
 * the per-frame path reads. A new program resets all slots in `restart` and needs `settle` once
 * the controls are up to date; `followTypes` resets only slots whose type has changed.
 */
#include "engine/effects_stage.h"

#include "engine/voice/voice_pool.h"

namespace velmora {

void EffectsStage::followSampleRate() {
    context.setSampleRate(controls.clock.sampleRate());
    chain.setSampleRate(context);
}

void EffectsStage::setSample(SampleView sample) {
    samplePlayer.setSample(sample);
    context.sampleLoaded = samplePlayer.sampleLoaded();
    // With no sample loaded `process` leaves this alone, so the last value of an old sample would
    // stay in it.
    context.sampleValue = 0;
}

void EffectsStage::restart() {
    const Types types = decodeTypes();
    decodeVocoderSwitches();
    for (int slot = 0; slot < kFxSlotCount; ++slot)
        resetSlot(slot, types[slot]);
    loadVocoderSample(types);
}

void EffectsStage::settle(const VoicePool& voices) {
    update(voices);
    readBypassSwitches();
    // Comes last, so that the ramps jump to the settings just read and not to those of the
    // previous program.
    chain.snapMixRamps();
}

bool EffectsStage::followTypes() {
    const Types types = decodeTypes();
    decodeVocoderSwitches();
    bool changed = false;
    for (int slot = 0; slot < kFxSlotCount; ++slot) {
        if (types[slot] != chain.fxType(slot)) {
            resetSlot(slot, types[slot]);
            changed = true;
        }
    }
    if (changed)
        loadVocoderSample(types);
    return changed;
}

void EffectsStage::beginBlock(std::uint32_t firstFrame) {
    const TempoClock& clock = controls.clock;
    context.song = {clock.ppqPos(), firstFrame, clock.ppqPerFrame(), clock.transportStarted()};
}

void EffectsStage::update(const VoicePool& voices) {
    const TempoClock& clock = controls.clock;
    const bool tempoChanged = clock.tempo() != context.tempo;
    if (tempoChanged)
        context.setTempo(clock.tempo());
    context.modWheelSmoothed = controls.controllers.modWheelSmoothed();
    context.oscillatorsOff = controls.switches().filters.context.oscillatorsOff;
    context.voiceLevelSum = voices.voiceLevelSum();
    // Without an active voice the last sum is held.
    if (voices.anyVoiceActive())
        context.oscLevelSum = oscLevelSum();
    chain.updateFxSlots(controls.params, modOffsets(), context, tempoChanged);
}

void EffectsStage::noteStarted() {
    samplePlayer.play();
    if (controls.params.isOn(Param::SampleReset))
        samplePlayer.rewind();
}

void EffectsStage::rewind() {
    chain.restartLfos();
    samplePlayer.rewind();
}

/// There is one sample player, so only the first vocoder counts.
EffectsStage::Types EffectsStage::decodeTypes() const {
    // Slots start at the zero type, which a second vocoder keeps: vocoders in slots 0 and 1 leave
    // slot 1 at that type.
    Types types{};
    for (int slot = 0; slot < kFxSlotCount; ++slot) {
        const auto type = controls.params.choice<FxType>(Param::FxType + slot);
        if (type != FxType::Vocoder || std::ranges::find(types, type) == types.end())
            types[slot] = type;
    }
    return types;
}

void EffectsStage::decodeVocoderSwitches() {
    context.vocoderFromInput = controls.params[Param::VocoderSource] > 0.5f;
    context.vocoderSwapped = controls.params.isOn(Param::VocoderMode);
    sampleLooping = controls.params.isOn(Param::SampleLooping);
}

void EffectsStage::resetSlot(int slot, FxType type) {
    chain.resetFxSlot(slot, type, context);
    chain.updateFxSlot(slot, controls.params, modOffsets(), context, true);
}

void EffectsStage::loadVocoderSample(const Types& types) {
    const bool hasVocoder = std::ranges::find(types, FxType::Vocoder) != types.end();
    // The host is asked only if a slot needs the sample; otherwise the empty view replaces the old
    // one.
    setSample(hasVocoder ? host.loadVocoderSample() : SampleView{});
}

float EffectsStage::oscLevelSum() {
    float sum = 0;
    // Each oscillator has its own cached curve, since a shared one would compute again whenever
    // the knobs differ. A setting of 0.5 is -30 dB, a gain of about 0.032.
    for (int index = 0; index < kOscillatorCount; ++index)
        if (controls.switches().oscillators[index].oscOn)
            sum += volumeCurves[index](controls.params[kOscillatorParams[index].volume]);
    return sum;
}

FxChain::ModOffsets EffectsStage::modOffsets() const {
    // `ModDest` must list the effect destinations in one run from `Fx1Mix`, in the order the chain
    // reads them.
    return controls.globalMod().run<FxChain::ModOffsets::extent>(ModDest::Fx1Mix);
}

} // namespace velmora
