#pragma once

#include "effects/delay_line.h"
#include "effects/effect.h"
#include "effects/fx_lfo.h"
#include "effects/levels.h"

namespace velmora {

/// A chain of swept allpass stages with feedback. The two phasers differ in their stages and in how these are swept.
class PhaserBase : public Effect {
public:
    void update(const FxControls& controls, const FxContext& context) override;
    Stereo process(Stereo in, const FxContext& context) final;
    void restartLfo() final { lfo.restart(); }

protected:
    static constexpr int kMaxStages = 8;

    /// Sets the stages for the LFO's position, every 16 frames.
    virtual void sweep(float sampleRate) = 0;
    virtual Stereo runStages(Stereo in) = 0;

    int stageCount = 0;
    float pitch = 0;
    float depth = 0;
    FxLfo lfo;

private:
    float feedback = 0;
    float panAmount = 0;
    int spread = 0;
    Stereo pan{};
    Stereo lastOutput{};
    LevelLimiter limiter;
    DelayLine<float, 2048> spreadLine;
};

/// First-order stages.
class Phaser final : public PhaserBase {
private:
    struct Stage {
        Stereo input{};
        Stereo output{};
    };

    void sweep(float sampleRate) override;
    Stereo runStages(Stereo in) override;

    float coefficient = 0;
    std::array<Stage, kMaxStages> stages;
};

/// Second-order stages with a "Q". They run in double precision, which keeps them stable at 15 Hz at any rate.
class AnaloguePhaser final : public PhaserBase {
public:
    void update(const FxControls& controls, const FxContext& context) override;

private:
    struct History {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    };
    struct Stage {
        History left;
        History right;
    };

    void sweep(float sampleRate) override;
    Stereo runStages(Stereo in) override;
    double step(History& history, double in) const;

    float quality = 1;
    // An allpass's numerator is its denominator backwards.
    double a1 = 0;
    double a2 = 0;
    std::array<Stage, kMaxStages> stages;
};

} // namespace velmora
