/*
 * Three effects around a `StereoFilter` that differ in what moves the cutoff: an LFO every 16
 * frames, the knobs, or the level of the input every 4 frames.
 */
#include "effects/filter_effects.h"

#include "params/selector.h"

namespace velmora {

void WahDelay::update(const FxControls& controls, const FxContext& context) {
    const FxKnobs& knobs = controls.raw;
    range = {knobs.a, knobs.b};
    lfo.setSyncedSpeed(knobs.c, context, FxLfo::Step::EveryTick16);
    resonance = knobs.d;
    echo.update(controls, context);
}

Stereo WahDelay::process(Stereo in, const FxContext& context) {
    if (context.tick16()) {
        lfo.advance();
        filter.tune(FilterType::LowPass12, range.cutoffAt(lfo.unipolar()), resonance, context);
    }
    // The echo stores the filtered signal, so each repeat keeps the sweep it was recorded with.
    return echo.process(filter.lowPass(in), context);
}

void FxFilter::update(const FxControls& controls, const FxContext& context) {
    using enum FilterType;
    // The order is that of the selector's positions, so an insertion shifts the types after it.
    static constexpr std::array kTypes{Bypass,     LowPass6,   HighPass6, LowPass12,   HighPass12,
                                       BandPass12, Notch12,    LowPass18, HighPass18,  LowPass24,
                                       HighPass24, BandPass24, Notch24,   CombPositive};
    const FilterType type = kTypes[selectorOf(kTypes.size()).index(controls.raw.a)];
    filter.tune(type, knobFrequency(controls.raw.b), controls.smoothed.c, context);
    filter.setDrive(controls.smoothed.d > 0.001f, std::exp2(6 * controls.smoothed.d));
}

void AutoWah::update(const FxControls& controls, const FxContext&) {
    const FxKnobs& knobs = controls.raw;
    type = knobs.a < 0.5f ? FilterType::LowPass12 : FilterType::BandPass12;
    range = {knobs.b, knobs.c};
    // A knob at 0.2 gives 1 and at 1 gives 25, where an envelope of 0.04 already reaches the end
    // of the sweep.
    amount = 25 * knobs.d * knobs.d;
    resonance = 0.99f * knobs.e;
    // From 1 - 1/256 to 1 - 1/65536; closer to 1 means a slower envelope.
    smoothing = 1 - std::exp2(-8 * controls.smoothed.f - 8);
}

Stereo AutoWah::process(Stereo in, const FxContext& context) {
    if (context.tick4())
        filter.tune(type, range.cutoffAt(clampUnit(envelope * amount)), resonance, context);
    // Follows the tuning, so the cutoff reflects the level up to the frame before.
    envelope = smoothed(envelope, 0.5f * summedLevel(in), smoothing);
    return filter.filterTick(in, context);
}

} // namespace velmora
