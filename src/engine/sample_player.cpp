/*
 * Plays a loaded sample one frame at a time, stepping a fractional position by the sample's own
 * rate and interpolating between neighbouring frames.
 */
#include "engine/sample_player.h"

#include "dsp/math.h"

#include <cmath>

namespace velmora {

float SamplePlayer::next(float timeStep, bool sampleLooping) {
    if (!samplePlaying || !sampleLoaded())
        return 0;

    const auto sampleEnd = static_cast<double>(sample.frames.size());
    samplePosition += sample.sampleFileRate * timeStep;
    // Without looping the position rests at the end, where frameAt gives 0 for both neighbours and
    // the output falls to the denormal offset.
    if (samplePosition > sampleEnd)
        samplePosition = sampleLooping ? std::fmod(samplePosition, sampleEnd) : sampleEnd;

    const auto index = static_cast<std::size_t>(samplePosition);
    const auto fraction = static_cast<float>(samplePosition - static_cast<double>(index));
    const float current = frameAt(index);
    return current + kDenormalOffset + fraction * (frameAt(index + 1) - current);
}

float SamplePlayer::frameAt(std::size_t index) const {
    return index < sample.frames.size() ? static_cast<float>(sample.frames[index]) / 32768 : 0;
}

} // namespace velmora
