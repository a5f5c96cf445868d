#pragma once

#include "effects/echo.h"
#include "effects/fx_lfo.h"
#include "effects/stereo_filter.h"

namespace velmora {

/// The two ends of a wah's sweep as knob values. `low` may be the higher one.
struct WahRange {
    float cutoffAt(float position) const { return knobFrequency(low + (high - low) * position); }

    float low = 0;
    float high = 0;
};

/// A resonant low-pass swept by an LFO, followed by an echo.
class WahDelay final : public Effect {
public:
    void update(const FxControls& controls, const FxContext& context) override;
    Stereo process(Stereo in, const FxContext& context) override;
    void restartLfo() override { lfo.restart(); }

private:
    static constexpr float kJumpRatio = 10;

    WahRange range;
    float resonance = 0;
    FxLfo lfo;
    StereoFilter filter;
    EchoStage echo{kJumpRatio};
};

/// "FX Filt": a choice of the voices' filters, with drive.
class FxFilter final : public Effect {
public:
    void update(const FxControls& controls, const FxContext& context) override;
    Stereo process(Stereo in, const FxContext& context) override { return filter.filterTick(in, context); }

private:
    StereoFilter filter;
};

/// A low-pass or band-pass that follows the level of its input.
class AutoWah final : public Effect {
public:
    void update(const FxControls& controls, const FxContext& context) override;
    Stereo process(Stereo in, const FxContext& context) override;

private:
    FilterType type = FilterType::LowPass12;
    WahRange range;
    float amount = 0;
    float resonance = 0;
    float smoothing = 0;
    float envelope = 0;
    StereoFilter filter;
};

} // namespace velmora
