#pragma once

#include "engine/play/play_state.h"

namespace velmora {

/// The order of work in one frame: the control ticks that are due, the voices, the effects and the master gain.
class FrameRenderer {
public:
    FrameRenderer(Controls& controls, VoicePool& voices, EffectsStage& effects, PlayState& playState,
                  NoiseGenerator& noise)
        : controls(controls), voices(voices), effects(effects), playState(playState), noise(noise) {}

    /// Stores the frame of the audio input. What is not finite counts as silence.
    void takeInput(float left, float right) { inputMono = (limited(left) + limited(right)) * 0.5f * inputGain; }

    Stereo renderFrame(std::uint32_t frameCounter) {
        if (isDue(frameCounter, kControlPeriod))
            runControlTicks(frameCounter);
        const Stereo mix = voices.anyVoiceActive() ? voices.renderFrame(frameCounter) : Stereo{};
        return effects.process(mix, inputMono, frameCounter) * controls.masterGain();
    }

    /// After every frame, rendered or not: noise, the input and the lead voice's outputs as modulation sources.
    void updateSignalSources(std::uint32_t frameCounter) {
        if (!controls.matrix().globalNoiseSourceInUse())
            return;
        noiseSourceTick();
        if (isDue(frameCounter, kControlPeriod))
            sampleInputAndLeadVoice();
    }

private:
    static float limited(float sample) { return std::isfinite(sample) ? clip10(sample) : 0; }

    void runControlTicks(std::uint32_t frameCounter);
    void noiseSourceTick();
    void sampleInputAndLeadVoice();

    Controls& controls;
    VoicePool& voices;
    EffectsStage& effects;
    PlayState& playState;
    NoiseGenerator& noise;
    PinkNoise pink;
    Cached<levelCurve<-20, 20>> inputCurve;
    float inputGain = 1;
    float inputMono = 0;
};

} // namespace velmora
