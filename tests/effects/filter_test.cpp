/*
 * Measures filters, dynamics and the vocoder by the level at which known tones or steady values
 * come out. Gains are taken relative to the input, so a linear effect gives the same figure at any
 * level and a level-dependent one shows itself. Rigs are often run several times in a row to let
 * filters and envelopes carry over. Where the sample rate changes, tones are generated at the
 * rig's current rate so that their pitch stays the same.
 */
#include "effects/stereo_signals.h"

namespace velmora::test {
namespace {

double gainOfTone(FxRig& rig, double hertz, float amplitude) {
    const double rate = rig.context.currentSampleRate;
    // The tone lasts one second at whatever rate the rig has, and the rig's state carries over
    // into the next call.
    return amplitudeAt(rig.run(sine(static_cast<int>(rate), hertz, amplitude, rate)), hertz, kLeft, rate) / amplitude;
}

TEST(FxFilter, OffersEachKindOfFilterInItsPlace) {
    // For each entry: whether 50 Hz and 15 kHz pass a cutoff of 1 kHz.
    constexpr std::pair<bool, bool> kPasses[] = {{1, 1}, {1, 0}, {0, 1}, {1, 0}, {0, 1}, {0, 0}, {1, 1},
                                                 {1, 0}, {0, 1}, {1, 0}, {0, 1}, {0, 0}, {1, 1}, {1, 1}};
    for (int entry = 0; entry < 14; ++entry) {
        // The added half puts the knob in the middle of each of the 14 choices, away from the
        // borders where rounding could pick a neighbour.
        FxRig rig(FxType::FxFilter, {(entry + 0.5f) / 14, knobForHertz(1000), 0, 0, 0, 0, 0, 0});
        const StereoSignal response = smallSignalResponse(rig);
        EXPECT_EQ(std::pair(gainAt(response, 50) > 0.5, gainAt(response, 15000) > 0.5), kPasses[entry]) << entry;
    }
}

TEST(FxFilter, DrivesEvenInBypass) {
    // The first choice passes both low and high tones in the table above, yet 0.125 comes out as
    // 0.5625, a gain of 4.5.
    EXPECT_NEAR(FxRig(FxType::FxFilter, {0, 0, 0, 0.5f, 0, 0, 0, 0}).step({0.125f, 0}).left, 0.5625, 1e-3);
}

TEST(AutoWah, OpensWithTheLevel) {
    FxRig rig(FxType::AutoWah, {0, 0.3f, 0.9f, 0.5f, 0, 0, 0, 0});
    EXPECT_LT(gainOfTone(rig, 2000, 0.001f), 0.02);
    EXPECT_GT(gainOfTone(rig, 2000, 0.5f), 1.2);
}

TEST(WahDelay, SweepsInTimeAndEchoes) {
    FxRig rig(FxType::WahDelay, {0.3f, 0.9f, kQuarterNoteSpeed, 0, knobForMilliseconds(1000), 0, 0.5f, 0});
    StereoSignal in = sine(24000, 2000, 0.1f);
    in.resize(60000);
    const StereoSignal out = rig.run(in);
    const auto levelNear = [&](int frame) { return peak(std::span(out).subspan(frame - 100, 200)); };
    // The peaks at 6000 and 18000 lie half a sweep of 24000 frames apart. Frame 54000 is 6000 plus
    // the 48000 frames of the one-second delay, when the input has long been silent, so only the
    // echo is left.
    EXPECT_NEAR(levelNear(6000), 0.141, 0.01);
    EXPECT_LT(levelNear(18000), 0.002);
    EXPECT_NEAR(levelNear(54000) / levelNear(6000), 0.5, 0.01);
}

TEST(Equalizer, GivesEachBandTheGainOfItsKnobAtAnyRate) {
    constexpr double kCentres[] = {60, 200, 600, 2000, 8000};
    for (int band = 0; band < 5; ++band) {
        FxRig rig(FxType::Equalizer, {});
        rig.params.store(fxKnob(0, band), 0.75f);
        for (const float rate : {48000.0f, 96000.0f}) {
            // The context has to change first, because the chain takes the new rate from it. No
            // knob is stored in between, so the bands must be recalculated for the rate alone.
            rig.context.setSampleRate(rate);
            rig.chain.setSampleRate(rig.context);
            EXPECT_NEAR(decibels(gainOfTone(rig, kCentres[band], 0.1f)), 10, 0.1) << band << " at " << rate;
            EXPECT_LT(decibels(gainOfTone(rig, kCentres[band] / 4, 0.1f)), -3);
        }
    }
}

TEST(Compressor, DividesWhatExceedsTheThresholdByTheRatio) {
    // A threshold of 0.1 and a ratio of 4.
    for (const auto& [in, out] : {std::pair{0.05f, 0.05}, {0.5f, 0.2}, {0.9f, 0.3}}) {
        // Above the threshold only a quarter of the excess remains: 0.5 gives 0.1 + 0.4 / 4 = 0.2,
        // and 0.9 gives 0.1 + 0.8 / 4 = 0.3.
        FxRig rig(FxType::Compressor, {0.5f, 2 / 7.0f, 0.3f, 0.3f, 0.5f, 0, 0, 0});
        const StereoSignal signal = rig.run(constant(4000, in));
        EXPECT_EQ(onset(signal, kLeft), 256);
        EXPECT_NEAR(signal[256].left, out, 0.002); // the gain has come down before the step arrives
        EXPECT_NEAR(signal.back().right, out, 0.001);
    }
}

TEST(Compressor, AttacksAndReleasesAtSeparateSpeeds) {
    FxRig rig(FxType::Compressor, {0.5f, 1, 0, 1, 0.5f, 0, 0, 0});
    rig.run(constant(100000, 0.05f));
    // The signal comes out 256 frames late, so after 300 frames the loud step has been heard for
    // only 44 and must already be near the threshold. The slow release then leaves the gain at
    // 0.68 after 9000 quiet frames.
    EXPECT_LT(rig.run(constant(300, 1)).back().left, 0.12f);
    EXPECT_NEAR(rig.run(constant(9000, 0.05f)).back().left / 0.05, 0.68, 0.05);
}

constexpr FxKnobs kVocoder{.a = 0, .b = 0.5f, .c = 0.5f, .d = 1, .e = 0, .f = 0, .g = 1, .h = 0.5f};

/// A carrier of three octaves on the slot's input, and the middle one on the host's input.
StereoSignal vocoded(FxRig& rig) {
    constexpr double kBand20 = 1143.9;
    StereoSignal in = sine(24000, kBand20, 0.1f);
    for (const double factor : {0.5, 2.0}) {
        const StereoSignal octave = sine(24000, kBand20 * factor, 0.1f);
        for (std::size_t n = 0; n < in.size(); ++n)
            in[n].left += octave[n].left;
    }
    return rig.run(in);
}

TEST(Vocoder, OpensTheCarrierBandThatTheInputPlaysWithoutAnySample) {
    // Half of 72.99 falls in step 36 and the second knob in step 48. Twelve steps make an octave,
    // which moves the open band from 1143.9 to 2287.8 Hz.
    for (const auto& [shift, open, closed] : {std::tuple{0.5f, 1143.9, 2287.8}, {48.5f / 72.99f, 2287.8, 1143.9}}) {
        FxKnobs knobs = kVocoder;
        knobs.c = shift;
        FxRig rig(FxType::Vocoder, knobs);
        const StereoSignal out = vocoded(rig);
        EXPECT_GT(amplitudeAt(out, open), 0.1);
        EXPECT_LT(amplitudeAt(out, closed), 0.1 * amplitudeAt(out, open));
    }
}

TEST(Vocoder, VocMixGivesTheModulatorWhileVoicesSound) {
    // Each result is the chosen source times the voice level of 0.5: the right input 0.2 gives
    // 0.1, the sample 0.4 gives 0.2, and with the roles swapped the left input 0.8 gives 0.4.
    // Swapped without a sample, nothing is heard.
    const struct {
        bool fromInput, sampleLoaded, swapped;
        float out;
    } cases[] = {
        {true, false, false, 0.1f}, {false, true, false, 0.2f}, {false, true, true, 0.4f}, {false, false, true, 0}};
    for (const auto& [fromInput, sampleLoaded, swapped, out] : cases) {
        FxKnobs knobs = kVocoder;
        knobs.a = 1;
        FxRig rig(FxType::Vocoder, knobs);
        rig.context.vocoderFromInput = fromInput;
        rig.context.sampleLoaded = sampleLoaded;
        rig.context.vocoderSwapped = swapped;
        rig.context.sampleValue = 0.4f;
        rig.context.voiceLevelSum = 0.5f;
        EXPECT_NEAR(rig.step({0.8f, 0.2f}).left, out, 1e-5);
    }
}

TEST(Vocoder, InPitchSetsTheSpeedOfTheSample) {
    for (const auto& [knob, speed] : {std::pair{0.0f, 0.5f}, {0.5f, 1.0f}, {1.0f, 2.0f}})
        EXPECT_FLOAT_EQ(FxRig(FxType::Vocoder, {0, 0, 0, 0, 0, 0, 0, knob}).chain.samplePitch(), speed);
}

TEST(Vocoder, ItsLowestBandsDieAwayAtTheHighestRate) {
    FxRig rig(FxType::Vocoder, {0, 0, 0, 1, 0, 1, 1, 0}, 384000);
    const float driven = peak(rig.run(noise(100000, 1)));
    EXPECT_LT(peakOfLast(1000, rig.run(constant(400000, 0))), driven / 10);
}

} // namespace
} // namespace velmora::test
