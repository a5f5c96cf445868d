#include "engine/waves/spectrum.h"

#include <bit>
#include <numbers>

namespace velmora {
namespace {

/// Complex values with their parts apart, which lets the butterflies run as vectors.
struct SplitComplex {
    WaveTable real;
    WaveTable imaginary;
};

/// The factors of the pass that joins blocks of length n are at n..2n - 1.
const SplitComplex& twiddleFactors() {
    static const SplitComplex factors = [] {
        SplitComplex table{};
        for (int length = 1; length < kWaveLength; length *= 2) {
            for (int k = 0; k < length; ++k) {
                const Partial factor(std::polar(1.0, std::numbers::pi * k / length));
                table.real[length + k] = factor.real();
                table.imaginary[length + k] = factor.imag();
            }
        }
        return table;
    }();
    return factors;
}

std::size_t bitReversed(std::size_t index) {
    std::size_t reversed = 0;
    for (int bit = 0; bit < kWaveIndexBits; ++bit)
        reversed = reversed << 1 | (index >> bit & 1);
    return reversed;
}

void joinBlocks(SplitComplex& data, std::size_t length) {
    const SplitComplex& factors = twiddleFactors();
    for (std::size_t start = 0; start < kWaveLength; start += 2 * length) {
        for (std::size_t k = 0; k < length; ++k) {
            const std::size_t even = start + k;
            const std::size_t odd = even + length;
            const float cosine = factors.real[length + k];
            const float sine = factors.imaginary[length + k];
            const float real = data.real[odd] * cosine - data.imaginary[odd] * sine;
            const float imaginary = data.real[odd] * sine + data.imaginary[odd] * cosine;
            data.real[odd] = data.real[even] - real;
            data.imaginary[odd] = data.imaginary[even] - imaginary;
            data.real[even] += real;
            data.imaginary[even] += imaginary;
        }
    }
}

/// The inverse Fourier transform, unscaled, of `count` values followed by zeros.
SplitComplex inverseTransform(std::size_t count, auto valueAt) {
    // The first passes would only join each value with zeros, that is, repeat it.
    const std::size_t repeats = kWaveLength / std::bit_ceil(count);
    SplitComplex data{};
    for (std::size_t i = 0; i < count; ++i) {
        const Partial value = valueAt(i);
        const std::size_t position = bitReversed(i);
        std::fill_n(&data.real[position], repeats, value.real());
        std::fill_n(&data.imaginary[position], repeats, value.imag());
    }
    for (std::size_t length = repeats; length < kWaveLength; length *= 2)
        joinBlocks(data, length);
    return data;
}

} // namespace

WaveTable synthesise(std::span<const Partial> partials) {
    return inverseTransform(partials.size() + 1, [&](std::size_t h) { return h == 0 ? 0 : partials[h - 1]; }).real;
}

Spectrum analyse(const WaveTable& wave, int count) {
    // For a real signal, the forward transform is the conjugate of the inverse one.
    const SplitComplex bins = inverseTransform(wave.size(), [&](std::size_t n) { return wave[n]; });
    Spectrum spectrum(count);
    for (int h = 1; h <= count; ++h)
        spectrum[h - 1] = Partial(bins.real[h], -bins.imaginary[h]) * (2.0f / kWaveLength);
    return spectrum;
}

float strongestAmplitude(std::span<const Partial> partials) {
    float strongest = 0;
    for (const Partial partial : partials)
        strongest = std::max(strongest, std::norm(partial));
    return std::sqrt(strongest);
}

void normalise(Spectrum& spectrum, float amplitude) {
    const float strongest = strongestAmplitude(spectrum);
    if (strongest == 0)
        return;
    for (Partial& partial : spectrum)
        partial *= amplitude / strongest;
}

} // namespace velmora
