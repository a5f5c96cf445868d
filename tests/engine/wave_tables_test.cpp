/*
 * Checks the tables that oscillators read: their harmonics per note, loudness, distinct timbres,
 * phase warps and the rule text that describes spectra. Most tests turn a finished table back into
 * partials and compare those, so they cover both the making of a table and the choice of table for
 * a note. The tables come from one shared set that the tests only read.
 */
#include "engine/wave_tables.h"
#include "engine/waves/partial_rules.h"
#include "engine/waves/partial_table.h"

#include <gmock/gmock.h>

#include <numbers>
#include <numeric>

namespace velmora {
namespace {

const WaveTable& tableOf(int wave, int note = 0) {
    return *waveTables().tableFor(wave, note);
}

float peakOf(const WaveTable& wave) {
    return std::max(std::ranges::max(wave), -std::ranges::min(wave));
}

// Index 0 holds the first harmonic, so the size left after dropping the near-zero tail is the
// number of the highest harmonic. A silent wave gives 0.
int highestHarmonicOf(const WaveTable& wave) {
    Spectrum spectrum = analyse(wave, PartialTable::kBankAPartialCount);
    while (!spectrum.empty() && std::abs(spectrum.back()) < 1e-5f)
        spectrum.pop_back();
    return static_cast<int>(spectrum.size());
}

/// The amplitudes of the lowest 64 harmonics, in dB below the strongest and down to 45.
std::vector<float> timbreOf(const WaveTable& wave) {
    Spectrum spectrum = analyse(wave, PartialTable::kBankBPartialCount);
    normalise(spectrum);
    std::vector<float> timbre;
    // Only the magnitude counts, so waves that differ just in phase get the same timbre. An absent
    // partial has a logarithm of minus infinity, which the floor turns into -45.
    for (const Partial partial : spectrum)
        timbre.push_back(std::max(20 * std::log10(std::abs(partial)), -45.0f));
    return timbre;
}

TEST(Spectrum, SynthesisSumsThePartials) {
    Spectrum partials(70);
    // An amplitude of -i is a sine and a real one a cosine. Index 69 is harmonic 70, hence the 140
    // pi.
    partials[0] = {0, -1};
    partials[69] = 0.5f;
    const WaveTable expected = tabulate([](double x) {
        return static_cast<float>(std::sin(2 * std::numbers::pi * x) + 0.5 * std::cos(140 * std::numbers::pi * x));
    });
    EXPECT_THAT(synthesise(partials), testing::Pointwise(testing::FloatNear(1e-5f), expected));
}

TEST(WaveTables, HigherNotesGetFewerHarmonics) {
    constexpr int kSaw = 1;
    constexpr int kSaw2 = 20;
    // The notes come in pairs on both sides of a switch, such as 59 and 60, to pin down the first
    // note that uses the smaller table.
    const std::tuple<int, int, int> cases[] = {
        {kSaw, 59, 2047}, {kSaw, 60, 125}, {kSaw, 64, 125}, {kSaw, 65, 94},  {kSaw, 119, 5},  {kSaw, 127, 3},
        {kSaw2, 83, 64},  {kSaw2, 84, 32}, {kSaw2, 94, 32}, {kSaw2, 95, 16}, {kSaw2, 107, 8}, {kSaw2, 127, 8},
    };
    for (const auto& [wave, note, harmonics] : cases)
        EXPECT_EQ(highestHarmonicOf(tableOf(wave, note)), harmonics) << "wave " << wave << ", note " << note;
}

TEST(WaveTables, BankAKeepsItsShapesAndLoudnessAcrossLevels) {
    const auto size = [](const WaveTable& wave) {
        return std::accumulate(wave.begin(), wave.end(), 0.0, [](double sum, float x) { return sum + std::abs(x); });
    };
    for (int wave = 0; wave < kBankAWaveCount; ++wave) {
        const WaveTable direct = PartialTable::directShape(wave);
        const Spectrum expected = PartialTable::bankARow(direct);
        for (const int note : {0, 60, 90}) {
            EXPECT_NEAR(size(tableOf(wave, note)) / size(direct), 1, 0.001) << wave;
            Spectrum actual = analyse(tableOf(wave, note), 22);
            // Scaling both spectra alike leaves the shape to compare. The difference is between
            // complex values, so a shifted phase fails as well.
            normalise(actual);
            for (std::size_t i = 0; i < actual.size(); ++i)
                ASSERT_LT(std::abs(actual[i] - expected[i]), 0.001f) << "wave " << wave << ", note " << note;
        }
    }
    // At the top, Rez 1 has lost its strongest partial, and is not made louder for it.
    EXPECT_LT(size(tableOf(4, 127)), 0.7 * size(tableOf(4)));
}

TEST(WaveTables, BankBHasItsLevelsAndSoundsOnEveryNote) {
    ASSERT_EQ(PartialTable::bankBRows().size(), std::size_t{kBankBWaveCount});
    const auto expectedPeak = [](int wave) {
        return wave == 16 ? 0.9955f : wave == 42 ? 1.065f : wave == 67 ? 0.35f : 1;
    };
    for (int wave = kFirstBankBWave; wave < kWaveCount; ++wave) {
        EXPECT_NEAR(peakOf(tableOf(wave)), expectedPeak(wave), 1e-4f) << wave;
        EXPECT_GT(peakOf(tableOf(wave, 127)), 0.3f) << wave;
    }
}

TEST(WaveTables, NoTwoWavesOfBankBSoundAlike) {
    std::vector<std::vector<float>> timbres;
    for (int wave = kFirstBankBWave; wave < kWaveCount; ++wave) {
        const std::vector<float> timbre = timbreOf(tableOf(wave));
        // Only earlier waves are in the list, so each pair is compared once and no wave meets
        // itself. A difference of 1 dB in all 64 harmonics is a distance of 8, which is too close.
        for (int other = kFirstBankBWave; const auto& otherTimbre : timbres) {
            const float squaredDistance =
                std::transform_reduce(timbre.begin(), timbre.end(), otherTimbre.begin(), 0.0f, std::plus(),
                                      [](float a, float b) { return (a - b) * (a - b); });
            EXPECT_GT(std::sqrt(squaredDistance), 12) << "waves " << other << " and " << wave;
            ++other;
        }
        timbres.push_back(timbre);
    }
}

TEST(WaveTables, WarpsRiseThroughBothHalvesOfTheWave) {
    const auto& warps = waveTables().phaseWarpTables;
    for (const WarpTable& warp : warps) {
        ASSERT_TRUE(std::ranges::is_sorted(warp));
        ASSERT_LT(warp.back(), kWaveLength);
    }
    // The value 2048 is the middle of the wave. The first table gets there in 40 steps and table
    // 255 in 2044, close to an even pace, while the table for no warp gives back its index.
    EXPECT_EQ(warps[0][39], 1950);
    EXPECT_EQ(warps[0][40], 2048);
    EXPECT_EQ(warps[255][2044], 2048);
    EXPECT_EQ(warps[511][4095], 4048);
    EXPECT_EQ(warps[WaveTables::kNoWarp][3000], 3000);
}

TEST(PartialRules, ASlipInTheTextIsAnError) {
    // The cases include misspelt words, missing or surplus numbers, an empty item between commas,
    // and partial 65 where only 64 are allowed.
    for (const char* rules : {"seris 1", "peak 3 2", "series one", "series 1 lowpass 3", "series 1,, odd 1", "level",
                              "partials 65=1", "partials 1=1 2"})
        EXPECT_THROW(spectrumFromRules(rules, 64), std::logic_error) << rules;
}

} // namespace
} // namespace velmora
