#pragma once

#include "engine/wave_tables.h"

#include <complex>
#include <span>
#include <vector>

namespace velmora {

/// The amplitude and phase of a harmonic: 1 is a cosine, -i a sine.
using Partial = std::complex<float>;

/// Entry h - 1 is harmonic h. There is no constant term.
using Spectrum = std::vector<Partial>;

/// The sum of `partials`, of which there are fewer than half of `kWaveLength`.
WaveTable synthesise(std::span<const Partial> partials);

/// The lowest `count` harmonics of `wave`.
Spectrum analyse(const WaveTable& wave, int count);

float strongestAmplitude(std::span<const Partial> partials);

/// Scales `spectrum` so that its strongest partial has `amplitude`.
void normalise(Spectrum& spectrum, float amplitude = 1);

/// One cycle of `shape`, a function of the position 0..1.
WaveTable tabulate(auto shape) {
    WaveTable wave;
    for (int n = 0; n < kWaveLength; ++n)
        wave[n] = shape(static_cast<float>(n) / kWaveLength);
    return wave;
}

} // namespace velmora
