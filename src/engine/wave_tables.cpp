/*
 * Computes the tables that the oscillators read: two banks of waves and a set of phase warps. Bank
 * waves are synthesised from their spectra with fewer partials at each higher level, save for the
 * simple shapes that level 0 keeps as they are. The warps are index tables that squeeze one half
 * of a cycle and stretch the other. All of it is built once, in the constructor.
 */
#include "engine/wave_tables.h"

#include "dsp/math.h"
#include "engine/waves/partial_table.h"
#include "platform/os/memory.h"

#include <numeric>

namespace velmora {
namespace {

/// A measure of how large a wave is.
using Measure = float (*)(const WaveTable&);

float absoluteSum(const WaveTable& wave) {
    return std::transform_reduce(wave.begin(), wave.end(), 0.0f, std::plus(), [](float x) { return std::abs(x); });
}

float peakOf(const WaveTable& wave) {
    const auto larger = [](float a, float b) { return std::max(a, b); };
    return std::transform_reduce(wave.begin(), wave.end(), 0.0f, larger, [](float x) { return std::abs(x); });
}

/// The lowest `count` partials of `row`, made to `measure` as much as `reference` times the strongest of them.
WaveTable bandLimited(const Spectrum& row, int count, Measure measure, float reference) {
    constexpr float kSilentAmplitude = 0.0001f;
    const auto partials = std::span(row).first(count);
    const float strongest = strongestAmplitude(partials);
    // A silent wave would measure close to 0 and make the division below blow up.
    if (strongest < kSilentAmplitude)
        return {};
    WaveTable wave = synthesise(partials);
    // With a strongest partial of 0.5, a reference of 1 and a measured peak of 1.25, the gain is
    // 0.4, which brings the peak to 0.5.
    const float gain = strongest * reference / measure(wave);
    for (float& value : wave)
        value *= gain;
    return wave;
}

int bankAPartialCount(int level) {
    constexpr double kBandwidth = 44000;
    constexpr double kMiddleC = 262;
    constexpr double kOctavesPerLevel = 5.0 / 12;
    if (level == 0)
        return PartialTable::kBankAPartialCount;
    // A level spans five semitones: level 1 has its fundamental near 350 Hz, and 44000 / 350
    // leaves 125 partials.
    return static_cast<int>(kBandwidth / (kMiddleC * std::exp2(kOctavesPerLevel * level)));
}

void buildBankA(decltype(WaveTables::waveBankA)& bank) {
    for (int wave = 0; wave < kBankAWaveCount; ++wave) {
        const WaveTable direct = PartialTable::directShape(wave);
        const Spectrum row = PartialTable::bankARow(direct);
        const float reference = absoluteSum(direct);
        for (int level = 0; level < WaveTables::kBankALevelCount; ++level) {
            const bool staysDirect = level == 0 && wave < kFirstComplexWave;
            bank[level][wave] =
                staysDirect ? direct : bandLimited(row, bankAPartialCount(level), absoluteSum, reference);
        }
    }
}

void buildBankB(decltype(WaveTables::waveBankB)& bank) {
    const std::vector<Spectrum> rows = PartialTable::bankBRows();
    // Each level halves the partial count. With a reference of 1, a wave's peak is scaled to the
    // amplitude of its strongest partial.
    for (int level = 0; level < WaveTables::kBankBLevelCount; ++level) {
        for (int row = 0; row < kBankBWaveCount; ++row)
            bank[level][row] = bandLimited(rows.at(row), PartialTable::kBankBPartialCount >> level, peakOf, 1);
    }
}

/// Fits the first half of the wave into `firstShare` of the cycle, and the second half into the rest.
void buildWarp(WarpTable& table, float firstShare) {
    constexpr float kHalf = kWaveLength / 2;
    constexpr float kLast = kWaveLength - 1;
    // A share of 0.25 reads the first half in steps of 2 and the second in steps of two thirds.
    // The share must lie strictly between 0 and 1, or a step divides by zero.
    const int split = static_cast<int>(firstShare * kWaveLength);
    const float firstStep = 0.5f / firstShare;
    const float secondStep = 0.5f / (1 - firstShare);
    for (int i = 0; i < split; ++i)
        table[i] = static_cast<std::uint16_t>(static_cast<float>(i) * firstStep);
    for (int i = split; i < kWaveLength; ++i)
        table[i] = static_cast<std::uint16_t>(std::min(static_cast<float>(i - split) * secondStep + kHalf, kLast));
}

void buildWarps(decltype(WaveTables::phaseWarpTables)& tables) {
    for (int shape = 0; shape < WaveTables::kWarpShapeCount; ++shape) {
        const float symmetry = static_cast<float>(shape) / (WaveTables::kWarpShapeCount - 1);
        // Shares run from 0.01 to 0.99. At kNoWarp an exact 0.5 makes both steps 1, so each index
        // maps to itself.
        buildWarp(tables[shape], shape == WaveTables::kNoWarp ? 0.5f : symmetry * 0.98f + 0.01f);
    }
}

} // namespace

WaveTables::WaveTables() {
    preferLargePages(std::as_writable_bytes(std::span(this, 1)));
    buildBankA(waveBankA);
    buildBankB(waveBankB);
    buildWarps(phaseWarpTables);
}

const WaveTables& waveTables() {
    // The first call builds every table while callers on other threads wait; later calls just
    // return the reference.
    static const WaveTables tables;
    return tables;
}

} // namespace velmora
