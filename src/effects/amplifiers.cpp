/*
 * Runs a stereo signal through a speaker model and then a tone stack. AmpSim weights each
 * channel's recent inputs with an impulse response, while Cabinet also feeds back its recent
 * outputs. The update methods choose the speaker and set the gains that process uses. With no
 * speaker chosen, the input goes straight to the tone stack.
 */
#include "effects/amplifiers.h"

#include "effects/knob_scales.h"
#include "params/selector.h"

namespace velmora {
namespace {

constexpr float kBassFrequency = 200;
constexpr float kTrebleFrequency = 4000;

/// The first position of the knob is "None".
template <typename Speaker, std::size_t Count>
const Speaker* chosenSpeaker(const std::array<Speaker, Count>& speakers, float knob) {
    // The extra position shifts the table by one: choice 1 is speakers[0], and choice Count is the
    // last entry.
    const int choice = selectorOf(Count + 1).index(knob);
    return choice == 0 ? nullptr : &speakers[choice - 1];
}

} // namespace

void ToneStack::update(const FxControls& controls, float speakerLevel, const FxContext& context) {
    saturation.setKnob(controls.raw.b);
    bassGain = ampGain(controls.smoothed.c);
    trebleGain = ampGain(controls.smoothed.d);
    volume = ampGain(controls.raw.e) * speakerLevel;
    bass.tune(FilterType::LowPass12, kBassFrequency, 0, context);
    treble.tune(FilterType::HighPass12, kTrebleFrequency, 0, context);
}

inline Stereo ToneStack::process(Stereo in) {
    const Stereo driven = saturation.process(in);
    // Each shelf adds its filtered band, scaled by gain - 1: a gain of 1 leaves the signal as it
    // is, and 2 adds the band once more. The treble filter works on the result of the bass shelf.
    const Stereo withBass = driven + bass.lowPass(driven) * (bassGain - 1);
    return (withBass + treble.highPass(withBass) * (trebleGain - 1)) * volume;
}

void AmpSim::update(const FxControls& controls, const FxContext& context) {
    response = chosenSpeaker(kAmpSimResponses, controls.raw.a);
    toneStack.update(controls, 1, context);
}

Stereo AmpSim::process(Stereo in, const FxContext&) {
    if (!response)
        return toneStack.process(in);
    left.push(in.left);
    right.push(in.right);
    return toneStack.process({left.weightedSum(*response), right.weightedSum(*response)});
}

void Cabinet::update(const FxControls& controls, const FxContext& context) {
    const bool highRate = context.currentSampleRate > kCabinetHighRatesAbove;
    model = chosenSpeaker(highRate ? kHighRateCabinetModels : CabinetModels, controls.raw.a);
    toneStack.update(controls, model ? model->level : 1, context);
}

inline float Cabinet::Channel::process(float in, const CabinetModel& model) {
    inputs.push(in);
    // The current input is already in its history, but the output is pushed only afterwards, so
    // the feedback sees earlier outputs alone. The offset keeps the decaying recursion out of slow
    // denormal numbers.
    const float out = inputs.weightedSum(model.feedForward) + kDenormalOffset + outputs.weightedSum(model.feedback);
    outputs.push(out);
    return out;
}

Stereo Cabinet::process(Stereo in, const FxContext&) {
    return toneStack.process(model ? Stereo{left.process(in.left, *model), right.process(in.right, *model)} : in);
}

} // namespace velmora
