/*
 * Sends impulses, silence and steady levels through delay effects and compares the frame at which
 * an echo starts, its signed size or the final peak with figures worked out by hand. Most tests
 * build an FxRig, may change its stored parameters between runs, and read the returned signal. The
 * rig keeps its delay contents and ramps from one run to the next, so the order of runs is part of
 * a test. The tape line is also driven directly, frame by frame, without a rig.
 */
#include "effects/stereo_signals.h"

#include "effects/tape_delay_line.h"
#include "params/value_text.h"

namespace velmora::test {
namespace {

const float k10Ms = knobForMilliseconds(10); // 481 frames
const float k20Ms = knobForMilliseconds(20);
// Multiplied by 14.99 this gives 10.5, midway between two whole numbers, so float rounding cannot
// tip the choice into a neighbouring one.
constexpr float kQuarterNote = 10.5f / 14.99f;

/// The signed size of the echo around a frame, whatever the filters have smeared it to.
double echoAt(const StereoSignal& signal, int frame, Channel channel = kLeft) {
    // The sum over 24 frames keeps the sign and total of a smeared echo. There is no bounds check,
    // so the signal must reach at least 16 frames past the given frame.
    double sum = 0;
    for (int n = frame - 8; n < frame + 16; ++n)
        sum += signal[n].*channel;
    return sum;
}

TEST(MonoDelay, RepeatsInPhaseOrInvertedByItsFeedback) {
    for (const auto& [knob, ratio] : {std::pair{0.25f, 0.495}, {0.5f, 0}, {0.75f, -0.495}}) {
        const StereoSignal out = FxRig(FxType::MonoDelay, {k10Ms, knob, 1, 0, 0.5f, 0, 0, 0}).run(impulse(2000));
        EXPECT_EQ(onset(out, kLeft), 481);
        EXPECT_EQ(onset(out, kRight), 481 + 64);
        EXPECT_NEAR(echoAt(out, 481), 1, 0.01);
        EXPECT_NEAR(echoAt(out, 962), ratio, 0.02);
    }
}

TEST(MonoDelay, FollowsTheSyncSwitchWhileTheKnobsStandStill) {
    FxRig rig(FxType::MonoDelay, {kQuarterNote, 0.5f, 1, 0, 0, 0, 0, 0});
    rig.params.store(Param::FxDelayFree, 0);
    EXPECT_EQ(onset(rig.run(impulse(25000)), kLeft), 24001);
}

TEST(MonoDelay, GlidesToANearLengthAndJumpsToAFarOne) {
    for (const auto& [milliseconds, expected] : {std::pair{20.0f, 496}, {200.0f, 9601}}) {
        FxRig rig(FxType::MonoDelay, {k10Ms, 0.5f, 1, 0, 0, 0, 0, 0});
        rig.run(constant(16, 0));
        // The old length has to be in use before the knob moves. The impulse is heard once the
        // delay equals the time since it entered: gliding from 481 towards 961 frames, that
        // happens near 496. A jump to 200 ms puts it at the full 9601.
        rig.params.store(fxKnob(0, 0), knobForMilliseconds(milliseconds));
        EXPECT_NEAR(onset(rig.run(impulse(10000)), kLeft), expected, 2);
    }
}

TEST(MonoDelay, DiesAwayWithAnOpenLowPassAtLowRates) {
    for (const float rate : {8000.0f, 32000.0f}) {
        FxRig rig(FxType::MonoDelay, {0, 0, 1, 0, 0, 0, 0, 0}, rate);
        EXPECT_LT(peakOfLast(100, rig.run(impulse(30000))), 0.01f);
    }
}

class StereoEcho : public testing::TestWithParam<FxType> {};
INSTANTIATE_TEST_SUITE_P(, StereoEcho, testing::Values(FxType::StereoDelay, FxType::TapeDelay));

TEST_P(StereoEcho, CrossFeedCarriesAnEchoToTheOtherSide) {
    const StereoSignal out = FxRig(GetParam(), {k10Ms, k20Ms, 0.5f, 0.75f, 1, 0, 0, 0}).run(impulse(2000, {1, 0}));
    EXPECT_NEAR(onset(out, kLeft), 481, 1);
    EXPECT_NEAR(onset(out, kRight), 481 + 965, 1);
    EXPECT_NEAR(echoAt(out, 481 + 965, kRight), 0.495, 0.02);
}

TEST_P(StereoEcho, FeedEqualMakesBothSidesDecayAlike) {
    const StereoSignal out = FxRig(GetParam(), {k10Ms, k20Ms, 0.75f, 1, 1, 0, 0, 1}).run(impulse(2000));
    // The right side has made one round trip here and the left side two, in almost the same time
    // (1930 and 1443 frames, counted from echoes at 965 and 481). Equal levels therefore need a
    // left feedback near 0.704, whose square is 0.495.
    EXPECT_NEAR(std::abs(echoAt(out, 2 * 965, kRight)), 0.495, 0.02);
    EXPECT_NEAR(std::abs(echoAt(out, 3 * 481, kLeft)), 0.495, 0.02);
}

// A host may leave a switch at exactly 0.5: the texts must still say what is heard.
TEST_P(StereoEcho, TheTextsSayWhatTheSwitchesDoAtTheirMiddle) {
    // The echo of a left impulse, and the text of one knob.
    const auto run = [](float delayFree, float feedEqual, int knob) {
        FxRig rig;
        rig.params.store(Param::FxType, choiceValue(Param::FxType, GetParam()));
        rig.params.store(Param::FxDelayFree, delayFree);
        rig.load(GetParam(), {k10Ms, k20Ms, 0.5f, 0.75f, 1, 0, 0, feedEqual});
        const StereoSignal out = rig.run(impulse(2000, {1, 0}));
        return std::pair{out, std::string(parameterText(indexOf(fxKnob(0, knob)), rig.params))};
    };

    const auto [timed, time] = run(0.5f, 0, 0);
    // Both sides of the comparison are yes-or-no answers, so either reading of the switch passes
    // as long as text and sound agree.
    EXPECT_EQ(time.ends_with(" ms"), std::abs(onset(timed, kLeft) - 481) <= 1) << time;

    const auto [crossed, cross] = run(1, 0.5f, 3);
    EXPECT_EQ(cross == "Off", std::abs(echoAt(crossed, 481 + 965, kRight)) < 0.1) << cross;
}

TEST_P(StereoEcho, ReachesItsLongestTimeAtTheHighestRate) {
    FxRig rig(GetParam(), {1, 1, 0.5f, 0.5f, 1, 0, 0, 0}, 384000);
    rig.run(constant(300000, 0));
    EXPECT_NEAR(onset(rig.run(impulse(263000)), kLeft), 262142, 1);
}

TEST(CombEffect, PassesAnImpulseFromSideToSide) {
    // Periods of 100 and 200 frames, and feedbacks of 0.5 and -1.
    FxRig rig(FxType::Comb, {knobForHertz(481), 0.53125f, 0, 0, knobForHertz(239.5f), 0, 0, 0});
    // The impulse crosses to the right in 200 frames, returns to the left 100 frames later at 0.5,
    // and crosses again by frame 500 with the factor -1, which gives -0.5.
    const StereoSignal out = rig.run(impulse(600, {1, 0}));
    EXPECT_NEAR(out[200].right, 1, 1e-4);
    EXPECT_NEAR(out[300].left, 0.5, 1e-4);
    EXPECT_NEAR(out[500].right, -0.5, 1e-4);
}

TEST(ChorusDelay, RepeatsTheDrySignalAtMixZero) {
    FxRig rig(FxType::ChorusDelay, {0.5f, 0, 0, 0, k10Ms, 0.5f, 0.8f, 0});
    rig.params.store(Param::FxMix, 0);
    rig.run(constant(32, 0));
    const StereoSignal out = rig.run(impulse(2000));
    EXPECT_NEAR(echoAt(out, 481), 0.8, 1e-3);
    EXPECT_NEAR(echoAt(out, 962), 0.4, 1e-3);
    EXPECT_NEAR(echoAt(out, 1201), 0, 1e-3); // the chorus's voice
}

TEST(LosslessFeedback, StopsGrowingAtTheRunawayLimit) {
    // Each input builds up in its loop: DC in the echoes, and half the rate in the ensemble's inverted single frame.
    StereoSignal alternating = constant(48000, 1);
    // Even frames are -1 and odd ones stay 1. Delayed by one frame and inverted, each value meets
    // an input of its own sign, so the loop adds up.
    for (std::size_t n = 0; n < alternating.size(); n += 2)
        alternating[n] = {-1, -1};
    const struct {
        FxType type;
        FxKnobs knobs;
        StereoSignal in;
        float gain;
    } cases[] = {{FxType::ChorusDelay, {0, 0, 0, 0, 0, 1, 1, 0}, constant(48000, 1), 1},
                 {FxType::WahDelay, {1, 1, 0, 0, 0, 1, 1, 0}, constant(48000, 1), 1},
                 {FxType::Ensemble, {0, 0, 0, 1, 1, 0, 1, 0}, alternating, 3}};
    for (const auto& [type, knobs, in, gain] : cases)
        EXPECT_NEAR(peak(FxRig(type, knobs).run(in)) / gain, 90, 20) << static_cast<int>(type);
}

StereoSignal run(TapeDelayLine& tape, StereoSignal signal) {
    for (Stereo& frame : signal)
        frame = tape.process(frame);
    return signal;
}

TEST(TapeDelayLine, PlaysWhatIsOnTheTapeAnOctaveUpAtHalfTheTime) {
    const auto tape = std::make_unique<TapeDelayLine>();
    tape->setTime(9600);
    const StereoSignal tone = sine(19200, 500, 1);
    EXPECT_NEAR(amplitudeAt(run(*tape, tone), 500), 1, 0.01);
    tape->setTime(4800);
    // The tape still holds the tone recorded at the slower speed, and 4800 frames are one pass at
    // the new one. The next run hears only what was recorded at the new speed, so the pitch is
    // back at 500 Hz.
    EXPECT_NEAR(amplitudeAt(run(*tape, sine(4800, 500, 1)), 1000), 1, 0.01);
    EXPECT_NEAR(amplitudeAt(run(*tape, tone), 500), 1, 0.01);
}

TEST(TapeDelayLine, RecordsNothingWhileItStands) {
    const auto tape = std::make_unique<TapeDelayLine>(1000);
    EXPECT_EQ(peak(run(*tape, noise(5000, 1))), 0);
    tape->setTime(1000);
    const StereoSignal out = run(*tape, impulse(3000));
    EXPECT_EQ(onset(out, kLeft), 1000);
    // Noise recorded before the tape moved would show up after the impulse; -1 means that no
    // further onset was found.
    EXPECT_EQ(onset(out, kLeft, 1001), -1);
}

} // namespace
} // namespace velmora::test
