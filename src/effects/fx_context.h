#pragma once

#include <cstdint>

namespace velmora {

/// The host tells its position once for each block; this carries it on to the frames within.
struct SongPosition {
    double ppqPosAt(std::uint32_t frameCounter) const {
        return ppqPos + static_cast<std::int32_t>(frameCounter - firstFrame) * ppqPerFrame;
    }
    bool isMoving() const { return ppqPerFrame != 0; }

    double ppqPos = 0;             // in quarter notes; 0 when the host gives none
    std::uint32_t firstFrame = 0;  // the frame that `ppqPos` belongs to
    double ppqPerFrame = 0;        // 0 while the transport stands
    bool transportStarted = false; // the transport is playing and has changed in this block
};

/// What the effects read of the engine. The engine keeps one up to date and passes it to every call of the chain.
struct FxContext {
    void setSampleRate(float rate) {
        currentSampleRate = rate;
        invSampleRate = 1 / rate;
        setTempo(tempo);
    }

    void setTempo(float beatsPerMinute) {
        tempo = beatsPerMinute;
        samplesPerWholeNote = 240 * currentSampleRate / tempo;
    }

    bool tick4() const { return (frameCounter & 3) == 0; }
    bool tick16() const { return (frameCounter & 15) == 0; }
    bool tick128() const { return (frameCounter & 127) == 0; }

    // After a change of these the chain needs a forced update.
    float currentSampleRate = 44100; // at least 1000
    float invSampleRate = 1 / 44100.0f;
    float tempo = 120;
    float samplesPerWholeNote = 88200;

    // New on every frame.
    std::uint32_t frameCounter = 0;
    float inputMono = 0;   // the mean of the host's two input channels
    float sampleValue = 0; // the output of the sample player

    // New with every block.
    SongPosition song;

    // New at the control ticks.
    float oscLevelSum = 1;   // the oscillator volumes of the voice updated last: the limiters' reference
    float voiceLevelSum = 0; // the amplitude envelopes of all voices, at most 1
    float modWheelSmoothed = 0;
    bool oscillatorsOff = false;
    bool sampleLoaded = false;
    bool vocoderFromInput = false;
    bool vocoderSwapped = false;
};

} // namespace velmora
