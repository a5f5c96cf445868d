#pragma once

#include "effects/delay_line.h"
#include "effects/effect.h"
#include "effects/fx_lfo.h"
#include "effects/levels.h"
#include "effects/tone_filter.h"

namespace velmora {

template <typename Sample>
using SweptLine = DelayLine<Sample, 16384>;

/// The delays of a chorus's two voices, each with an LFO of its own.
class ChorusSweep {
public:
    /// Every chorus has "Width", "Speed" and "Spread" on the knobs b, c and d. `rightOffset` is in frames.
    void set(float lengthKnob, const FxKnobs& knobs, float rightOffset, const FxContext& context);

    Stereo nextDelays() {
        leftLfo.advance();
        rightLfo.advance();
        return {leftLfo.dip(depth) * length, rightLfo.dip(depth) * length + offset};
    }

private:
    FxLfo leftLfo;
    FxLfo rightLfo;
    float length = 0;
    float depth = 0;
    float offset = 0;
};

class ChorusLines {
public:
    /// Writing first gives the interpolation its newest neighbour even at a delay of one frame.
    Stereo process(Stereo in, Stereo delays) {
        left.write(in.left);
        right.write(in.right);
        return {left.readCubic(delays.left + 1), right.readCubic(delays.right + 1)};
    }

private:
    SweptLine<float> left;
    SweptLine<float> right;
};

/// The knobs of "Chorus", which its tape version shares.
class ChorusBase : public Effect {
public:
    void update(const FxControls& controls, const FxContext& context) final;

protected:
    ChorusSweep sweep;
    FxToneFilter tone;
};

class Chorus final : public ChorusBase {
public:
    Stereo process(Stereo in, const FxContext& context) override;

private:
    ChorusLines lines;
};

/// The knobs, the sweep and the output stage of "Flanger", which its tape version shares.
class FlangerBase : public Effect {
public:
    void update(const FxControls& controls, const FxContext& context) override;
    void restartLfo() final { lfo.restart(); }

protected:
    float nextDelay() {
        lfo.advance();
        return lfo.dip(depth) * length + 10;
    }
    Stereo currentPan() const { return panGains(lfo.panPosition(panAmount)); }
    Stereo shape(Stereo delayed, const FxContext& context) { return limiter.process(tone.process(delayed), context); }

    float length = 0;
    float feedback = 0;

private:
    FxLfo lfo;
    float depth = 0;
    float panAmount = 0;
    FxToneFilter tone;
    LevelLimiter limiter;
};

/// Its feedback crosses the channels.
class Flanger final : public FlangerBase {
public:
    void update(const FxControls& controls, const FxContext& context) override;
    Stereo process(Stereo in, const FxContext& context) override;

private:
    Stereo pan{};
    SweptLine<Stereo> line;
};

/// Six chorus voices, each with its own feedback.
class Ensemble final : public Effect {
public:
    Ensemble();

    void update(const FxControls& controls, const FxContext& context) override;
    Stereo process(Stereo in, const FxContext& context) override;

private:
    static constexpr int kTapCount = 6;

    struct Tap {
        FxLfo lfo;
        float length = 0;
        float depth = 0;
        Stereo pan{1, 1};
        SweptLine<Stereo> line;
    };

    float feedback = 0;
    FxToneFilter tone;
    std::array<Tap, kTapCount> taps;
};

} // namespace velmora
