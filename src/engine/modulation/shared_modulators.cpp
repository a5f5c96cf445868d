/*
 * Runs the instrument-wide LFOs and envelopes and writes their outputs to the global records of
 * `ModSources`, which `forVoice` does not read. `decodeLfos` stores the settings that later LFO
 * steps use. The pitch LFO is not published as a source; it is read through `vibrato`. `openGate`
 * starts the envelopes, and `stepEnvelopes` advances them and lets the gate fall.
 */
#include "engine/modulation/shared_modulators.h"

#include "engine/control/schedule.h"

namespace velmora {

void SharedModulators::decodeLfos(const ParamValues& params, const SwitchSettings& switches, const TempoClock& clock,
                                  const ModBlock& mod) {
    for (int index = 0; index < kLfoCount; ++index) {
        // Matches how often each LFO is stepped: the filter LFO runs at the control rate, the
        // others at the slower decode rate.
        const int period = index == kFilterLfo ? kControlPeriod : kDecodePeriod;
        const float speed = lfoSpeed(params, kLfoParams[index], clock);
        lfos[index].settings = LfoSettings::modulated(index, switches.lfos[index].lfoShape, speed, period, mod);
    }
}

void SharedModulators::stepFilterLfo() {
    step(kFilterLfo);
    // Unlike the others, the filter LFO's sample and hold puts out 0 after a stop until its phase next wraps.
    if (!lfos[kFilterLfo].settings.isRunning())
        lfos[kFilterLfo].state.forgetHeld();
    publish(kFilterLfo, ModSource::FilterLfo);
}

void SharedModulators::stepFreeLfos() {
    step(kFreeLfo1);
    step(kFreeLfo2);
    publish(kFreeLfo1, ModSource::Lfo1);
    publish(kFreeLfo2, ModSource::Lfo2);
}

void SharedModulators::stepEnvelopes(const AllEnvelopeSettings& settings, const EnvelopeShapes& shapes, bool keepGate) {
    // Only the change from on to off calls `gateFell`, so later ticks with `keepGate` false do not
    // release again.
    if (gate == Gate::On && !keepGate) {
        gate = Gate::Off;
        for (Envelope& envelope : envelopes)
            envelope.gateFell();
    }
    for (int index = kFilterEnvelope; index < kEnvelopeCount; ++index)
        envelopes[index].envelopeTick(settings[index], shapes, gate);
    sources.setGlobal(ModSource::FilterEnv, envelopes[kFilterEnvelope].output());
    sources.setGlobal(ModSource::Env1, envelopes[kFreeEnvelope1].output());
    sources.setGlobal(ModSource::Env2, envelopes[kFreeEnvelope2].output());
}

void SharedModulators::scaleEnvelopeSpeeds(const ModBlock& mod) {
    // Starts from the stored base each time, so repeated calls do not compound the modulation.
    envelopes[kFreeEnvelope1].envRateScale = globalEnvRateScaleBase[0] * mod[ModDest::Env1Speed];
    envelopes[kFreeEnvelope2].envRateScale = globalEnvRateScaleBase[1] * mod[ModDest::Env2Speed];
}

void SharedModulators::restartMonoLfos(const SwitchSettings& switches) {
    for (int index = 0; index < kLfoCount; ++index)
        if (switches.lfos[index].lfoMode == LfoMode::Mono)
            lfos[index].state.restart();
}

void SharedModulators::openGate(const FreeEnvelopeSpeeds& speeds) {
    // Must come first, since it also turns the gate off.
    silenceEnvelopes();
    // Reaches the envelopes at the next `scaleEnvelopeSpeeds`.
    globalEnvRateScaleBase = speeds;
    gate = Gate::On;
}

void SharedModulators::silenceEnvelopes() {
    for (Envelope& envelope : envelopes)
        envelope.restart();
    gate = Gate::Off;
}

FreeModulators SharedModulators::freeModulators() const {
    // The matrix slots take these by position, so the order must follow `FreeModulators`.
    return {envelopes[kFreeEnvelope1].output(), envelopes[kFreeEnvelope2].output(), lfo(kFreeLfo1).unipolar(),
            lfo(kFreeLfo2).unipolar()};
}

float SharedModulators::vibrato() const {
    const auto& [settings, state] = lfos[kPitchLfo];
    // Relies on the saw and square shapes being adjacent in `LfoShape`.
    const bool upwardsOnly = settings.lfoShape >= LfoShape::SawUp && settings.lfoShape <= LfoShape::SquareDown;
    return upwardsOnly ? state.unipolar() : state.swing();
}

void SharedModulators::publish(int lfoIndex, ModSource source) {
    const float value = lfo(lfoIndex).unipolar();
    sources.setGlobal(source, toBipolar(value), value);
}

} // namespace velmora
