/*
 * Tests what the slot does around any effect: mixing, panning, ramps, bypass and sleep. A gate
 * that shuts the left side and opens the right serves as the wet signal, so with an input of 1 the
 * left output shows the dry share alone unless a modulation opens it. The rig keeps its ramps and
 * silence count between runs, which the tests on fading and sleeping depend on.
 */
#include "effects/stereo_signals.h"

namespace velmora::test {
namespace {

/// A gate with a closed left side and an open right one: its wet signal is easy to tell from the dry one.
constexpr FxKnobs kRightOnlyGate{.a = 0, .b = 0, .c = 0, .d = 0, .e = 0, .f = 1, .g = 0, .h = 0};

Stereo settledOutput(FxRig& rig) {
    return rig.run(constant(256, 1)).back();
}

TEST(FxSlot, MixesDryAndWetAndPansOnlyTheWetSignal) {
    // Up to 0.5 the dry signal stays full while the wet one rises; beyond that the wet one stays
    // full and the dry one falls. At 0.75 the left is 0.5 and the right 0.5 + 1. Panning at 0.25
    // halves the wet right side only, giving 1 + 0.5.
    const struct {
        float mix, pan, left, right;
    } cases[] = {{0, 0.5f, 1, 1}, {0.25f, 0.5f, 1, 1.5f}, {0.5f, 0.5f, 1, 2},     {0.75f, 0.5f, 0.5f, 1.5f},
                 {1, 0.5f, 0, 1}, {0.5f, 0, 1, 1},        {0.5f, 0.25f, 1, 1.5f}, {0.5f, 1, 1, 2}};
    FxRig rig(FxType::Trelk, kRightOnlyGate);
    for (const auto& [mix, pan, left, right] : cases) {
        rig.params.store(Param::FxMix, mix);
        rig.params.store(Param::FxPan, pan);
        const Stereo out = settledOutput(rig);
        EXPECT_NEAR(out.left, left, 1e-5) << mix << ", " << pan;
        EXPECT_NEAR(out.right, right, 1e-5) << mix << ", " << pan;
    }
}

TEST(FxSlot, RampsAChangeOfTheMixOver16Frames) {
    FxRig rig(FxType::Trelk, kRightOnlyGate);
    rig.params.store(Param::FxMix, 0.5f);
    settledOutput(rig);
    rig.params.store(Param::FxMix, 1);
    const StereoSignal out = rig.run(constant(32, 1));
    for (int n = 0; n < 32; ++n)
        EXPECT_NEAR(out[n].left, std::max(0, 15 - n) / 16.0, 1e-5);
}

TEST(FxSlot, FadesANewTypeInUnlessTheRampIsSnapped) {
    for (const bool snapped : {false, true}) {
        FxRig rig(FxType::Trelk, kRightOnlyGate);
        rig.step({});
        // The slot is reset before its parameters are applied, and snapping comes last because it
        // ends the ramp that is then pending.
        rig.chain.resetFxSlot(0, FxType::Trelk, rig.context);
        rig.chain.updateFxSlot(0, rig.params, rig.offsets, rig.context, true);
        if (snapped)
            rig.chain.snapMixRamps();
        EXPECT_NEAR(rig.step({1, 1}).left, snapped ? 0 : 1, 1e-5);
    }
}

TEST(FxSlot, AddsItsOwnModulationOffsets) {
    FxRig rig;
    rig.load(FxType::Trelk, kRightOnlyGate, 1);
    // Offsets lie in one block per slot, so those of slot 1 start after the first
    // kFxModOffsetCount entries. The pattern offset must stop at the top, with the left side open,
    // and the shifted pan then halves it.
    rig.offsets[kFxModOffsetCount + 1] = 0.25f; // pan
    rig.offsets[kFxModOffsetCount + 6] = 3;     // the left pattern, far past its end
    EXPECT_NEAR(settledOutput(rig).left, 0.5, 1e-5);
}

TEST(FxSlot, PassesTheBusUntouchedWhileBypassed) {
    for (const Param bypass : {Param::FxSlotBypass, Param::FxBypass}) {
        FxRig rig(FxType::Trelk, kRightOnlyGate);
        rig.params.store(bypass, 1);
        EXPECT_EQ(settledOutput(rig).left, 1);
        EXPECT_FALSE(rig.chain.isRunning());
    }
}

TEST(FxSlot, SleepsAfterALongSilenceAndWakesOnInput) {
    constexpr float kInaudible = 1e-5f;
    FxRig rig(FxType::Trelk, kRightOnlyGate);
    EXPECT_GT(rig.run(constant(588672, kInaudible)).back().right, 0);
    // The input is still present, so an exact zero can only come from the slot having gone to
    // sleep.
    EXPECT_EQ(rig.run(constant(512, kInaudible)).back().right, 0);
    EXPECT_NEAR(rig.step({1, 1}).right, 1, 1e-5);
}

TEST(FxSlot, StaysAwakeWhileATailSounds) {
    FxRig rig(FxType::Comb, {0.5f, 1, 0, 0, 0.5f, 1, 0, 0});
    // The input is silent for longer than the gate above needed to fall asleep, so only the
    // ringing comb keeps the slot running.
    EXPECT_GT(peakOfLast(1000, rig.run(impulse(700000))), 0.9f);
}

} // namespace
} // namespace velmora::test
