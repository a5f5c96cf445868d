/*
 * Turns parameters, controllers and modulation into the values that the voices read, at three
 * rates that feed one another. The slow tick decodes switches and routings, the control-rate tick
 * uses them for the modulation sums, envelope settings and pitch, and the 16-frame update steps
 * the shared modulators with those results. What one update takes from another stays as it was
 * until that one runs again.
 */
#include "engine/control/controls.h"

namespace velmora {

void Controls::updateGlobalModulation(bool keepGate) {
    updateMasterGain();
    shared.stepFilterLfo();
    const float filterLfoDepth = clip(params.bipolar(Param::FilterLfoAmount) + filterLfoAmountControl, -1, 1);
    filterLfoOut = filterLfoDepth * shared.lfo(kFilterLfo).swing();
    shared.stepEnvelopes(envelopeSettings, switchSettings.envelopeShapes, keepGate);
    clock.followTempo();
    controllers.smoothModWheel();
}

void Controls::controlRateTick() {
    filterLfoAmountControl =
        params.bipolar(Param::FilterLfoAmountControl) * sources.global(switchSettings.filterLfoControlSource);
    const float pitchLfoAmountControl =
        params.bipolar(Param::PitchLfoAmountControl) * sources.global(switchSettings.pitchLfoControlSource);
    modMatrix.decodeAmounts(params, sources);
    // Must follow `decodeAmounts` and precede the envelope decoding below, which adds these sums
    // to the knobs.
    modMatrix.globalModMatrix(globalModSum, shared.freeModulators(), sources);

    for (int index = 0; index < kEnvelopeCount; ++index)
        envelopeSettings[index] = decodeEnvelope(index);
    for (int index = kFilterLfo; index < kLfoCount; ++index)
        lfoSpeeds[index] = lfoSpeed(params, kLfoParams[index], clock);
    shared.globalLfoTick();
    shared.stepFreeLfos();
    shared.scaleEnvelopeSpeeds(globalModSum);

    // The amount control enters twice; programs are voiced for that.
    const float vibratoDepth = clampUnit(params[Param::PitchLfoAmountControl] * pitchLfoAmountControl +
                                         switchSettings.pitchLfoAmount + globalModSum[ModDest::PitchLfoAmount]);
    // Kept next to the pitch update, since the phase increment depends on it: a factor of 8 at
    // 44100 Hz makes 352800 sub-steps a second.
    oversampling = modes.oversamplingFactor(clock.sampleRate());
    pitch.update(params, controllers.pitchBendOctaves(), vibratoDepth * shared.vibrato(),
                 clock.sampleRate() * static_cast<float>(oversampling));
}

void Controls::slowControlTick() {
    switchSettings = SwitchSettings::decode(params, clock.sampleRate());
    shared.decodeLfos(params, switchSettings, clock, globalModSum);
    modMatrix.decodeRouting(params);
}

void Controls::updateMasterGain() {
    // Controller modulation moves the knob before the decibel curve, while the sum below scales
    // the gain after it.
    const float setting = clampUnit(params[Param::MainVolume] + globalModSum.controllerSum(ModDest::Volume));
    followSlowly(gain, volumeCurve(setting) * globalModSum[ModDest::Volume] * controllers.volumeController());
}

EnvelopeSettings Controls::decodeEnvelope(int index) const {
    constexpr int kKnobCount = 5;
    const EnvelopeParams& ids = kEnvelopeParams[index];
    // The destinations must lie in runs of five, in the order of the envelopes and of the knobs
    // below: envelope 1 starts at `AmpAttack` + 5.
    const auto mod = globalModSum.run<kKnobCount>(ModDest::AmpAttack + kKnobCount * index);
    const EnvelopeKnobs knobs{clampUnit(params[ids.attack] + mod[0]), clampUnit(params[ids.decay] + mod[1]),
                              clampUnit(params[ids.sustain] + mod[2]), clampUnit(params[ids.fade] + mod[3]),
                              clampUnit(params[ids.release] + mod[4])};
    if (ids.sync != Param::None && params.isOn(ids.sync))
        return EnvelopeSettings::inNoteValues(knobs, clock.samplesPerWholeNote());
    return EnvelopeSettings::inMilliseconds(knobs, clock.sampleRate());
}

} // namespace velmora
