/*
 * Checks the numeric side of the sound engine: truncation that saturates, the small-angle series,
 * a few landmarks of the lookup tables and the mapping from a 0 to 1 position to note lengths.
 * Noise is random, so it is judged by statistics: slopeOf compares the power at two periods, and a
 * long run of pink samples is bounded and averaged.
 */
#include "dsp/lookup_tables.h"
#include "dsp/noise.h"
#include "dsp/note_lengths.h"

#include <gtest/gtest.h>

#include <complex>
#include <numbers>
#include <vector>

namespace velmora {
namespace {

TEST(Math, TruncationSaturates) {
    EXPECT_EQ(truncateToInt(-2.9f), -2);
    EXPECT_EQ(truncateToInt(0x1p31f), INT32_MAX);
    EXPECT_EQ(truncateToInt(-INFINITY), INT32_MIN);
    EXPECT_EQ(truncateToInt(NAN), 0);
}

TEST(Math, TheSineAndCosineSeriesHoldOverTheirRange) {
    for (float angle = 0.0001f; angle < 1.3f; angle *= 1.05f) {
        const auto [sine, cosine] = smallAngleSineCosine(angle);
        EXPECT_NEAR(sine / std::sin(angle), 1, 3e-7f);
        EXPECT_NEAR(cosine, std::cos(angle), 3e-7f);
    }
}

TEST(LookupTables, SpanTheirRanges) {
    const LookupTables& tables = lookupTables();
    // With 65536 entries to a cycle, entry 16384 is a quarter turn, where the sine peaks at 1.
    // Entry 49152 is three quarters, where the bipolar sine is -1 and the unipolar one 0.
    EXPECT_FLOAT_EQ(tables.sineTable[16384], 1);
    EXPECT_NEAR(tables.sineTableUnipolar[49152], 0, 1e-6f);
    EXPECT_FLOAT_EQ(tables.curveTable[32768], 640);
    EXPECT_NEAR(tables.cutoffAt(5), 20477.83f, 0.02f);
    EXPECT_EQ(tables.cutoffAt(-1), 20);
    // NaN fails every ordered comparison, so the clamp has to send it to the lower limit of 20.
    EXPECT_EQ(tables.cutoffAt(NAN), 20);
}

TEST(NoteLengths, EachSectionRunsItsOwnWay) {
    const auto endsAndMiddle = [](auto length) { return std::array{length(0), length(0.5f), length(1)}; };
    EXPECT_EQ(endsAndMiddle(syncedSpeedLength), (std::array{0.0f, 2.0f / 3, 1.0f / 48}));
    EXPECT_EQ(endsAndMiddle(syncedTimeLength), (std::array{1.0f / 48, 0.75f, 18.0f}));
    EXPECT_EQ(endsAndMiddle(syncedFadeLength), (std::array{-1.0f / 48, 0.0f, 1.0f / 48}));
    EXPECT_EQ(endsAndMiddle(syncedDelayLength), (std::array{1.0f / 48, 0.125f, 0.75f}));
}

/// How much the power density changes in an octave, in dB, from a period of 160 frames to one of 10.
double slopeOf(auto nextSample) {
    std::vector<float> signal(1 << 18);
    std::ranges::generate(signal, nextSample);
    const auto powerAt = [&](int period) {
        // 640 frames hold 4 whole cycles of period 160 and 64 of period 10, so a constant offset
        // cancels out of both bins. The last 384 frames do not fill a window and are left out.
        constexpr std::size_t kWindow = 640;
        double power = 0;
        for (std::size_t start = 0; start + kWindow <= signal.size(); start += kWindow) {
            std::complex<double> bin;
            for (std::size_t n = 0; n < kWindow; ++n)
                bin += std::polar(1.0, 2 * std::numbers::pi * n / period) * double{signal[start + n]};
            power += std::norm(bin);
        }
        return power;
    };
    // Periods 160 and 10 are a factor of 16 apart, which is 4 octaves. Pink noise loses about 12
    // dB over them, hence -3 for each.
    return 10 * std::log10(powerAt(10) / powerAt(160)) / 4;
}

TEST(Noise, WhiteIsFlatAndPinkFallsByThreeDecibels) {
    NoiseGenerator noise;
    PinkNoise pink;
    EXPECT_NEAR(slopeOf([&] { return noise.white(); }), 0, 0.3);
    EXPECT_NEAR(slopeOf([&] { return pink.pinkNoise(noise); }), -3, 0.5);
}

TEST(Noise, PinkStaysInRangeAndCentred) {
    constexpr int kFrames = 1 << 20;
    NoiseGenerator noise;
    PinkNoise pink;
    double sum = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        const float sample = pink.pinkNoise(noise);
        // An assertion instead of an expectation, so that the first sample out of range ends the
        // test.
        ASSERT_LE(std::abs(sample), 1);
        sum += sample;
    }
    EXPECT_NEAR(sum / kFrames, 0, 0.005);
}

} // namespace
} // namespace velmora
