#pragma once

#include "effects/distortion_curve.h"
#include "effects/effect.h"
#include "effects/fx_lfo.h"
#include "effects/stereo_filter.h"
#include "effects/tone_filter.h"

namespace velmora {

/// Saturation, a band-pass, a rectifier, a clipper and a soft output curve.
class Distort final : public Effect {
public:
    void update(const FxControls& controls, const FxContext& context) override;
    Stereo process(Stereo in, const FxContext& context) override;
    bool followsModWheel() const override { return true; }

private:
    float shape(float filtered) const;

    InputSaturation saturation;
    float rectification = 1;
    float limit = 1;
    float boost = 1;
    StereoFilter filter;
};

/// Fewer bits and a lower sample rate, then a low-pass.
class LowFi final : public Effect {
public:
    void update(const FxControls& controls, const FxContext& context) override;
    Stereo process(Stereo in, const FxContext& context) override;
    bool followsModWheel() const override { return true; }

private:
    float stepsPerUnit = 1;
    int holdFrames = 1;
    float filterPosition = 0;
    Stereo held{};
    StereoFilter filter;
};

/// Folds each half of the wave with a cosine of its own, then a low-pass with an LFO.
class Waveshaper final : public Effect {
public:
    void update(const FxControls& controls, const FxContext& context) override;
    Stereo process(Stereo in, const FxContext& context) override;
    void restartLfo() override { lfo.restart(); }

private:
    float shape(float x) const;

    float top = 0;
    float bottom = 0;
    float rectification = 1;
    float filterPosition = 0;
    float lfoDepth = 0;
    FxLfo lfo;
    StereoFilter filter;
};

/// "Clip Dist": a high-pass, a hard clipper with a limit for each half of the wave, and the tone filter.
class ClipperDistortion final : public Effect {
public:
    void update(const FxControls& controls, const FxContext& context) override;
    Stereo process(Stereo in, const FxContext& context) override;

private:
    float drive = 1;
    float lowerLimit = -1;
    float upperLimit = 1;
    float boost = 1;
    FxToneFilter tone;
    StereoFilter filter;
};

/// One of twelve curves, whose change of level can be undone, then a low-pass and a high-pass.
class MultiDistort final : public Effect {
public:
    void update(const FxControls& controls, const FxContext& context) override;
    Stereo process(Stereo in, const FxContext& context) override;

private:
    struct Levels {
        float input = 0;
        float output = 0;
    };

    float shape(float in, Levels& levels) const;

    float preGain = 0;
    DistortionCurve curve;
    float normalisation = 0;
    float postGain = 0;
    Levels leftLevels;
    Levels rightLevels;
    StereoFilter lowFilter;
    StereoFilter highFilter;
};

} // namespace velmora
