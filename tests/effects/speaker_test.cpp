/*
 * Measures speaker simulations and their tone controls by ear-free means: a small impulse goes
 * through an effect rig, and the frames that come out are the impulse response. The tests read
 * gains at chosen frequencies from that response, or compare its samples with kernel tables.
 * responseOf builds a fresh rig for each measurement, so no filter state passes from one to the
 * next.
 */
#include "effects/stereo_signals.h"

#include "effects/speaker_models.h"

namespace velmora::test {
namespace {

struct Speaker {
    FxType type;
    float knob;
};

// The knob values lie in the middle of their choices, so rounding cannot tip them into a
// neighbour: 1.5 / 6 is the centre of the second of six. The first choice is left out, since knob
// 0 passes the signal unchanged, as the ToneStack test shows.
constexpr Speaker kSpeakers[] = {{FxType::AmpSim, 1.5f / 6},  {FxType::AmpSim, 2.5f / 6}, {FxType::AmpSim, 3.5f / 6},
                                 {FxType::AmpSim, 4.5f / 6},  {FxType::AmpSim, 5.5f / 6}, {FxType::Cabinet, 1.5f / 4},
                                 {FxType::Cabinet, 2.5f / 4}, {FxType::Cabinet, 3.5f / 4}};
constexpr double kProbes[] = {100, 250, 500, 1000, 2000, 3000, 4000, 6000};

StereoSignal responseOf(Speaker speaker, float rate = kRate, float bass = 0.5f, float treble = 0.5f) {
    FxRig rig(speaker.type, {speaker.knob, 0, bass, treble, 0.5f, 0, 0, 0}, rate);
    return smallSignalResponse(rig);
}

TEST(Speakers, HaveABassRollOffAPresencePeakAndASteepTop) {
    for (const Speaker& speaker : kSpeakers) {
        SCOPED_TRACE(&speaker - kSpeakers);
        const StereoSignal response = responseOf(speaker);
        const auto level = [&](double hertz) { return decibels(gainAt(response, hertz)); };
        const double presence = std::max({level(2000), level(2700), level(3400), level(4300)});
        EXPECT_LT(level(40), level(700) - 9);
        EXPECT_GT(presence, level(1100) + 1.5);
        EXPECT_LT(level(10000), presence - 20);
        // The tail must have died away by the end, or cutting the response at 16384 frames would
        // falsify the gains above.
        EXPECT_LT(peakOfLast(1000, response), 1e-6f);
    }
}

TEST(Speakers, DifferFromEachOther) {
    std::vector<StereoSignal> responses;
    for (const Speaker speaker : kSpeakers) {
        const StereoSignal response = responseOf(speaker);
        for (const StereoSignal& other : responses) {
            std::vector<double> differences;
            for (const double hertz : kProbes)
                differences.push_back(decibels(gainAt(response, hertz) / gainAt(other, hertz)));
            // The spread of the differences counts, not their size: a speaker that is 6 dB louder
            // at every probe has a spread of 0 and fails as a mere copy.
            EXPECT_GT(std::ranges::max(differences) - std::ranges::min(differences), 5);
        }
        responses.push_back(response);
    }
}

/// In octaves, the band in which the response lies within 10 dB of its peak.
double bandwidthOf(const StereoSignal& response) {
    std::vector<double> levels;
    for (double hertz = 20; hertz < 20000; hertz *= std::exp2(1 / 24.0))
        levels.push_back(decibels(gainAt(response, hertz)));
    const double top = std::ranges::max(levels);
    const auto inBand = [&](double level) { return level > top - 10; };
    const auto first = std::ranges::find_if(levels, inBand);
    // base() points one past the last level in the band, so the subtraction counts both ends and
    // any dip between them. 48 levels make 2 octaves.
    const auto last = std::ranges::find_if(levels.rbegin(), levels.rend(), inBand).base();
    return static_cast<double>(last - first) / 24;
}

TEST(AmpSim, HasARadioNarrowerThanItsOtherSpeakers) {
    const auto amplifiers = std::span(kSpeakers).first(5);
    const double radio = bandwidthOf(responseOf(amplifiers.back()));
    for (const Speaker& speaker : amplifiers.first(4))
        EXPECT_LT(radio, bandwidthOf(responseOf(speaker)) - 0.4) << &speaker - kSpeakers;
}

TEST(AmpSim, HasEachKernelsLargestTapInItsPlace) {
    const struct {
        int kernel, tap;
        float value;
    } largestTaps[] = {{0, 11, 0.29413f}, {1, 17, -0.27856f}, {2, 16, 0.30188f}, {3, 26, 0.14725f}, {4, 11, -0.24066f}};
    for (const auto& [kernel, tap, value] : largestTaps) {
        const SpeakerKernel& taps = AmpSimFirTables[kernel];
        EXPECT_EQ(taps[tap], value);
        // The projection compares magnitudes but max returns the tap itself, so the sign is
        // checked too.
        EXPECT_EQ(std::ranges::max(taps, {}, [](float t) { return std::abs(t); }), value) << kernel;
    }
    EXPECT_TRUE(std::ranges::all_of(std::span(AmpSimFirTables[4]).subspan(16), [](float t) { return t == 0; }));
}

TEST(AmpSim, PlaysTapZeroAndThenItsKernelBackwards) {
    const StereoSignal response = responseOf(kSpeakers[0]);
    // Frame 0 holds tap 0, frame 1 tap 63 and frame 53 tap 11, the largest; the modulo keeps frame
    // 0 from reading tap 64.
    for (int n = 0; n < 64; ++n)
        EXPECT_NEAR(response[n].left, AmpSimFirTables[0][(64 - n) % 64], 1e-4);
    EXPECT_NEAR(response[64 - 11].right, 0.29413, 1e-4);
}

TEST(Cabinet, SoundsTheSameAtTwiceTheRate) {
    for (const Speaker speaker : std::span(kSpeakers).last(3)) {
        const StereoSignal low = responseOf(speaker);
        const StereoSignal high = responseOf(speaker, 2 * kRate);
        for (const double hertz : kProbes)
            EXPECT_NEAR(decibels(gainAt(high, hertz, kLeft, 2 * kRate) / gainAt(low, hertz)), 0, 0.5) << hertz;
        // A kernel merely spread out with zeros to twice the rate would mirror its response about
        // 48000 Hz, making 45000 Hz as loud as 3000 Hz.
        EXPECT_LT(gainAt(high, 45000, kLeft, 2 * kRate), 0.1);
    }
}

TEST(ToneStack, IsFlatInTheMiddleAndShelvesBassAndTreble) {
    for (const FxType type : {FxType::AmpSim, FxType::Cabinet}) {
        EXPECT_LT(largestDifference(responseOf({type, 0}), impulse(16384)), 1e-3f);
        const StereoSignal bass = responseOf({type, 0}, kRate, 1, 0.5f);
        // Full bass gives a gain of 13.69 at the bottom and leaves the top at 1.
        EXPECT_NEAR(gainAt(bass, 10), 1 + 9 * 1.41, 0.1);
        EXPECT_NEAR(gainAt(bass, 10000), 1, 0.1);
        const StereoSignal treble = responseOf({type, 0}, kRate, 0.5f, 1);
        EXPECT_NEAR(gainAt(treble, 10), 1, 0.1);
        EXPECT_GT(gainAt(treble, 10000), 10);
    }
}

} // namespace
} // namespace velmora::test
