/*
 * Starts, steers and ends one voice. gateOn and aim come first, because restart and prime read the
 * strum delay, the velocity and the glide's destination that they store. From then on a control
 * tick carries values one way: envelopes, velocity and key become sources, the matrix turns
 * sources into modulation, and the oscillators and filters read it. The slower rate updates use
 * what the latest tick left in the shared modulation block.
 */
#include "engine/voice/voice.h"

namespace velmora {
namespace {

constexpr std::uint32_t kShortestCutAttack = 64; // in frames

float envelopeSpeed(float byKey, float byVelocity, float pitch, float velocity) {
    // With byVelocity at 1, a velocity of 0 gives 2^4, or 16 times the speed, 0.5 gives 4 times,
    // and full velocity leaves the key's share alone.
    return std::exp2(byKey * pitch + 4 * byVelocity * (1 - velocity));
}

} // namespace

void Voice::gateOn(const Note& note, int noteSerial) {
    voiceNote = noteSerial;
    strumWait = note.strumOffset;
    voiceKeyHeld = note.keyHeld;
    unisonPan = note.spread;
    voiceOn = true;
}

void Voice::aim(const Controls& controls, const Note& note, const Glide& newGlide) {
    voiceKey = note.key;
    glide = newGlide;
    setVelocity(controls, static_cast<float>(note.velocity), static_cast<float>(note.velocity));
    voiceModSource[ModSource::Velocity] = velocityCurve;
    voiceModSource[ModSource::Note] = static_cast<float>(note.key) / kHighestMidiValue;
}

void Voice::restart(const VoiceContext& context, const FreeRunPhases& freeRun) {
    voiceControlCounter = 0;
    // The guard counts from the counter's new 0, so neither the tick in prime nor the one at frame
    // 0 moves the oscillators' ramps early.
    rampGuard.restart(voiceControlCounter);
    context.controls.matrix().clearUntargeted(mod);
    envelopes.restart();
    lfos.restart();
    oscillators.restart(context.controls, freeRun);
    filters.restart(context.controls, mod, glide.destination(), context.random);
    if (strumWait > 0)
        filters.forgetTypes();
}

void Voice::prime(const VoiceContext& context, bool isNewNote) {
    const Controls& controls = context.controls;
    // These speeds must be set before the rate update, which multiplies the envelopes' modulation
    // by them; a restart has just put them back to 1.
    envelopes.setFreeEnvelopeSpeeds(freeEnvelopeSpeeds(controls.params));
    updateVoiceLfoRates(context);
    voiceControlTick(context);
    // The target reads panning modulation that the tick has only just worked out, so the jump
    // comes after it. The voice gain takes it up at the next tick.
    panSmoothed = panTarget(controls.params);
    stepPulseWidths();
    tuneFilters(controls.switches().filters, envelopes.filterRamp.value);
    if (isNewNote)
        for (VoiceOscillator& oscillator : oscillators)
            oscillator.primeModulation(controls, mod);
}

void Voice::release() {
    if (voiceOn)
        envelopes.gateFell();
    voiceNote = kNoNote;
    voiceKeyHeld = false;
    voiceOn = false;
}

void Voice::releaseQuickly() {
    release();
    envelopes.voiceQuickRelease = true;
}

void Voice::silence() {
    release();
    // This drops the amplitude ramp too, so the voice is inaudible at once instead of fading.
    envelopes.restart();
}

void Voice::setVelocity(const Controls& controls, float forLevel, float forFilter) {
    const float sensitivity = controls.params[Param::VelocityToVolume];
    // A sensitivity of 0 gives full gain at any velocity; 0.5 at velocity 64 gives 0.5 + 0.5 * 64
    // / 127, about 0.75.
    voiceVelocityGain = (1 - sensitivity) + sensitivity * forLevel / kHighestMidiValue;
    velocityCurve = std::pow(forFilter / kHighestMidiValue, controls.switches().velocityShape);
}

FreeEnvelopeSpeeds Voice::freeEnvelopeSpeeds(const ParamValues& params) const {
    const auto speed = [&](Param byKey, Param byVelocity) {
        return envelopeSpeed(params.bipolar(byKey), params.bipolar(byVelocity), glide.destination(), velocityCurve);
    };
    return {speed(Param::Env1KeyToSpeed, Param::Env1VelocityToSpeed),
            speed(Param::Env2KeyToSpeed, Param::Env2VelocityToSpeed)};
}

void Voice::voiceControlTick(const VoiceContext& context) {
    const Controls& controls = context.controls;
    stepEnvelopes(controls);
    followSlowly(panSmoothed, panTarget(controls.params));
    voiceGain = panGains(panSmoothed) * unisonPan * voiceVelocityGain;

    const FreeModulators modulators{envelopes.output(kFreeEnvelope1), envelopes.output(kFreeEnvelope2),
                                    lfos.unipolar(controls, kFreeLfo1), lfos.unipolar(controls, kFreeLfo2)};
    controls.matrix().voiceModMatrix(mod, modulators, voiceModSource, controls.sources);
    glide.tick(context.soundingVoiceCount > 0);

    const bool rampsAreDue = rampGuard.takeIfDue(voiceControlCounter);
    for (VoiceOscillator& oscillator : oscillators) {
        oscillator.controlTick(controls, mod, glide.pitch());
        if (rampsAreDue)
            oscillator.moveRamps(controls, mod);
    }

    // The LFOs step after the matrix, which has used their earlier values, while the filters' LFO
    // value is taken after the step.
    lfos.step(controls, context.random);
    filters.controlTick(controls, mod, glide.destination(), velocityCurve, lfos.filterLfoValue(controls));
}

void Voice::updateVoiceLfoRates(const VoiceContext& context) {
    lfos.updateRates(context.controls, mod, voiceModSource);
    filters.updateDrive(context.controls, mod);
    envelopes.updateRates(mod);
    for (VoiceOscillator& oscillator : oscillators)
        oscillator.updateRates(context.controls, mod, context.random);
}

void Voice::stepEnvelopes(const Controls& controls) {
    const Gate gate = voiceOn ? Gate::On : voiceSustainHold ? Gate::HeldByPedal : Gate::Off;
    // The step fails only with the gate on, when the amplitude has faded out under a held key; the
    // voice then lets go without waiting for the key.
    if (!envelopes.step(controls, gate, voiceControlCounter))
        release();
    voiceModSource[ModSource::Env1] = envelopes.output(kFreeEnvelope1);
    voiceModSource[ModSource::Env2] = envelopes.output(kFreeEnvelope2);
    voiceModSource[ModSource::FilterEnv] = envelopes.output(kFilterEnvelope);
}

void Voice::tuneFilters(const FilterSwitches& switches, float envelope) {
    Envelope& filterEnvelope = envelopes.filterEnvelope();
    if (filterEnvelope.isAttacking() && voiceControlCounter > kShortestCutAttack &&
        filters.isFullyOpen(switches, envelope))
        filterEnvelope.cutAttack();
    filters.tune(switches, envelope);
}

float Voice::panTarget(const ParamValues& params) const {
    return clampUnit(params[Param::MainPanning] + mod[ModDest::Panning]);
}

} // namespace velmora
