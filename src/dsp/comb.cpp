#include "dsp/comb.h"

#include "dsp/random.h"

namespace velmora {

void Comb::tune(float frequency, float sampleRate, float newFeedback) {
    // The period is measured in fine steps before it is rounded up, so a hair above a whole sample does not count.
    constexpr std::uint32_t kFineSteps = 256;
    constexpr float kShortest = 514;
    constexpr float kLongest = kLength * kFineSteps - 2;
    const float period = clip(kFineSteps * sampleRate / (frequency + 0.001f), kShortest, kLongest);
    delay = (static_cast<std::uint32_t>(period) + kFineSteps - 1) / kFineSteps;
    feedback = newFeedback;
}

void Comb::clear() {
    line.fill(0);
    pendingNoiseSeed.reset();
}

void Comb::fillWithNoise() {
    Random random(*pendingNoiseSeed);
    for (float& sample : line)
        sample = toBipolar(random.randomUnit());
    pendingNoiseSeed.reset();
}

} // namespace velmora
