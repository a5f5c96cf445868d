#pragma once

#include "engine/engine_host.h"

namespace velmora {

/// Plays the user's sample for the vocoder, from the first note on.
class SamplePlayer {
public:
    void setSample(SampleView next) {
        sample = next;
        rewind();
    }

    bool sampleLoaded() const { return !sample.frames.empty(); }
    void play() { samplePlaying = true; }
    void rewind() { samplePosition = 0; }

    /// The next frame, -1..1. `timeStep` is the seconds of the sample that one frame covers.
    float next(float timeStep, bool sampleLooping);

private:
    float frameAt(std::size_t index) const;

    SampleView sample;
    double samplePosition = 0; // a float would lose the pitch some seconds into the sample
    bool samplePlaying = false;
};

} // namespace velmora
