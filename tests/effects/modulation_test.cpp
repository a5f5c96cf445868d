/*
 * Follows moving delays, phasers, panning and a step gate through time. Delays are found from the
 * position of an impulse, phasers from their frequency response mixed with the dry signal, and
 * panning and gating from a constant input whose output directly shows how far each side is open.
 * Several tests let a rig run and then restart its play state, so the frames already spent decide
 * what they expect.
 */
#include "effects/stereo_signals.h"

namespace velmora::test {
namespace {

/// The shortest and the longest delay that a train of impulses meets.
std::pair<float, float> delayRange(FxRig& rig, Channel channel) {
    std::vector<float> delays;
    // Each block is 601 frames long, so a delay above 600 would be credited to the next probe. At
    // a sweep of 24000 frames this takes about 40 readings per cycle over five cycles, enough to
    // land near both ends.
    for (int probe = 0; probe < 200; ++probe) {
        const StereoSignal out = rig.run(impulse(601));
        delays.push_back(std::ranges::max_element(out, {}, channel) - out.begin());
    }
    return {std::ranges::min(delays), std::ranges::max(delays)};
}

TEST(SweptDelays, MoveBetweenTheEndsThatTheKnobsSet) {
    constexpr FxKnobs chorus{0.2f, 0.5f, 1, 0, 1, 0.5f, 0, 0};
    constexpr FxKnobs flanger{0.2f, 0.5f, kQuarterNoteSpeed, 0.5f, 0, 1, 0, 0};
    const struct {
        FxType type;
        FxKnobs knobs;
        Channel channel;
        float shortest, longest;
    } cases[] = {
        {FxType::Chorus, chorus, kLeft, 243, 481},
        {FxType::Chorus, chorus, kRight, 243 + 65, 481 + 65},
        {FxType::TapeChorus, {0.2f, 0.5f, 0.75f, 0, 1, 0.5f, 0, 0}, kRight, 243 + 65, 481 + 65},
        {FxType::Flanger, flanger, kLeft, 275, 534},
        {FxType::TapeFlanger, flanger, kRight, 275, 534},
        {FxType::Widener, {0.5f, 0.5f, 0.7f, 1, 0, 0, 0, 0}, kRight, 32.5f, 65},
        {FxType::Widener, {0.5f, 0.5f, 0.7f, 1, 0, 0, 0, 0}, kLeft, 0, 0},
    };
    for (const auto& [type, knobs, channel, shortest, longest] : cases) {
        FxRig rig(type, knobs);
        const auto range = delayRange(rig, channel);
        EXPECT_NEAR(range.first, shortest, 1.5) << static_cast<int>(type);
        EXPECT_NEAR(range.second, longest, 1.5) << static_cast<int>(type);
    }
}

TEST(SweptDelays, StayInsideTheirLinesAtTheHighestRate) {
    FxRig chorus(FxType::Chorus, {1, 0, 0, 0, 1, 1, 0, 0}, 384000);
    EXPECT_NEAR(onset(chorus.run(impulse(20000)), kRight), 16382, 2);
    FxRig flanger(FxType::Flanger, {1, 0, 0, 0.5f, 0, 1, 0, 0}, 384000);
    EXPECT_NEAR(onset(flanger.run(impulse(20000)), kLeft), 16382, 2);
}

TEST(Choruses, HaveNeitherAGapNorALateGhostAtTheirShortestDelay) {
    for (const FxType type : {FxType::Chorus, FxType::TapeChorus}) {
        const StereoSignal out = FxRig(type, {0, 1, 1, 0, 1, 0, 0, 0}).run(impulse(20000));
        EXPECT_EQ(onset(out, kLeft), 1);
        // A read slightly ahead of the write position would return the impulse almost a whole line
        // later. The run of 20000 frames is long enough to catch that.
        EXPECT_EQ(onset(out, kLeft, 100), -1);
    }
}

TEST(Flanger, FeedsBackAcrossTheChannels) {
    const StereoSignal out = FxRig(FxType::Flanger, {0, 0, 0, 0.25f, 0, 1, 0, 0}).run(impulse(200, {1, 0}));
    // The impulse enters on the left only. After one pass of 54 frames it feeds the right side,
    // which plays it at 108, while the left stays silent there.
    EXPECT_NEAR(out[108].right / out[54].left, 0.495, 0.01);
    EXPECT_NEAR(out[108].left, 0, 0.001);
}

TEST(Ensemble, SpreadsSixTapsInTimeAndAcrossTheChannels) {
    const StereoSignal out = FxRig(FxType::Ensemble, {0.5f, 0, 0, 0, 0, 1, 1, 0}).run(impulse(1300));
    for (int tap = 0; tap < 6; ++tap) {
        // The taps shorten by a factor of 2^-0.4 from 1201 to about 300 frames. The window starts
        // two frames early and spans eight, and its gain at 0 Hz is the sum of the smeared tap.
        const auto echo = std::span(out).subspan(static_cast<int>(1201 * std::exp2(-0.4 * tap)) - 2, 8);
        EXPECT_NEAR(gainAt(echo, 0, kLeft), tap % 3 == 0 ? 0 : 0.5, 0.02) << tap;
        EXPECT_NEAR(gainAt(echo, 0, kRight), tap % 3 == 2 ? 0 : 0.5, 0.02) << tap;
    }
}

StereoSignal phaserResponse(FxType type, const FxKnobs& knobs) {
    FxRig rig(type, knobs);
    // At 0.5 dry and wet are both at full level. The notches exist only where the two cancel, so
    // the wet signal alone would not show them.
    rig.params.store(Param::FxMix, 0.5f);
    rig.run(constant(32, 0));
    return smallSignalResponse(rig);
}

TEST(Phaser, NotchesWhereItsStagesTurnThePhaseByHalfACycle) {
    const StereoSignal response = phaserResponse(FxType::Phaser, {0.4f, 8 / 11.0f, 0, 0, 0, 0, 0, 0});
    // Each of the four stages turns by 45 and by 135 degrees here.
    const auto notch = [](double degrees) {
        return std::atan(15 * 256 / kRate * std::tan(degrees * std::numbers::pi / 360)) * kRate / std::numbers::pi;
    };
    // Four stages turn the phase by 180 degrees at the first notch and by 540 at the second, both
    // opposite to the dry signal. At 90 degrees each the total is a full turn, and the two add up
    // to 2.
    EXPECT_LT(gainAt(response, notch(45), kRight), 0.01);
    EXPECT_LT(gainAt(response, notch(135), kRight), 0.01);
    EXPECT_NEAR(gainAt(response, notch(90), kRight), 2, 0.01);
}

TEST(Phaser, IsBoundedAtFullFeedAndHeldDownByTheLimiter) {
    // A steady 1 in a loop with a feedback of 0.99 settles at 1 / (1 - 0.99) = 100, the ceiling
    // without the limiter.
    for (const auto& [oscLevelSum, ceiling] : {std::pair{0.0f, 100.0f}, {0.5f, 0.6f}}) {
        FxRig rig(FxType::Phaser, {0.2f, 0.8f, 1, 0, 0, 0, 0, 0});
        rig.context.oscLevelSum = oscLevelSum;
        EXPECT_NEAR(peakOfLast(100, rig.run(constant(48000, 1))), ceiling, 0.01);
    }
}

TEST(AnaloguePhaser, NotchesAtItsCentreAsNarrowlyAsQSays) {
    const StereoSignal wide = phaserResponse(FxType::AnaloguePhaser, {0, 1, 0, 0, 0, 0, 0, 0});
    const StereoSignal narrow = phaserResponse(FxType::AnaloguePhaser, {0, 1, 0, 0, 0, 0, 0, 1});
    EXPECT_LT(gainAt(wide, 480, kRight), 0.01);
    EXPECT_LT(gainAt(narrow, 480, kRight), 0.01);
    EXPECT_NEAR(gainAt(wide, 960, kRight), 0.15, 0.01);
    EXPECT_NEAR(gainAt(narrow, 960, kRight), 1.64, 0.01);
}

TEST(AnaloguePhaser, DiesAwayWhenSweptPastHalfTheRate) {
    FxRig rig(FxType::AnaloguePhaser, {1, 1, 0, 1, kQuarterNoteSpeed, 0, 0, 1}, 8000);
    EXPECT_LT(peakOfLast(8000, rig.run(impulse(24000))), 1e-3f);
}

TEST(AutoPan, SwingsFromSideToSideInTimeAndRestartsWithThePlayState) {
    FxRig rig(FxType::AutoPan, {1, kQuarterNoteSpeed, 0, 0, 0, 0, 0, 0});
    for (int pass = 0; pass < 2; ++pass) {
        const StereoSignal out = rig.run(constant(20000, 1));
        EXPECT_NEAR(largestDifference({out[6000], out[12000], out[18000]}, {{0, 1}, {1, 1}, {1, 0}}), 0, 0.01);
        // A pass of 20000 frames ends inside the cycle of 24000. Without the restart the second
        // pass would begin there and miss the expected positions.
        rig.chain.restartLfos();
    }
}

/// Sixteenths, of 6000 frames each. The left side is open on steps 0 and 3, the right one on step 1.
constexpr FxKnobs kGate{
    .a = 14.5f / 30.99f, .b = 0, .c = 0, .d = 0, .e = 9.5f / 65536, .f = 2.5f / 65536, .g = 0, .h = 0};

// A step is open where its bit is set: the left pattern is 9, with bits 0 and 3, and the right one
// is 2, with bit 1.
TEST(Trelk, StepsThroughItsPatternsWithSwing) {
    for (const auto& [swing, firstStepFrames] : {std::pair{0.0f, 6000}, {0.5f, 9000}}) {
        FxKnobs knobs = kGate;
        knobs.g = swing;
        const StereoSignal out = FxRig(FxType::Trelk, knobs).run(constant(100000, 1));
        EXPECT_NEAR(onset(out, kRight), firstStepFrames, 1);
        // Swing delays only the odd steps, so step 3 starts at 18000 or 21000 frames. The search
        // begins after step 0 has closed; the next one begins after step 3 has closed and finds
        // the repeat after 16 steps, at 96000.
        EXPECT_NEAR(onset(out, kLeft, 10000), 12000 + firstStepFrames, 1);
        EXPECT_NEAR(onset(out, kLeft, 25000), 96000, 1);
    }
}

TEST(Trelk, TakesTheHostPositionAsItsSyncModeSays) {
    // Bar 3 starts at 8 quarters, and 0.3 of a quarter is 1.2 sixteenths, inside step 1. There the
    // right side is open, whereas a gate that ignores the host is still on step 0 with it closed.
    constexpr double kStep1OfBar3 = 8.3;
    const struct {
        float sync;
        bool transportStarted, follows;
    } cases[] = {{0, true, false}, {0.5f, false, true}, {1, false, false}, {1, true, true}};
    for (const auto& [sync, transportStarted, follows] : cases) {
        FxKnobs knobs = kGate;
        knobs.d = sync;
        FxRig rig(FxType::Trelk, knobs);
        rig.context.song.ppqPos = kStep1OfBar3;
        rig.context.song.transportStarted = transportStarted;
        EXPECT_NEAR(rig.run(constant(16, 1)).back().right, follows, 1e-3) << sync;
    }
}

TEST(Trelk, RestartsWithThePlayStateUnlessItFollowsARunningSong) {
    constexpr SongPosition kStarting{.ppqPerFrame = 1 / 24000.0, .transportStarted = true};
    const struct {
        float sync;
        SongPosition song;
        int secondStep;
    } cases[] = {{0, kStarting, 6000}, {1, {}, 6000}, {1, kStarting, 5000}};
    for (const auto& [sync, song, secondStep] : cases) {
        FxKnobs knobs = kGate;
        knobs.d = sync;
        FxRig rig(FxType::Trelk, knobs);
        rig.context.song = song;
        rig.run(constant(500, 1));
        rig.context.song.transportStarted = false;
        rig.run(constant(500, 1));
        // By now 1000 frames have passed. A restart puts step 1 a full 6000 frames away, while a
        // gate following the song keeps its place and needs only 5000. Clearing transportStarted
        // beforehand must not end the following.
        rig.chain.restartLfos();
        EXPECT_NEAR(onset(rig.run(constant(7000, 1)), kRight), secondStep, 1) << sync;
    }
}

TEST(Trelk, LeavesTheOtherSideOpenInAOneSidedMode) {
    const auto closed = [](float mode) { return FxRig(FxType::Trelk, {0, 0, mode, 0, 0, 0, 0, 0}).step({1, 1}); };
    EXPECT_NEAR(largestDifference({closed(0.5f), closed(1)}, {{0, 1}, {1, 0}}), 0, 1e-5);
}

} // namespace
} // namespace velmora::test
