/*
 * Steps four envelopes at the control rate. Guards keep the amplitude and filter steps from coming
 * early, since their ramps need a full period to reach each target, while the free envelopes step
 * at every call.
 */
#include "engine/voice/voice_envelopes.h"

namespace velmora {

// The guards go back to 0 along with the voice's counter, and the free speeds to 1, so
// setFreeEnvelopeSpeeds must follow.
void VoiceEnvelopes::restart() {
    *this = {};
}

void VoiceEnvelopes::retrigger(std::uint32_t now) {
    for (Envelope& envelope : envelopes)
        envelope.retrigger();
    // After a retrigger at frame 18, the tick at 32 is 14 frames away, under the 15 the guard asks
    // for, so the amplitude steps at 48.
    ampGuard.restart(now);
    // The next step may be two ticks away, and a steep slope would run far past its target by then.
    ampRamp.jumpTo(ampRamp.value);
    voiceQuickRelease = false;
}

void VoiceEnvelopes::gateFell() {
    for (Envelope& envelope : envelopes)
        envelope.gateFell();
}

void VoiceEnvelopes::updateRates(const ModBlock& mod) {
    envelopes[kAmpEnvelope].envRateScale = mod[ModDest::AmpEnvSpeed];
    envelopes[kFilterEnvelope].envRateScale = mod[ModDest::FilterEnvSpeed];
    envelopes[kFreeEnvelope1].envRateScale = envRateScaleBase[0] * mod[ModDest::Env1Speed];
    envelopes[kFreeEnvelope2].envRateScale = envRateScaleBase[1] * mod[ModDest::Env2Speed];
}

bool VoiceEnvelopes::step(const Controls& controls, Gate gate, std::uint32_t now) {
    // A tick that skips the amplitude counts as alive.
    const bool alive = !ampGuard.takeIfDue(now) || stepAmplitude(controls, gate);
    if (filterGuard.takeIfDue(now)) {
        stepPlain(kFilterEnvelope, controls, gate);
        filterRamp.moveTo(output(kFilterEnvelope));
    }
    stepPlain(kFreeEnvelope1, controls, gate);
    stepPlain(kFreeEnvelope2, controls, gate);
    return alive;
}

bool VoiceEnvelopes::stepAmplitude(const Controls& controls, Gate gate) {
    Envelope& envelope = envelopes[kAmpEnvelope];
    if (voiceQuickRelease)
        envelope.releaseQuickly();
    else
        stepPlain(kAmpEnvelope, controls, gate);
    ampRamp.moveTo(envelope.output());
    return gate != Gate::On || !envelope.hasFadedOut(controls.envelopes()[kAmpEnvelope]);
}

void VoiceEnvelopes::stepPlain(int index, const Controls& controls, Gate gate) {
    envelopes[index].envelopeTick(controls.envelopes()[index], controls.switches().envelopeShapes, gate);
}

} // namespace velmora
