/*
 * Checks distortion curves on their own first, then inside effects whose filters colour the
 * result. Steady inputs expose single points of a curve, while sines expose clipping levels,
 * aliases and gain. Where a filter follows the curve, the expected figures are freed of its gain
 * by dividing by kFilterGain. Tests that reuse one rig rely on it keeping its filter state between
 * runs.
 */
#include "effects/stereo_signals.h"

#include "effects/distortion_curve.h"

namespace velmora::test {
namespace {

constexpr float kFilterGain = 1.41f;

TEST(DistortionCurve, MeetsItsPoints) {
    using enum DistortionCurve::Shape;
    // The two Limiter points pin both slope and stop: 0.1 to 0.8 is a gain of 8, at which -0.2
    // would reach -1.6 but has to come out as -1.
    const struct {
        DistortionCurve::Shape shape;
        float amount1, amount2, x, y;
    } cases[] = {
        {None, 1, 1, 0.3f, 0.3f},         {Atan, 0.4f, 0, 0.5f, 0.78747f},     {Atan, 1, 0, 0.0009f, 0},
        {Cos, 0.2f, 0, 0.25f, 0.17678f},  {Cross, 1, 0, 0.5f, 0.3f},           {Cross, 1, 0, -0.05f, 0.3f},
        {Foldover, 0, 0, -0.7f, -0.7f},   {Foldover, 0.5f, 0, 0.7575f, 0.5f},  {Fuzz, 0.4f, 0.25f, 0.5f, 0.8f},
        {Limiter, 0.5f, 0, 0.1f, 0.8f},   {Limiter, 0.5f, 0, -0.2f, -1},       {Overdrive, 0.5f, 0, -0.5f, -0.88235f},
        {Power, 0.5f, 0, 0.5f, 0.74975f}, {Rectifier, 0.75f, 0, -0.5f, 0.25f}, {Saturator, 0.5f, 0, 0.5f, 0.8f},
        {Square, 0, 0, -0.01f, -1},
    };
    for (const auto& [shape, amount1, amount2, x, y] : cases)
        EXPECT_NEAR(DistortionCurve(shape, amount1, amount2)(x), y, 1e-4) << static_cast<int>(shape);
}

/// With the low-pass that follows, a steady input shows the curve.
float steadyOutput(FxType type, const FxKnobs& knobs, float in) {
    // The last of 2000 frames is read so that the start-up of the filter has passed.
    return FxRig(type, knobs).run(constant(2000, in)).back().left / kFilterGain;
}

TEST(Waveshaper, BendsEachHalfOfTheWaveByItsOwnKnob) {
    constexpr FxKnobs knobs{0.25f, 0, 0.75f, 1, 0, 0, 0, 0};
    EXPECT_NEAR(steadyOutput(FxType::Waveshaper, knobs, 0.5f), -0.5, 1e-3);
    // A single odd curve for both halves would give 0.5 here, so 0.25 shows that the negative half
    // is shaped separately.
    EXPECT_NEAR(steadyOutput(FxType::Waveshaper, knobs, -0.5f), 0.25, 1e-3);
}

TEST(LowFi, CutsTheSignalDownToItsSteps) {
    // Steps are 0.5 apart and values are cut towards zero: -0.6 becomes -0.5, where rounding down
    // would give -1.
    for (const auto& [in, out] : {std::pair{0.49f, 0.0f}, {0.99f, 0.5f}, {-0.6f, -0.5f}})
        EXPECT_NEAR(steadyOutput(FxType::LowFi, {1, 0, 1, 0.5f, 0, 0, 0, 0}, in), out, 1e-3);
}

TEST(LowFi, MirrorsAToneAtItsHoldRate) {
    // Holding a 1200 Hz tone at 1500 Hz folds it down to the difference, 300 Hz, which is where
    // the level is measured.
    const StereoSignal out = FxRig(FxType::LowFi, {0, 1, 1, 0.5f, 0, 0, 0, 0}).run(sine(9600, 1200, 0.5f));
    EXPECT_GT(amplitudeAt(out, 1500 - 1200), 0.5);
}

TEST(LowFi, HoldsOnTheSignedFrameCount) {
    const auto heldRamp = [](std::uint32_t firstFrame) {
        constexpr float kHoldForThreeFrames = 0.35f;
        FxRig rig(FxType::LowFi, {0, kHoldForThreeFrames, 1, 0.5f, 0, 0, 0, 0});
        rig.context.frameCounter = firstFrame;
        StereoSignal ramp(64);
        for (std::size_t n = 0; n < ramp.size(); ++n)
            ramp[n] = Stereo{1, 1} * (0.01f * static_cast<float>(n));
        return rig.run(ramp);
    };
    // As a signed count 2^31 is -2^31, which leaves the same remainder by 3 as 256 does.
    EXPECT_EQ(largestDifference(heldRamp(0x80000000), heldRamp(256)), 0);
    // 512 leaves the remainder 2 by 3, as 2^31 does when read as unsigned. A switch to unsigned
    // arithmetic would make this pair equal and the pair above differ.
    EXPECT_GT(largestDifference(heldRamp(0x80000000), heldRamp(512)), 0.01f);
}

TEST(ModWheel, MovesTheFiltersOfDistortAndLowFiWhileTheKnobsStandStill) {
    const struct {
        FxType type;
        FxKnobs knobs;
    } cases[] = {{FxType::Distort, {1, 1, 0, 0.2f, 0, 0.75f, 1, 0}}, {FxType::LowFi, {0, 0, 0.2f, 1, 0, 0, 0, 0}}};
    for (const auto& [type, knobs] : cases) {
        FxRig rig(type, knobs);
        rig.run(constant(64000, 0));
        const double closed = amplitudeAt(rig.run(sine(4800, 2500, 0.1f)), 2500);
        for (int tick = 0; tick < 200; ++tick) {
            // The wheel moves in small steps, one per 16 frames, while no parameter is stored. A
            // filter recalculated only on a knob change would stay closed.
            rig.context.modWheelSmoothed = smoothed(rig.context.modWheelSmoothed, 0.6f, 0.99f);
            rig.run(constant(16, 0));
        }
        EXPECT_GT(amplitudeAt(rig.run(sine(4800, 2500, 0.1f)), 2500), 10 * closed);
    }
}

TEST(Distort, RectifiesLimitsAndRoundsTheWave) {
    FxRig rig(FxType::Distort, {0.5f, 0.5f, 1, knobForHertz(500), 0, 0.75f, 0.5f, 0});
    const StereoSignal out = rig.run(sine(4800, 500, 0.1f));
    const auto [lowest, highest] = std::ranges::minmax(out, {}, kLeft);
    EXPECT_NEAR(lowest.left, 0, 1e-6);
    EXPECT_NEAR(highest.left, 0.625, 1e-4);
}

TEST(ClipperDistortion, ClipsTheTwoHalvesAsSymSays) {
    for (const auto& [symmetry, span] : {std::pair{0.5f, 0.5}, {0.25f, 0.375}, {1.0f, 0.25}}) {
        FxRig rig(FxType::ClipDistort, {1, 0, 0.2f, symmetry, 1, 0, 0.5f, 0});
        const StereoSignal out = rig.run(sine(24000, 1000, 0.5f));
        // The last 480 frames hold ten periods of the tone, after the start has settled. The
        // distance between the extremes is used because a constant offset does not alter it. The
        // expected value is 0.5 - |symmetry - 0.5| / 2, so 0.25 gives 0.375.
        const auto [lowest, highest] = std::ranges::minmax(std::span(out).last(480), {}, kLeft);
        EXPECT_NEAR(highest.left - lowest.left, span, 0.01);
    }
}

TEST(MultiDistort, NormUndoesTheGainOfTheCurve) {
    for (const auto& [norm, gain] : {std::pair{0.0f, 8.0}, {1.0f, 1.0}}) {
        FxRig rig(FxType::MultiDistort, {6.5f / 12, 0.5f, 0.5f, 0, norm, 1, 0, 0.5f});
        const double out = amplitudeAt(rig.run(sine(9600, 1000, 0.02f)), 1000);
        // At 0.02 the tone stays small even after a gain of 8, and the filter gain is divided out
        // twice.
        EXPECT_NEAR(out / 0.02 / (kFilterGain * kFilterGain), gain, 0.03 * gain);
    }
}

} // namespace
} // namespace velmora::test
