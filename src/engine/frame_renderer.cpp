/*
 * Does the periodic control work of a frame, with slower jobs nested in faster ones, and feeds
 * noise, the audio input and the lead voice's outputs to the modulation sources.
 */
#include "engine/frame_renderer.h"

namespace velmora {

void FrameRenderer::runControlTicks(std::uint32_t frameCounter) {
    voices.updateActivity();
    controls.updateGlobalModulation(voices.holdsSharedEnvelopes());
    inputGain = inputCurve(controls.params[Param::InputVolume]);
    effects.update(voices);
    playState.followTransport();
    playState.arpeggiator.tick();

    // Reached only when a control tick is due, so these slower jobs run only in frames where both
    // periods coincide.
    if (isDue(frameCounter, kDecodePeriod)) {
        effects.readBypassSwitches();
        controls.controlRateTick();
        playState.followLatch();
    }
    if (isDue(frameCounter, kSwitchPeriod)) {
        playState.followSwitches();
        controls.slowControlTick();
    }
}

void FrameRenderer::noiseSourceTick() {
    const float pinkValue = pink.pinkNoise(noise);
    const float whiteValue = noise.white();
    controls.sources.broadcast(ModSource::PinkNoise, pinkValue, toUnipolar(pinkValue));
    controls.sources.broadcast(ModSource::WhiteNoise, whiteValue, toUnipolar(whiteValue));
}

void FrameRenderer::sampleInputAndLeadVoice() {
    controls.sources.broadcast(ModSource::Input, inputMono, toUnipolar(inputMono));
    // Relies on the sources from Osc1 to FilterOut being consecutive. Without a lead voice they
    // become 0 rather than keep stale values.
    for (ModSource source = ModSource::Osc1; source <= ModSource::FilterOut; source = source + 1)
        controls.sources.setGlobal(source, voices.leadVoice ? voices.leadVoice->voiceModSource[source] : 0, 0);
}

} // namespace velmora
