#include "engine/control/arp_settings.h"

#include "dsp/math.h"

#include <cmath>

namespace velmora {
namespace {

constexpr float kTransposeScale = 72.99f;
constexpr float kTransposeRange = 36;
constexpr float kLongestNote = 1.05f;

ArpStep decodeStep(const ParamValues& params, int step) {
    const auto row = [&](Param first) { return params.getDisplayParameter(first + step); };
    return {.newNote = row(Param::ArpStepTie) < 0.5f,
            .active = row(Param::ArpStepActive) >= 0.5f,
            .slide = row(Param::ArpStepSlide) >= 0.5f,
            .velocity = row(Param::ArpStepVelocity) * 127,
            .transpose = std::trunc(row(Param::ArpStepTranspose) * kTransposeScale - kTransposeRange)};
}

} // namespace

ArpSettings ArpSettings::decode(const ParamValues& params) {
    ArpSettings arp;
    for (int step = 0; step < kArpStepCount; ++step)
        arp.steps[step] = decodeStep(params, step);
    arp.stepCount = params.displayChoice(Param::ArpSteps) + 1;
    arp.octaveCount = params.displayChoice(Param::ArpOctaves) + 1;
    arp.tieMode = params.displayChoice<TieMode>(Param::ArpTieMode);
    arp.noteLength = params.getDisplayParameter(Param::ArpNoteLength) * kLongestNote;
    arp.velocityMix = params.getDisplayParameter(Param::ArpVelocityMix);
    arp.slide = params.getDisplayParameter(Param::ArpSlide);

    // Whatever the swing, a pair of steps lasts two steps.
    const float swing = params.getDisplayParameter(Param::ArpSwing);
    arp.swingFactor = {1 + 0.5f * swing, (1 + 0.5f * swing) / (1 + swing)};
    return arp;
}

bool ArpSettings::tiesAreSpecial(int barCounter) const {
    const bool oddPass = barCounter % 2 != 0;
    return tieMode == TieMode::Special || tieMode == (oddPass ? TieMode::Toggle1 : TieMode::Toggle2);
}

float stepTransposeValue(int semitones) {
    // The decoding truncates towards 0, so aim half a semitone further out.
    const float middle = static_cast<float>(semitones) + (semitones < 0 ? -0.5f : 0.5f);
    return clampUnit((middle + kTransposeRange) / kTransposeScale);
}

} // namespace velmora
