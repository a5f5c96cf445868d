#pragma once

#include "dsp/transport.h"

#include <optional>

namespace velmora {

/// The sample rate, and the host's tempo and position. A host that tells nothing counts as stopped at its last tempo.
class TempoClock {
public:
    void setSampleRate(float rate) { currentSampleRate = rate; }
    void setTransport(const std::optional<Transport>& timeInfo) { host = timeInfo; }

    /// Takes over the tempo of the current block.
    void followTempo();

    /// True once after the host has stopped playing.
    bool takeStop();

    /// Makes `reachedSixteenth` wait for the end of the current sixteenth note.
    void markSixteenth();

    /// Whether something that starts in time with the host may start now: it is stopped, or on a new sixteenth.
    bool reachedSixteenth();

    float sampleRate() const { return currentSampleRate; }
    float tempo() const { return beatsPerMinute; }
    float samplesPerWholeNote() const { return currentSampleRate * 240 / beatsPerMinute; }
    float sampleRateOverTempo() const { return currentSampleRate / beatsPerMinute; }
    bool transportStarted() const { return isPlaying() && host->changed; }
    double ppqPos() const { return host && host->ppqPosValid ? host->ppqPos : 0; }

    /// How fast `ppqPos` moves on within a block.
    double ppqPerFrame() const { return isPlaying() && host->ppqPosValid ? tempo() / (60.0 * sampleRate()) : 0; }

private:
    bool isPlaying() const { return host && host->playing; }
    double sixteenthPosition() const { return host ? host->ppqPos * 4 : 0; }

    std::optional<Transport> host;
    float currentSampleRate = 44100;
    float beatsPerMinute = 120;
    double previousTransportSixteenth = -1;
    bool wasPlaying = false;
};

} // namespace velmora
