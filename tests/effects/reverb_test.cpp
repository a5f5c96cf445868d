/*
 * Sends impulses and tones through the reverb and checks when the sound starts, how fast it decays
 * and what the filters remove. Impulse tails run at 44100 Hz by default, the rate to which the
 * expected comb lengths in frames belong. Most cases vary one or two knobs of a shared plain
 * setting.
 */
#include "effects/stereo_signals.h"

namespace velmora::test {
namespace {

constexpr FxKnobs kPlainRoom{.a = 0, .b = 0, .c = 0, .d = 1, .e = 0, .f = 0, .g = 0.75f, .h = 0};

StereoSignal tail(const FxKnobs& knobs, int frames, float rate = 44100) {
    return FxRig(FxType::Reverb, knobs, rate).run(impulse(frames));
}

// The energy of the right side is summed without dividing by the length, so only spans of equal
// length can be compared.
double levelInDecibels(std::span<const Stereo> signal) {
    double energy = 0;
    for (const Stereo frame : signal)
        energy += frame.right * frame.right;
    return decibels(std::sqrt(energy));
}

TEST(Reverb, SizeSetsTheRateOfDecay) {
    // The tail is soon that of the longest combs, which turn 27 times in a second.
    for (const auto& [size, feedback] : {std::pair{0.0f, 0.65}, {0.5f, 0.91}, {1.0f, 0.98}}) {
        FxKnobs knobs = kPlainRoom;
        knobs.b = size;
        const StereoSignal out = tail(knobs, 66150);
        // Both windows last a quarter of a second and start exactly one second apart. Dividing the
        // fall by the loss per turn gives the number of turns, close to the 27 of the longest
        // combs.
        const double fall =
            levelInDecibels(std::span(out).last(11025)) - levelInDecibels(std::span(out).subspan(11025, 11025));
        EXPECT_NEAR(fall / decibels(feedback), 30, 5) << size;
    }
}

TEST(Reverb, StartsAfterThePreDelayAndTheShortestComb) {
    FxKnobs knobs = kPlainRoom;
    knobs.a = 0.5f; // 16 ms
    knobs.f = 8 / 13.0f + 1e-4f;
    const StereoSignal out = tail(knobs, 4000);
    EXPECT_EQ(onset(out, kLeft), 706 + 1046 + 7);
    EXPECT_EQ(onset(out, kRight), 706 + 1069 + 257);
}

TEST(Reverb, DampAndTheFiltersShapeTheTail) {
    const auto loss = [](float FxKnobs::*knob, float value, double hertz) {
        FxKnobs knobs = kPlainRoom;
        knobs.b = 0.5f;
        const auto level = [&] {
            const StereoSignal out = FxRig(FxType::Reverb, knobs).run(sine(24000, hertz, 0.1f));
            return levelInDecibels(out);
        };
        // The lambda reads knobs by reference and builds a new rig on each call, so the second
        // call measures the changed knob without an old tail.
        const double before = level();
        knobs.*knob = value;
        return before - level();
    };
    EXPECT_GT(loss(&FxKnobs::c, 1, 9000), 1);
    EXPECT_GT(loss(&FxKnobs::d, 0.4f, 5000), 20);
    EXPECT_GT(loss(&FxKnobs::e, 0.8f, 100), 20);
}

TEST(Reverb, LeavesNoOffsetWhenItsHighPassIsTurnedOffUnderASound) {
    FxKnobs knobs = kPlainRoom;
    knobs.e = 0.4f;
    FxRig rig(FxType::Reverb, knobs);
    // 4900 frames end about a quarter of a cycle past a zero crossing, so the high-pass is
    // switched off while it holds a value that could linger as an offset.
    rig.run(sine(4900, 110, 0.5f));
    rig.setKnobs(kPlainRoom);
    EXPECT_LT(peakOfLast(100, rig.run(constant(96000, 0))), 1e-6f);
}

TEST(Reverb, KeepsItsCombsApartWhereTheyOutgrowTheirLines) {
    FxKnobs knobs = kPlainRoom;
    knobs.g = 1;
    // When the longest comb has to be cut to 16384 frames, the shortest must shrink in proportion,
    // to 10063. Cutting each comb separately could make several equally long.
    const int longestFits = 16384 * 1046 / 1703;
    EXPECT_NEAR(onset(tail(knobs, 20000, 384000), kLeft), 193 + longestFits + 7, 3);
}

} // namespace
} // namespace velmora::test
