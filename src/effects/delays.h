#pragma once

#include "effects/chorus.h"
#include "effects/echo.h"

namespace velmora {

/// Two delay lines with a tone filter in their feedback: what "M. Delay" and "S. Delay" share.
class FeedbackDelay : public Effect {
public:
    Stereo process(Stereo in, const FxContext& context) final;
    void restartLfo() final { wobble.restart(); }

protected:
    Stereo lengths{};
    // Both are subtracted from the input, so a knob at 0 repeats in phase and at 1 inverted.
    Stereo feedback{};
    float cross = 0;
    Wobble wobble;
    FxToneFilter tone;

private:
    void glide();

    Stereo glidingLengths{};
    EchoLine<float> fxBufferLeft;
    EchoLine<float> fxBufferRight;
};

class MonoDelay final : public FeedbackDelay {
public:
    void update(const FxControls& controls, const FxContext& context) override;
};

class StereoDelay final : public FeedbackDelay {
public:
    void update(const FxControls& controls, const FxContext& context) override;

private:
    void setEqualFeedback(float gain);
    void setCrossFeedback(float gain, float crossGain);
};

/// "Comb": two combs, each fed by the other's output and by the input of the other side.
class CombPair final : public Effect {
public:
    void update(const FxControls& controls, const FxContext& context) override;
    Stereo process(Stereo in, const FxContext& context) override;
    void restartLfo() override;

private:
    struct Side {
        void set(float frequencyKnob, float feedbackKnob, float depthKnob, float speedKnob, const FxContext& context);
        void modulate();
        float ringWith(const Side& other) const;

        int delay = 1;
        float feedback = 0;
        float depth = 0;
        float modulatedFeedback = 0;
        FxLfo lfo;
        DelayLine<float, 8192> inputs;
        DelayLine<float, 8192> outputs;
    };

    Side left;
    Side right;
};

/// "Ch./Del.": the slot's mix acts on the chorus alone, and the delay repeats the mixed signal.
class ChorusDelay final : public Effect {
public:
    void update(const FxControls& controls, const FxContext& context) override;
    Stereo process(Stereo in, const FxContext&) override { return lines.process(in, sweep.nextDelays()); }
    Stereo afterMix(Stereo mixed, const FxContext& context) override { return echo.process(mixed, context); }

private:
    static constexpr float kJumpRatio = 2;

    ChorusSweep sweep;
    ChorusLines lines;
    EchoStage echo{kJumpRatio};
};

} // namespace velmora
