/*
 * Puts the effect types through the same checks on an FxRig: that each alters the sound, obeys its
 * named knobs, stays bounded, resets, runs twice in series and recovers from bad values. The
 * comparisons rely on exact repeatability: rigs given the same context, knobs and input must agree
 * to the last sample.
 */
#include "effects/stereo_signals.h"

#include "dsp/random.h"
#include "params/names.h"

namespace velmora::test {
namespace {

class EveryEffectType : public testing::TestWithParam<int> {
protected:
    const FxType type = static_cast<FxType>(GetParam());
};

// Range excludes its end, so the types run from 1 to kFxTypeCount - 1 and type 0 has no run.
INSTANTIATE_TEST_SUITE_P(, EveryEffectType, testing::Range(1, kFxTypeCount));

FxKnobs knobsAtTheirStops(Random& random) {
    // Remainders 2, 3 and 4 give 1 and the others 0, so a knob is at its upper stop about three
    // times in five.
    const auto stop = [&] { return static_cast<float>(random.next() % 5 > 1); };
    return {stop(), stop(), stop(), stop(), stop(), stop(), stop(), stop()};
}

TEST_P(EveryEffectType, ChangesTheSound) {
    const StereoSignal in = noise(24000, 0.3f);
    const StereoSignal out = FxRig(type, kLivelyKnobs).run(in);
    EXPECT_GT(peak(out), 0.001f);
    EXPECT_GT(largestDifference(in, out), 0.05f);
}

TEST_P(EveryEffectType, AnswersToExactlyTheKnobsThatHaveAName) {
    FxKnobs knobs = kLivelyKnobs;
    knobs.c = 0.32f; // the gate works on both sides
    // A new rig for each call leaves the offset as the only difference between two results.
    const auto play = [&](int knob, float offset) {
        FxRig rig;
        rig.offsets[2 + knob] = offset;
        rig.context.modWheelSmoothed = 0.2f;
        rig.context.song = {.ppqPos = 0.3, .ppqPerFrame = 1 / 24000.0};
        rig.load(type, knobs);
        return rig.run(noise(40000, 0.3f));
    };
    for (int knob = 0; knob < kFxKnobCount; ++knob) {
        const std::string_view name = FxKnobParameterNames[GetParam()][knob];
        const bool isPattern = type == FxType::Trelk && (knob == 4 || knob == 5);
        // "In Pitch" acts on the engine's sample player, and the filter's "Smooth" is stored but never read.
        const bool isUnheard = name == "In Pitch" || (type == FxType::FxFilter && name == "Smooth");
        // A leading dash marks a knob without a function, except for knobs 4 and 5 of Trelk, which
        // act all the same.
        const bool shouldAct = (!name.starts_with('-') || isPattern) && !isUnheard;
        EXPECT_EQ(largestDifference(play(knob, -0.3f), play(knob, 0.25f)) > 1e-4f, shouldAct) << knob << ' ' << name;
    }
}

TEST_P(EveryEffectType, StaysBoundedWithExtremeKnobsInputAndRates) {
    // The amplifiers stack three gains of 20 dB and more; the vocoder has 95 dB, and multiplies two signals.
    const bool amplifier = type == FxType::AmpSim || type == FxType::Cabinet;
    const float bound = type == FxType::Vocoder ? 1e7f : amplifier ? 1e5f : 2000;
    // Seeded with the type, so a failure comes back with the same knobs.
    Random random(GetParam());
    for (const float rate : {1000.0f, 8000.0f, 22050.0f, 48000.0f, 384000.0f}) {
        FxRig rig(rate);
        rig.context.oscLevelSum = 0; // no limiter
        for (int round = 0; round < 6; ++round) {
            rig.load(type, knobsAtTheirStops(random));
            for (const StereoSignal& in : {noise(9000, 4), constant(5000, -4), sine(5000, rate * 0.49, 4, rate)}) {
                const StereoSignal out = rig.run(in);
                ASSERT_LT(peak(out), bound) << rate << " Hz, round " << round;
                // The knobs jump between signals without a load, so what the effect still holds
                // meets new settings.
                rig.setKnobs(knobsAtTheirStops(random));
            }
        }
    }
}

TEST_P(EveryEffectType, KeepsNothingOverAReset) {
    FxRig used(FxType::Reverb, kLivelyKnobs);
    used.run(noise(32768, 1));
    used.load(type, kLivelyKnobs);
    used.run(noise(32768, 1));
    // Rewinds the frame count, so that only sound left over in the effect could set this rig apart
    // from a new one.
    used.context.frameCounter = 0;
    used.load(type, kLivelyKnobs);

    const StereoSignal in = sine(24000, 300, 0.3f);
    EXPECT_EQ(largestDifference(used.run(in), FxRig(type, kLivelyKnobs).run(in)), 0);
}

TEST_P(EveryEffectType, RunsInSeriesWithItselfAsTwoChainsWould) {
    // Different knobs in the two slots would expose state or settings shared between them.
    constexpr FxKnobs kOtherKnobs{0.3f, 0.5f, 0.4f, 0.8f, 0.7f, 0.3f, 0.6f, 0.2f};
    FxRig both(type, kLivelyKnobs);
    both.load(type, kOtherKnobs, 2);
    FxRig first(type, kLivelyKnobs);
    FxRig second(type, kOtherKnobs);
    for (FxRig* rig : {&both, &first, &second}) {
        rig->context.vocoderFromInput = false;
        rig->context.sampleLoaded = true;
        rig->context.sampleValue = 0.5f;
    }

    const StereoSignal in = noise(16000, 0.3f);
    EXPECT_EQ(largestDifference(both.run(in), second.run(first.run(in))), 0);
}

TEST_P(EveryEffectType, RecoversFromValuesThatAreNoNumbers) {
    for (const float poison : {NAN, INFINITY}) {
        FxRig rig(type, kLivelyKnobs);
        rig.offsets.fill(poison);
        rig.context.song.ppqPos = poison;
        EXPECT_LT(peak(rig.run(impulse(160, {poison, poison}))), 10);

        // There is no load here: the effect has to get rid of the bad values by itself.
        rig.offsets.fill(0);
        rig.context.song.ppqPos = 0;
        const StereoSignal out = rig.run(noise(48000, 0.3f));
        EXPECT_LT(peak(out), 1000);
        EXPECT_GT(peakOfLast(24000, out), 0.001f);
    }
}

} // namespace
} // namespace velmora::test
