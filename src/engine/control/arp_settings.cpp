/*
 * Decodes the arpeggiator's parameters into a pattern, first step by step and then for the whole,
 * and converts a number of semitones back into a parameter value. Both directions use the same
 * transpose scale and range, which keeps them inverse to each other.
 */
#include "engine/control/arp_settings.h"

#include "dsp/math.h"

#include <cmath>

namespace velmora {
namespace {

constexpr float kTransposeScale = 72.99f;
constexpr float kTransposeRange = 36;
constexpr float kLongestNote = 1.05f;

ArpStep decodeStep(const ParamValues& params, int step) {
    // The parameters of a row have to be consecutive, as the step is added to the first one.
    const auto row = [&](Param first) { return params.getDisplayParameter(first + step); };
    return {.arpStepNewNote = row(Param::ArpStepTie) < 0.5f,
            .arpStepActive = row(Param::ArpStepActive) >= 0.5f,
            .arpStepSlide = row(Param::ArpStepSlide) >= 0.5f,
            .arpStepVelocity = row(Param::ArpStepVelocity) * 127,
            .arpStepTranspose = std::trunc(row(Param::ArpStepTranspose) * kTransposeScale - kTransposeRange)};
}

} // namespace

ArpSettings ArpSettings::decode(const ParamValues& params) {
    ArpSettings arp;
    for (int step = 0; step < kArpStepCount; ++step)
        arp.steps[step] = decodeStep(params, step);
    arp.arpStepCount = params.displayChoice(Param::ArpSteps) + 1;
    arp.arpOctaveCount = params.displayChoice(Param::ArpOctaves) + 1;
    arp.arpTieMode = params.displayChoice<TieMode>(Param::ArpTieMode);
    arp.arpNoteLength = params.getDisplayParameter(Param::ArpNoteLength) * kLongestNote;
    arp.arpVelocityMix = params.getDisplayParameter(Param::ArpVelocityMix);
    arp.arpSlide = params.getDisplayParameter(Param::ArpSlide);

    // Whatever the swing, a pair of steps lasts two steps.
    const float swing = params.getDisplayParameter(Param::ArpSwing);
    // A swing of 1 gives speeds of 1.5 and 0.75, so the two steps last 2/3 and 4/3.
    arp.arpSwingFactor = {1 + 0.5f * swing, (1 + 0.5f * swing) / (1 + swing)};
    return arp;
}

bool ArpSettings::tiesAreSpecial(int arpBarCounter) const {
    const bool oddPass = arpBarCounter % 2 != 0;
    return arpTieMode == TieMode::Special || arpTieMode == (oddPass ? TieMode::Toggle1 : TieMode::Toggle2);
}

float stepTransposeValue(int semitones) {
    // The decoding truncates towards 0, so aim half a semitone further out.
    const float middle = static_cast<float>(semitones) + (semitones < 0 ? -0.5f : 0.5f);
    // For -3 this gives 32.5 / 72.99, which decodes to -3.5 and truncates to -3. Requests beyond
    // -36..36 end at the nearer limit.
    return clampUnit((middle + kTransposeRange) / kTransposeScale);
}

} // namespace velmora
