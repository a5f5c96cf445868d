#pragma once

#include "effects/delay_line.h"
#include "effects/effect.h"
#include "effects/fx_lfo.h"
#include "effects/tone_filter.h"

#include <bitset>

namespace velmora {

/// Delays the right channel against the left by a wandering amount.
class Widener final : public Effect {
public:
    void update(const FxControls& controls, const FxContext& context) override;
    Stereo process(Stereo in, const FxContext& context) override;
    void restartLfo() override { lfo.restart(); }

private:
    float length = 0;
    float depth = 0;
    float cyclesPerTick = 0;
    float lengthShare = 0;
    TriangleLfo lfo;
    FxToneFilter tone;
    DelayLine<float, 2048> line;
};

class AutoPan final : public Effect {
public:
    void update(const FxControls& controls, const FxContext& context) override;
    Stereo process(Stereo in, const FxContext& context) override;
    void restartLfo() override { lfo.restart(); }

private:
    float amount = 0;
    Stereo pan{1, 1};
    FxLfo lfo;
};

/// A gate that steps through a pattern of 16 steps for each channel, in time with the tempo.
class Trelk final : public Effect {
public:
    void update(const FxControls& controls, const FxContext& context) override;
    Stereo process(Stereo in, const FxContext& context) override;
    void restartLfo() override;

private:
    static constexpr int kStepCount = 16;

    enum class Channels { Both, LeftOnly, RightOnly };

    /// `On` follows the host's position; `Auto` takes it when the transport starts or jumps, and runs on from there.
    enum class Sync { Off, On, Auto };

    void advance(const FxContext& context);
    int currentStep() const;

    double stepsPerQuarter = 0;
    double stepsPerFrame = 0;
    double position = 0; // in steps
    double swing = 0.5;  // the share of a pair of steps that the first one takes
    float inertia = 0;
    Channels channels = Channels::Both;
    Sync sync = Sync::Off;
    bool followsSong = false; // the position came from the host, which has played ever since
    std::bitset<kStepCount> leftPattern;
    std::bitset<kStepCount> rightPattern;
    Stereo gains{};
};

} // namespace velmora
