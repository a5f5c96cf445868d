/*
 * Wraps one effect in the handling that all types share. `update` turns parameters plus modulation
 * offsets into knobs, pan and a mix target, and hands the knobs on only when something moved or
 * the caller forces it. `fxSlotTick` then carries each frame through the sleep check, the effect
 * and the mix. It uses `effect` unchecked, so call it only while `isRunning` holds.
 */
#include "effects/fx_slot.h"

#include <array>
#include <utility>

namespace velmora {
namespace {

constexpr std::array kKnobs{&FxKnobs::a, &FxKnobs::b, &FxKnobs::c, &FxKnobs::d,
                            &FxKnobs::e, &FxKnobs::f, &FxKnobs::g, &FxKnobs::h};
constexpr int kMixOffset = 0;
constexpr int kPanOffset = 1;
constexpr int kFirstKnobOffset = 2;

} // namespace

void FxSlot::setSampleRate(const FxContext& context) {
    if (!effect)
        return;
    effect->setSampleRate(context.currentSampleRate);
    effect->update(controls, context);
}

// The fresh effect has no knob values yet, so a forced `update` must follow: knobs that are all at
// zero would match the cleared controls and count as unmoved.
void FxSlot::reset(FxType type, const FxContext& context) {
    fxType = type;
    controls = {};
    fxMixRamp = {};
    fxPan = {};
    silence = {};
    startEffect(context);
}

void FxSlot::startEffect(const FxContext& context) {
    effect = storage.create(fxType);
    if (effect)
        effect->setSampleRate(context.currentSampleRate);
}

void FxSlot::update(const ParamValues& params, FxModOffsets fxModOffset, const FxContext& context, bool forced) {
    if (!effect)
        return;
    fxPan = panGains(clampUnit(params[Param::FxPan + index] + fxModOffset[kPanOffset]));
    fxMixRamp.moveTo(clampUnit(params[Param::FxMix + index] + fxModOffset[kMixOffset]));

    // Both run before the test, because a short circuit would skip the smoothing or the storing of
    // the wheel.
    const bool controlsMoved = readControls(params, fxModOffset);
    const bool wheelMoved = readModWheel(context);
    if (forced || controlsMoved || wheelMoved)
        effect->update(controls, context);
}

/// Tells whether anything moved. The smoothing reaches a fixed point, so still knobs soon cost no more updates.
bool FxSlot::readControls(const ParamValues& params, FxModOffsets fxModOffset) {
    const FxControls before = controls;
    for (int k = 0; k < kFxKnobCount; ++k) {
        const auto knob = kKnobs[k];
        // The knob offsets come after mix and pan, so the third knob, k = 2, takes offset 4.
        controls.raw.*knob = clampUnit(params[fxKnob(index, k)] + fxModOffset[kFirstKnobOffset + k]);
        controls.smoothed.*knob = smoothed(before.smoothed.*knob, controls.raw.*knob, 0.99f);
    }
    controls.fxDelaySync = params[Param::FxDelayFree + index];
    return controls != before;
}

bool FxSlot::readModWheel(const FxContext& context) {
    return std::exchange(modWheel, context.modWheelSmoothed) != context.modWheelSmoothed && effect->followsModWheel();
}

void FxSlot::readBypass(const ParamValues& params) {
    fxOn = !params.isOn(Param::FxSlotBypass + index) && !params.isOn(Param::FxBypass);
}

void FxSlot::restartLfo() {
    if (effect)
        effect->restartLfo();
}

Stereo FxSlot::fxSlotTick(Stereo bus, const FxContext& context) {
    const float mixValue = fxMixRamp.advance();
    // The input is watched even during sleep, and ahead of the check, so a sound that wakes the
    // slot is processed from this same frame.
    if (context.tick16())
        silence.watchInput(bus, context);
    if (silence.isAsleep())
        return {};

    const Stereo out = runEffect(bus + kDenormalOffset, mixValue, context);
    if (!std::isfinite(summedLevel(out))) [[unlikely]] {
        // A recursive filter would keep such a value for ever.
        startEffect(context);
        // The slot's own `update` passes over still knobs, so the replacement gets the held ones
        // here.
        effect->update(controls, context);
        return {};
    }
    if (context.tick16())
        silence.watchOutput(out, context);
    return out;
}

/// Up to the middle of the mix the dry signal is at full level, and from there on the wet one.
inline Stereo FxSlot::runEffect(Stereo in, float mixValue, const FxContext& context) {
    const auto [fxDryGain, fxWetGain] = panGains(mixValue);
    // The pan shapes the wet signal alone; the dry one keeps its place.
    const Stereo wet = effect->process(in, context);
    return effect->afterMix(in * fxDryGain + wet * (fxPan * fxWetGain), context);
}

} // namespace velmora
