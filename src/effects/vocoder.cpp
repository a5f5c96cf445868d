/*
 * Gives one signal, the carrier, the moving spectrum of another, the modulator. `update` designs
 * two banks of band-pass filters; `vocode` splits both signals, scales each carrier band by the
 * envelope of the modulator band with the same index, and sums the results. `process` decides
 * which signal plays which part, then filters the sum and mixes in the plain modulator.
 */
#include "effects/vocoder.h"

#include "effects/levels.h"

#include <numeric>

namespace velmora {

/// Seven octaves from 50 Hz.
void Vocoder::Filters::setLayout(const Layout& next) {
    // The default layout has a bandwidth of 0, which `update` never asks for, so the first call
    // always designs the bank.
    if (next == layout)
        return;
    layout = next;
    for (std::size_t band = 0; band < kBandCount; ++band) {
        const float centre = 50 * layout.shift * std::exp2(7 * static_cast<float>(band) / (kBandCount - 1));
        // Shifted up by 36 semitones, the top band would lie at 51200 Hz, so the centre is held to
        // half the sample rate.
        const double frequency = clip(centre, 10, layout.sampleRate / 2) / layout.sampleRate;
        const double sharpness = 1 / std::tan(kPi * layout.bandwidth * frequency);
        const double gain = 1 / (sharpness + 1.00001);
        bank.setBand(band, static_cast<float>(gain),
                     static_cast<float>(-2 * std::cos(kTwoPi * frequency) * sharpness * gain),
                     static_cast<float>(gain * (sharpness - 1)));
    }
}

void Vocoder::update(const FxControls& controls, const FxContext& context) {
    const FxKnobs& knobs = controls.raw;
    directShare = knobs.a;
    // From 0.006 to 0.106 and never 0, for which the boost and the sharpness of the filters would
    // be infinite.
    const float bandwidth = 0.1f * knobs.b * knobs.b + 0.006f;
    const float semitones = std::trunc(knobs.c * 72.99f - 36);
    analysis.setLayout({bandwidth, 1, context.currentSampleRate});
    synthesis.setLayout({bandwidth, std::exp2(semitones / 12), context.currentSampleRate});
    lowPassOn = knobs.d <= 0.99f;
    tone.setKnobs(knobs.d, knobs.e, context);
    // Narrow bands let less through, which the boost makes up for.
    boost = decibelsToGain(40 * knobs.f) * 0.25f * std::pow(bandwidth, -1.5f);
    inputGain = decibelsToGain(20 * knobs.g - 20);
}

float Vocoder::vocode(float modulator, float carrier) {
    const Bank::Bands& levels = analysis.bank.process(modulator);
    const Bank::Bands& carried = synthesis.bank.process(carrier);
    Bank::Bands weighted;
    for (std::size_t band = 0; band < kBandCount; ++band) {
        envelopes[band] = followedPeak(envelopes[band], std::abs(levels[band])) + kDenormalOffset;
        weighted[band] = carried[band] * envelopes[band];
    }
    return std::reduce(weighted.begin(), weighted.end());
}

Stereo Vocoder::process(Stereo in, const FxContext& context) {
    // Without a source the output is silent, and the envelopes keep their last values.
    if (!context.vocoderFromInput && !context.sampleLoaded)
        return {};
    const float source = inputGain * (context.vocoderFromInput ? context.inputMono : context.sampleValue);
    const float modulator = context.vocoderSwapped ? in.left : source;
    const float carrier = context.vocoderSwapped ? source : in.left;

    const float voiced = vocode(modulator, carrier);
    const Stereo toned = lowPassOn ? tone.process({voiced, voiced}) : tone.highPass({voiced, voiced});
    return toned * ((1 - directShare) * boost) + modulator * context.voiceLevelSum * directShare;
}

} // namespace velmora
