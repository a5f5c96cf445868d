#pragma once

#include "effects/fx_chain.h"
#include "engine/control/controls.h"
#include "engine/sample_player.h"

namespace velmora {

class VoicePool;

/// The effect chain as the engine drives it: it chooses the types, plays the vocoder's sample and keeps the context.
class EffectsStage {
public:
    EffectsStage(const Controls& controls, EngineHost& host) : controls(controls), host(host) {}

    void followSampleRate();
    void setSample(SampleView sample);

    /// For a new program: resets all slots, whether their types change or not, and reads the sample.
    void restart();

    /// Starts the slots at their settings, without ramps.
    void settle(const VoicePool& voices);

    /// Reads the types and the vocoder's switches. Returns whether a type has changed.
    bool followTypes();

    /// Takes the host's position for a block whose first frame will have this count.
    void beginBlock(std::uint32_t firstFrame);

    /// Every 16 frames.
    void update(const VoicePool& voices);

    /// Every 128 frames.
    void readBypassSwitches() { chain.readBypassSwitches(controls.params); }

    void noteStarted();

    /// Takes the effects' LFOs and the sample back to their start.
    void rewind();

    Stereo process(Stereo bus, float inputMono, std::uint32_t frameCounter) {
        if (context.sampleLoaded)
            context.sampleValue = samplePlayer.next(chain.samplePitch() * context.invSampleRate, sampleLooping);
        if (!chain.isRunning())
            return bus;
        context.frameCounter = frameCounter;
        context.inputMono = inputMono;
        return chain.process(bus, context);
    }

private:
    using Types = std::array<FxType, kFxSlotCount>;

    Types decodeTypes() const;
    void decodeVocoderSwitches();
    void resetSlot(int slot, FxType type);
    void loadVocoderSample(const Types& types);
    float oscLevelSum();
    FxChain::ModOffsets modOffsets() const;

    const Controls& controls;
    EngineHost& host;
    FxContext context;
    SamplePlayer samplePlayer;
    bool sampleLooping = false;
    std::array<Cached<levelCurve<-60, 0>>, kOscillatorCount> volumeCurves;
    FxChain chain;
};

} // namespace velmora
