/*
 * Plays the designed programs of each factory bank and checks that they are about equally loud, do
 * not overload, carry little offset and fade out after release. Each test takes one share of one
 * bank and passes its programs to expectFairLevels, which plays a note, listens to its tail, then
 * plays a loud chord, all on one player. The figures are also printed, in dBFS.
 */
#include "banks/factory_player.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numeric>

namespace velmora::test {
namespace {

constexpr double kHeldSeconds = 3;
constexpr int kWindowFrames = kRate / 10;
constexpr int kLongestTailSeconds = 20;
constexpr int kShares = 4; // of a bank, so that the walk spreads over the cores

// The projection only steers the search: ranges::max returns the sample with its sign, so the
// magnitude is taken once more. The channels must not be empty.
double peakOf(const host::StereoAudio& audio) {
    const auto magnitude = [](float sample) { return std::abs(sample); };
    return decibels(std::max(magnitude(std::ranges::max(audio.left, {}, magnitude)),
                             magnitude(std::ranges::max(audio.right, {}, magnitude))));
}

double offsetOf(const std::vector<float>& channel) {
    return decibels(std::abs(std::accumulate(channel.begin(), channel.end(), 0.0)) /
                    static_cast<double>(channel.size()));
}

/// The RMS level of the loudest tenth of a second.
double loudnessOf(const host::StereoAudio& audio) {
    // Windows of 4800 frames start every 1200, so a loud moment is not split between two. Audio
    // shorter than one window counts as silent.
    double loudest = 0;
    for (std::size_t start = 0; start + kWindowFrames <= audio.left.size(); start += kWindowFrames / 4) {
        double energy = 0;
        for (std::size_t frame = start; frame < start + kWindowFrames; ++frame)
            energy += audio.left[frame] * audio.left[frame] + audio.right[frame] * audio.right[frame];
        loudest = std::max(loudest, energy);
    }
    // The energy is summed over two channels, hence the mean over 2 * 4800 values.
    return decibels(std::sqrt(loudest / (2 * kWindowFrames)));
}

/// Counts up to and with the first second that stays below -70 dBFS.
int secondsUntilSilent(FactoryPlayer& player) {
    // A sound that never fades gives 21, one more than the limit, and so fails the check of the
    // tail.
    int seconds = 1;
    while (peakOf(player.play(1)) > -70 && seconds <= kLongestTailSeconds)
        ++seconds;
    return seconds;
}

void expectFairLevels(const FactoryProgram& program) {
    SCOPED_TRACE(program.label());
    FactoryPlayer player(program);
    const host::StereoAudio note = player.hold({60}, 100, kHeldSeconds);
    // Must follow the note directly, since hold has just released the key and the player goes on
    // from there. The chord comes later, so that it is not counted in the tail.
    const int tail = secondsUntilSilent(player);
    const double chordPeak = peakOf(player.hold({48, 55, 60, 64}, 127, kHeldSeconds));
    const double peak = peakOf(note);
    const double loudness = loudnessOf(note);
    const double offset = std::max(offsetOf(note.left), offsetOf(note.right));

    // For whoever designs the sounds.
    std::printf("%-30s peak %5.1f  loudness %5.1f  chord %5.1f  offset %4.0f dBFS  tail %2d s\n",
                program.label().c_str(), peak, loudness, chordPeak, offset, tail);

    EXPECT_NEAR(peak, -15, 9);
    EXPECT_LT(chordPeak, 0);
    EXPECT_LT(offset, -54);
    EXPECT_LE(tail, kLongestTailSeconds);
    // Only names with a category before a colon are held to a loudness: -22 to -16 dBFS for bass
    // and sub, -25 to -19 for the others.
    if (program.nameHas("^[a-z-]+:")) {
        const bool isBass = program.nameHas("^(bass|sub):");
        EXPECT_NEAR(loudness, isBass ? -19 : -22, 3);
    }
}

class FactoryLevels : public testing::TestWithParam<std::tuple<int, int>> {};
INSTANTIATE_TEST_SUITE_P(Each, FactoryLevels,
                         testing::Combine(testing::Range(0, kFactoryBankCount), testing::Range(0, kShares)),
                         [](const auto& info) {
                             return "Bank" + std::to_string(std::get<0>(info.param)) + "Share" +
                                    std::to_string(std::get<1>(info.param));
                         });

TEST_P(FactoryLevels, AreEvenAndDieAway) {
    const auto [bank, share] = GetParam();
    // The integer division cuts the bank into runs: of 128 programs, 0 to 31 would be share 0 and
    // 96 to 127 share 3.
    for (const FactoryProgram& program : designedPrograms(bank))
        if (program.number * kShares / kProgramCount == share)
            expectFairLevels(program);
}

} // namespace
} // namespace velmora::test
