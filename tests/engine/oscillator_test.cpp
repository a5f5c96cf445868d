/*
 * Drives a single oscillator frame by frame, without an engine, and compares its output with
 * values worked out by hand. The saw wave makes this possible: it rises in a straight line from
 * -1, so a sample tells the phase. The tests jump the ramps straight to their targets, which makes
 * an amount count from the first frame. One test instead compares the wave reader's fast loops
 * with a plain loop written here.
 */
#include "engine/oscillator.h"

#include <gmock/gmock.h>

#include <numeric>
#include <vector>

namespace velmora {
namespace {

using enum OscModMode;
using testing::FloatNear;
using testing::Pointwise;

constexpr int kSaw = 1;
constexpr int kPeriod = 256; // frames
constexpr float kUnwarped = 0.501f;

/// An oscillator at full level and without the smoother. Its saw, -1..1, shows its phase.
struct Rig {
    OscillatorSettings settings{.overFilterOn = false};
    Oscillator oscillator;
    OscillatorNoise noise;

    explicit Rig(int wave = kSaw, OscModMode mode = Off, std::uint32_t seed = 1) : noise(seed) {
        settings.modMode = mode;
        oscillator.setWave(wave, 0);
        // One cycle takes 256 frames, so the saw rises by 2 / 256 a frame and stands at -0.5 after
        // 64. Most expected values below rest on this.
        oscillator.setIncrement((kPhaseMask + 1) / kPeriod, 1, 1);
        oscillator.setSymmetry(kUnwarped);
        oscillator.levelRamp.jumpTo(1);
    }

    float tick(float osc1 = 0, float osc2 = 0) {
        // Configuring before every frame lets a test change `settings` between two ticks, as the
        // sync, sub and mode tests do.
        oscillator.configure(settings);
        return oscillator.tick(noise, osc1, osc2);
    }

    std::vector<float> play(int frames, float osc1 = 0, float osc2 = 0) {
        std::vector<float> output(frames);
        std::ranges::generate(output, [&] { return tick(osc1, osc2); });
        return output;
    }
};

float meanOf(const std::vector<float>& signal) {
    return std::accumulate(signal.begin(), signal.end(), 0.0f) / static_cast<float>(signal.size());
}

/// The oversampled read, one sub-step at a time.
float readStepByStep(WaveReader& reader, int subSteps, int phaseCount, bool smoothed,
                     const WaveReader::Increments& increments, std::uint32_t offset) {
    float sum = 0;
    for (int step = 0; step < subSteps; ++step) {
        float value = 0;
        for (int i = 0; i < phaseCount; ++i) {
            // The phase moves on before it is read, and the offset enters just the table index. If
            // it were added to the stored phase, it would pile up from frame to frame.
            reader.phases[i] += increments[i];
            value += (*reader.wave)[(*reader.warp)[((reader.phases[i] + offset) & kPhaseMask) >> 11]];
        }
        // The smoother's state lives in the reader and carries over into the next frame, so a call
        // depends on those before it.
        sum += smoothed ? reader.overFilterState = (reader.overFilterState + value) / 2 : value;
    }
    return sum / static_cast<float>(subSteps * phaseCount);
}

TEST(WaveReader, EveryUnrolledLoopEqualsThePlainOne) {
    const WaveReader::Increments increments = {170001, 290017, 33331};
    for (int subSteps = 1; subSteps <= kMaxOversampling; subSteps *= 2) {
        for (const auto& [spread, smoothed] : {std::pair(false, false), {false, true}, {true, false}, {true, true}}) {
            WaveReader fast;
            fast.wave = waveTables().tableFor(12, 40);
            fast.warp = &waveTables().phaseWarpTables[100];
            fast.setMode(subSteps, spread, smoothed);
            // Copied after the wave, the warp and the mode are set, so both readers start from the
            // same phases and smoother state and then advance separately.
            WaveReader plain = fast;
            for (std::uint32_t frame = 0; frame < 100; ++frame) {
                // The product wraps around in unsigned arithmetic, which gives scattered offsets
                // over the whole range.
                const std::uint32_t offset = frame * -70001;
                ASSERT_NEAR(fast.read(increments, offset),
                            readStepByStep(plain, subSteps, spread ? 3 : 1, smoothed, increments, offset), 1e-5f)
                    << subSteps << " sub-steps, spread " << spread << ", smoothed " << smoothed;
            }
        }
    }
}

TEST(Oscillator, SymmetrySetsThePulseWidthAndTheBlockerRemovesItsOffset) {
    Rig rig(kSquareWave);
    rig.oscillator.setSymmetry(0.25f);
    EXPECT_NEAR(meanOf(rig.play(kPeriod)), 0.49f, 0.01f);

    rig.oscillator.updateDcBlocker(true);
    // Gives the blocker time to settle. The mean is then taken over one whole cycle, in which the
    // wave itself cancels out and just its offset remains.
    rig.play(30 * kPeriod);
    EXPECT_NEAR(meanOf(rig.play(kPeriod)), 0, 0.001f);
}

TEST(Oscillator, TheSubIsASquareAnOctaveDown) {
    Rig plain;
    plain.settings.oversamplingN = 4;
    Rig withSub = plain;
    withSub.settings.subOn = true;
    withSub.oscillator.subGain = 0.5f;
    // Four sub-steps a frame shorten the cycle to 64 frames and that of the sub to 128. Each
    // stretch of 64 frames is thus one whole cycle of the saw and half a cycle of the sub, which
    // shows as a constant.
    constexpr int kHalfCycle = kPeriod / 4;
    for (const float expected : {-0.5f, 0.5f, -0.5f})
        EXPECT_NEAR(meanOf(withSub.play(kHalfCycle)) - meanOf(plain.play(kHalfCycle)), expected, 0.01f);
}

TEST(Oscillator, LinearModesCombineItWithTheirModulator) {
    constexpr float kOwn = -0.5f;
    constexpr float kOsc1 = 0.25f;
    constexpr float kOsc2 = -0.875f;
    // `Ring12` multiplies by the sum of both inputs: -0.5 * (0.25 - 0.875) = 0.3125. The sign
    // modes give the oscillator's magnitude the sign of the modulator. Max and min go by
    // magnitude: `Max1` keeps -0.5 against 0.25, and `Min1` takes 0.25 with the oscillator's own
    // sign.
    const std::pair<OscModMode, float> atFullAmount[] = {
        {Off, kOwn},   {Ring1, -0.125f}, {Ring2, 0.4375f}, {Ring12, 0.3125f}, {Sign1, 0.5f}, {Sign2, -0.5f},
        {Max1, -0.5f}, {Max2, -0.875f},  {Max12, -1.0f},   {Min1, -0.25f},    {Min2, -0.5f}, {Min12, -0.5f},
    };
    for (const auto& [mode, full] : atFullAmount) {
        Rig rig(kSaw, mode);
        rig.oscillator.linearModRamp.jumpTo(0.75f);
        // An amount of 0.75 blends a quarter of the plain wave with three quarters of the full
        // effect; for `Ring1` that is -0.125 - 0.09375 = -0.21875.
        EXPECT_FLOAT_EQ(rig.play(kPeriod / 4, kOsc1, kOsc2).back(), 0.25f * kOwn + 0.75f * full)
            << static_cast<int>(mode);
        // What this oscillator offers as a modulator stays the plain wave, whatever its own mode
        // does.
        EXPECT_EQ(rig.oscillator.oscOutMod(), kOwn);
    }
}

/// The modes that take oscillator 1, oscillator 2 and both, each with inputs that make its modulator 0.5.
auto modulatedByOneHalf(OscModMode by1, OscModMode by2, OscModMode byBoth) {
    // The 0.9 is a decoy that shows when a mode reads the wrong oscillator. The last pair adds up
    // to 0.5.
    return std::array{std::tuple(by1, 0.5f, 0.9f), std::tuple(by2, 0.9f, 0.5f), std::tuple(byBoth, 0.75f, -0.25f)};
}

TEST(Oscillator, PhaseModulationActsOneFrameLateAndLeavesNoTrace) {
    const std::vector<float> plain = Rig().play(3);
    for (const auto& [mode, osc1, osc2] : modulatedByOneHalf(Pm1, Pm2, Pm12)) {
        Rig rig(kSaw, mode);
        rig.oscillator.pmFmRamp.jumpTo(1);
        EXPECT_EQ(rig.tick(osc1, osc2), plain[0]);
        // The input of the previous tick shifts this one, although the input is zero by now. The
        // next frame is back on the plain wave exactly, so the shift never enters the stored
        // phase.
        EXPECT_NEAR(rig.tick(), plain[1] + 0.75f, 0.001f);
        EXPECT_EQ(rig.tick(), plain[2]);
    }
}

TEST(Oscillator, OnlyPhaseAndFrequencyModulationStoreTheModulator) {
    const std::vector<float> plain = Rig().play(3);
    Rig third(kSaw, Ring1);
    third.oscillator.pmFmRamp.jumpTo(1);
    third.tick(0.5f);
    third.settings.modMode = Pm1;
    EXPECT_EQ(third.tick(0.5f), plain[1]) << "oscillator 3's ring modes forget the modulator";

    Rig second(kSaw, Pm1);
    second.oscillator.pmFmRamp.jumpTo(1);
    // Passing a single input picks another way to tick than `Rig::tick` takes, the one for
    // oscillator 2.
    const auto tickSecond = [&](OscModMode mode, float osc1) {
        second.settings.modMode = mode;
        second.oscillator.configure(second.settings);
        return second.oscillator.tick(second.noise, osc1);
    };
    tickSecond(Pm1, 0.5f);
    tickSecond(Ring1, 0);
    EXPECT_NEAR(tickSecond(Pm1, 0.5f), plain[2] + 0.75f, 0.001f) << "oscillator 2's ring modes keep it";
}

TEST(Oscillator, FrequencyModulationIsExponential) {
    for (const auto& [mode, osc1, osc2] : modulatedByOneHalf(Fm1, Fm2, Fm12)) {
        Rig rig(kSaw, mode);
        rig.oscillator.pmFmRamp.jumpTo(2);
        const std::vector<float> output = rig.play(2, osc1, osc2);
        // The step grows from 2 / 256 to 8 / 256, so a modulator of 0.5 at an amount of 2 raises
        // the pitch by two octaves.
        EXPECT_FLOAT_EQ(output[1] - output[0], 4 * 2.0f / kPeriod);
    }
}

TEST(Oscillator, MixFadesToTheModulatorAndBack) {
    for (const auto& [mode, osc1, osc2] : modulatedByOneHalf(Mix1, Mix2, Mix12)) {
        Rig rig(kSquareWave, mode);
        EXPECT_THAT(rig.play(4, osc1, osc2), testing::ElementsAre(0.5f, -1, 0.5f, -1));

        rig.oscillator.restart({});
        rig.oscillator.linearModRamp.jumpTo(1.0f / 6); // a period of five frames
        // The share of the modulator moves by 2 / 5 a frame and turns back at 0 and 1: 0.4, 0.8,
        // 0.8, 0.4, 0, 0.4. The square stays at -1 in these frames, so a share of 0.4 gives -1 +
        // 0.4 * 1.5 = -0.4. At amount 0 above, the period is two frames and the share jumps
        // between 1 and 0.
        EXPECT_THAT(rig.play(6, osc1, osc2), Pointwise(FloatNear(1e-5f), {-0.4f, 0.2f, 0.2f, -0.4f, -1.0f, -0.4f}));
    }
}

TEST(Oscillator, SampleAndHoldFollowsTheSyncMasterWithoutSync) {
    Rig rig(kSaw, SampleAndHold1);
    rig.oscillator.linearModRamp.jumpTo(1);
    // Nothing has been sampled yet, so the held value is 0. One frame short of a quarter cycle,
    // the next tick brings the saw to -0.5, and that is the value held from then on.
    EXPECT_THAT(rig.play(kPeriod / 4 - 1), testing::Each(0));
    rig.oscillator.syncMasterWrapped();
    EXPECT_THAT(rig.play(10), testing::Each(-0.5f));
}

TEST(Oscillator, SyncRestartsEveryPhaseAndWhiteNoiseToo) {
    for (const int wave : {kSaw, kWhiteNoiseWave}) {
        Rig rig(wave);
        rig.settings.oscSyncOn = rig.settings.spreadOn = rig.settings.subOn = true;
        rig.oscillator.subGain = 1;
        const std::vector<float> first = rig.play(300);
        rig.oscillator.syncMasterWrapped();
        EXPECT_EQ(rig.play(300), first);
        // 300 frames are no whole number of cycles, so without a wrap of the master the saw goes
        // on from another phase and the run must differ.
        EXPECT_NE(rig.play(300), first);
    }

    const auto syncedNoise = [](std::uint32_t seed) {
        Rig rig(kWhiteNoiseWave, Off, seed);
        rig.settings.oscSyncOn = true;
        return rig.play(300);
    };
    EXPECT_NE(syncedNoise(1), syncedNoise(2)) << "each instance has a stretch of its own";
}

TEST(Oscillator, ExtremePitchAndModulationStayFiniteAndPass) {
    // Relies on the modes being numbered without gaps from 0 to `Mix12`; a mode added after it
    // would not be covered.
    for (int mode = 0; mode <= static_cast<int>(Mix12); ++mode) {
        for (const float amount : {-1000.0f, 1000.0f}) {
            Rig rig(kSaw, static_cast<OscModMode>(mode));
            rig.settings.spreadOn = rig.settings.subOn = true;
            rig.oscillator.setIncrement(INT32_MAX, 2, 0.5f);
            rig.oscillator.pmFmRamp.jumpTo(amount);
            rig.oscillator.linearModRamp.jumpTo(amount);
            for (const float sample : rig.play(10, 50, -20))
                ASSERT_TRUE(std::isfinite(sample)) << mode;

            // The same oscillator goes on with ordinary values, so an infinity or NaN left in its
            // state would show here, as would a level beyond -1..1.
            rig.oscillator.setIncrement(1 << 15, 1, 1);
            rig.oscillator.pmFmRamp.jumpTo(0);
            rig.oscillator.linearModRamp.jumpTo(0);
            EXPECT_THAT(rig.play(kPeriod), testing::Each(FloatNear(0, 1))) << mode;
        }
    }
}

} // namespace
} // namespace velmora
