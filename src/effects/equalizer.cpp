/*
 * Runs each channel through five band-passes and sums them with the knobs' gains. The coefficients
 * depend on the sample rate alone, so turning a knob never touches the filters.
 */
#include "effects/equalizer.h"

#include "effects/knob_scales.h"

#include <numeric>

namespace velmora {

void Equalizer::setSampleRate(float rate) {
    constexpr float kQuality = 1.41f;
    constexpr float kHighestAngle = 3.14f; // a band beyond half the rate would come back mirrored
    for (std::size_t band = 0; band < kCentres.size(); ++band) {
        const float angle = std::min(kTwoPi * kCentres[band] / (rate + 1), kHighestAngle);
        // Falls as the centre rises: at 48000 Hz it is about 0.497 for the 60 Hz band and 0.229
        // for the 8000 Hz one.
        const float beta = (kQuality - 0.5f * angle) / (angle + 2 * kQuality);
        for (Bank* bank : {&left, &right})
            bank->setBand(band, 0.5f - beta, -2 * (0.5f + beta) * std::cos(angle), 2 * beta);
    }
}

void Equalizer::update(const FxControls& controls, const FxContext&) {
    const FxKnobs& knobs = controls.smoothed;
    gains = {ampGain(knobs.a), ampGain(knobs.b), ampGain(knobs.c), ampGain(knobs.d), ampGain(knobs.e)};
}

float Equalizer::mixBands(Bank& bank, float in) const {
    Bank::Bands& bands = bank.process(in);
    // Clips through the reference that `process` returned, not in a copy.
    for (float& band : bands)
        band = clip10(band);
    return std::transform_reduce(bands.begin(), bands.end(), gains.begin(), 0.0f);
}

} // namespace velmora
