#pragma once

#include "dsp/ramp.h"
#include "effects/effect_storage.h"
#include "effects/silence_detector.h"
#include "params/param_values.h"

#include <span>

namespace velmora {

/// A slot's modulation offsets: mix, pan and the eight knobs.
inline constexpr int kFxModOffsetCount = 2 + kFxKnobCount;
using FxModOffsets = std::span<const float, kFxModOffsetCount>;

/// One effect with what every type shares: the knob smoothing, the dry/wet mix, the pan and the sleep on silence.
class FxSlot {
public:
    /// `index` selects the slot's parameters.
    explicit FxSlot(int index) : index(index) {}

    FxType type() const { return fxType; }
    bool isRunning() const { return fxOn && effect != nullptr; }
    const FxKnobs& knobs() const { return controls.raw; }

    void setSampleRate(const FxContext& context);
    void reset(FxType type, const FxContext& context);
    void update(const ParamValues& params, FxModOffsets fxModOffset, const FxContext& context, bool forced);
    void readBypass(const ParamValues& params);
    void snapMix() { fxMixRamp.jumpTo(fxMixRamp.target); }
    void restartLfo();

    /// One frame through a running slot.
    Stereo fxSlotTick(Stereo bus, const FxContext& context);

private:
    bool readControls(const ParamValues& params, FxModOffsets fxModOffset);
    bool readModWheel(const FxContext& context);
    void startEffect(const FxContext& context);
    Stereo runEffect(Stereo in, float mixValue, const FxContext& context);

    int index;
    FxType fxType = FxType::None;
    bool fxOn = false;
    EffectStorage storage;
    Effect* effect = nullptr; // lives in `storage`
    FxControls controls{};
    float modWheel = 0;
    Ramp<16> fxMixRamp;
    Stereo fxPan{};
    SilenceDetector silence;
};

} // namespace velmora
