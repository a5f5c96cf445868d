#pragma once

#include "effects/distortion_curve.h"
#include "effects/effect.h"
#include "effects/sample_history.h"
#include "effects/speaker_models.h"
#include "effects/stereo_filter.h"

namespace velmora {

/// What follows the speaker in both amplifier types: saturation, a bass and a treble shelf, and the volume.
class ToneStack {
public:
    void update(const FxControls& controls, float speakerLevel, const FxContext& context);
    Stereo process(Stereo in);

private:
    InputSaturation saturation;
    float bassGain = 1;
    float trebleGain = 1;
    float volume = 1;
    StereoFilter bass;
    StereoFilter treble;
};

/// The speaker is an impulse response.
class AmpSim final : public Effect {
public:
    void update(const FxControls& controls, const FxContext& context) override;
    Stereo process(Stereo in, const FxContext& context) override;

private:
    const SpeakerKernel* response = nullptr; // null for "None"
    SampleHistory<kSpeakerKernelSize> left;
    SampleHistory<kSpeakerKernelSize> right;
    ToneStack toneStack;
};

/// The speaker is a recursive filter.
class Cabinet final : public Effect {
public:
    void update(const FxControls& controls, const FxContext& context) override;
    Stereo process(Stereo in, const FxContext& context) override;

private:
    struct Channel {
        float process(float in, const CabinetModel& model);

        SampleHistory<CabinetModel::kSize> inputs;
        SampleHistory<CabinetModel::kSize> outputs;
    };

    const CabinetModel* model = nullptr; // null for "None"
    Channel left;
    Channel right;
    ToneStack toneStack;
};

} // namespace velmora
