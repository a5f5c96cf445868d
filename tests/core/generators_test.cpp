/*
 * Checks the two ways the plugin makes a preset out of others: makeVariation changes the current
 * program at random, and morphPresets mixes two other programs into it. As the outcome is partly
 * random, most tests repeat the call for many rounds and judge the limits, the counts or the set
 * of results. TestPlugin acts as the host, and its arrow operator reaches the plugin itself. The
 * Morph fixture sets up the source programs and the cross parameters that the morph tests share.
 */
#include "support/test_plugin.h"

#include <cmath>
#include <gmock/gmock.h>
#include <set>

namespace velmora {
namespace {

using test::TestPlugin;
using testing::AllOf;
using testing::Ge;
using testing::Le;

// Parameter 0 and those from FactoryBank upwards keep their values.
void setAll(TestPlugin& synth, float value) {
    for (int index = 1; index < indexOf(Param::FactoryBank); ++index)
        synth.setParameter(index, value);
}

/// How far each parameter gets from its edited value over many variations.
ProgramValues reachOf(TestPlugin& synth, int mode) {
    const ProgramValues edited = synth->params().all();
    ProgramValues reach{};
    for (int round = 0; round < 500; ++round) {
        // Nothing is reset between rounds, so the reach stays within its limit only if each
        // variation starts from the edited values. If one built on the last, 500 of them would
        // drift further away.
        synth->makeVariation(mode);
        for (int index = 0; index < kParameterCount; ++index)
            reach[index] = std::max(reach[index], std::abs(synth.getParameter(index) - edited[index]));
    }
    return reach;
}

TEST(Variation, EachModeMovesItsOwnParametersAsFarAsTheAmountAllows) {
    // From the base of 0.375, a reach of 0.36 covers 0.015 to 0.735, so neither end of the range
    // cuts it short. kWholeRange is 1 - 0.375, the distance from the base to the upper end.
    constexpr float kWide = 0.36f, kNarrow = 0.108f, kDetune = 0.075f, kWholeRange = 0.625f;
    const struct {
        int mode;
        long movedCount;
        std::vector<std::pair<Param, float>> reaches;
    } cases[] = {
        {1, 35, {{Param::FilterFrequency, kWide}, {Param::AmpRelease, kNarrow}, {Param::Osc1Fine, kDetune}}},
        {2, 22, {{Param::AmpRelease, kWide}, {Param::Mod1Amount + 3, kNarrow}, {Param::Osc3Semi, kWholeRange}}},
        {3, 27, {{Param::FilterType, kWide}, {Param::FxMix + 2, kNarrow}, {Param::Osc2On, 1}}},
        {5, 0, {}},
    };
    for (const auto& [mode, movedCount, reaches] : cases) {
        TestPlugin synth;
        setAll(synth, 0.375f);
        // Follows setAll, which could overwrite it. Starting from 0 lets the switch show a reach
        // of 1.
        synth.set(Param::Osc2On, 0);
        synth.set(Param::VariationAmount, 0.6f);
        const ProgramValues reach = reachOf(synth, mode);

        EXPECT_EQ(std::ranges::count_if(reach, [](float distance) { return distance > 0; }), movedCount);
        // The largest of 500 random distances comes close to the limit without having to meet it,
        // hence the 3% margin: for 0.36 it accepts about 0.349 to 0.371.
        for (const auto& [param, expected] : reaches)
            EXPECT_NEAR(reach[indexOf(param)], expected, expected * 0.03f) << mode << ", " << indexOf(param);
    }
}

TEST(Variation, PitchMovesByWholeOctaves) {
    TestPlugin synth;
    std::set<int> steps;
    for (int round = 0; round < 30; ++round) {
        // Back to the centre in each round, so that the offset collected below is the step of a
        // single variation.
        synth.set(Param::Osc1Semi, kSemiSelector.value(kSemiCentre));
        synth->makeVariation(2);
        steps.insert(kSemiSelector.index(synth.get(Param::Osc1Semi)) - kSemiCentre);
    }
    EXPECT_THAT(steps, testing::ElementsAre(-12, 0, 12));
}

TEST(Variation, EffectsStartFromTheirTypesOwnSetting) {
    TestPlugin synth;
    // With an amount of 0 there is no random spread around a type's setting, which lets the
    // flanger's values be compared exactly.
    synth.set(Param::VariationAmount, 0);
    synth.set(Param::FxType + 1, 0.3f);
    std::set<int> types;
    for (int round = 0; round < 1000; ++round) {
        synth->makeVariation(4);
        types.insert(synth->params().choice(Param::FxType + 1));
        ASSERT_THAT(synth.get(Param::FxMix + 1), AllOf(Ge(0.065f), Le(0.5f)));
        if (synth->params().choice<FxType>(Param::FxType + 1) == FxType::Flanger) {
            EXPECT_EQ(synth.get(Param::FxMix + 1), 0.25f);
            EXPECT_EQ(synth.get(fxKnob(1, 1)), 0.99f);
            EXPECT_EQ(synth.get(fxKnob(1, 6)), 0.19f);
        }
    }
    EXPECT_EQ(types.size(), 24u);
    EXPECT_EQ(*types.rbegin(), 23);
}

TEST(Variation, ItReleasesTheNotesAndCanBeUndoneAndRedone) {
    TestPlugin synth;
    synth.set(Param::AmpRelease, 0);
    synth.set(Param::VariationAmount, 0.3f);
    synth.settle();
    synth.noteOn(60);
    // Without a sounding note, the silence checked further down would prove nothing.
    ASSERT_GT(std::ranges::max(synth.render(4800).left), 0.01f);

    synth->makeVariation(1);
    const ProgramValues varied = synth->params().all();
    EXPECT_FALSE(synth->isProgramChangePending());
    // Mode 1 also moves AmpRelease, so the note gets four seconds at 48 kHz to fade before its
    // level is measured.
    synth.render(4 * 48000);
    EXPECT_LT(std::ranges::max(synth.render(480).left), 0.001f);

    synth->recallOriginalPreset();
    synth->recallGeneratedPreset();
    EXPECT_EQ(synth->params().all(), varied);
}

class Morph : public testing::Test {
protected:
    static constexpr float kA = 0.125f, kB = 0.625f, kOwn = 0.875f;

    Morph() {
        // Program 3 comes last and stays the current one. Programs 1 and 2 must not be selected
        // again before the morph, because selecting a program drops its edits.
        for (const auto& [program, value] : {std::pair{1, kA}, {2, kB}, {3, kOwn}}) {
            synth.setProgram(program);
            setAll(synth, value);
        }
        // The extra half step hits the middle of a program's slot: 1.5 / 128 means program 1, and
        // 2.5 / 128 means program 2.
        synth.set(Param::CrossProgramA, 1.5f / 128);
        synth.set(Param::CrossProgramB, 2.5f / 128);
        synth.set(Param::CrossAmount, 0.25f);
    }

    TestPlugin synth;
};

TEST_F(Morph, ItLeavesAloneExactlyWhatIsNoPartOfIt) {
    const std::set<int> kept = {0,  8,  10, 11, 12, 13, 14, 15, 16,  54,  59,  74,  75,  76,  77,
                                79, 81, 82, 83, 84, 96, 97, 98, 110, 121, 122, 133, 148, 169, 203};
    // Taken before CrossAmount changes, which is why that parameter has its own expected value of
    // 0 below.
    const ProgramValues before = synth->params().all();
    synth.set(Param::CrossAmount, 0);
    synth->morphPresets();
    for (int index = 0; index < kParameterCount; ++index) {
        const bool isKept = kept.contains(index) || index > 585;
        const float expected = isKept ? before[index] : snapped(static_cast<Param>(index), kA);
        EXPECT_EQ(synth.getParameter(index), index == indexOf(Param::CrossAmount) ? 0 : expected) << index;
    }
}

TEST_F(Morph, ItBlendsKnobsAndPicksChoicesByTheAmount) {
    int filterTypesOfB = 0, effectsOfB = 0;
    for (int round = 0; round < 400; ++round) {
        synth->morphPresets();
        // A quarter of the way from A to B: 0.125 + 0.25 * (0.625 - 0.125) = 0.25. These numbers
        // are exact in binary, so no tolerance is needed.
        ASSERT_EQ(synth.get(Param::FilterFrequency), 0.25f);
        ASSERT_THAT(synth.get(Param::FilterType), testing::AnyOf(kA, kB));
        // Effects, arpeggiator steps and sample name have to come from the same source as FxType,
        // not be drawn one by one.
        for (const Param param : {fxKnob(2, 7), Param::ArpStepFree, Param::SampleName + 255})
            ASSERT_EQ(synth.get(param), synth.get(Param::FxType));
        filterTypesOfB += synth.get(Param::FilterType) == kB;
        effectsOfB += synth.get(Param::FxType) == kB;
    }
    // At an amount of 0.25, B should win 100 of 400 rounds. The standard deviation is sqrt(400 *
    // 0.25 * 0.75), about 8.7, so a margin of 30 rarely fails by chance.
    EXPECT_NEAR(filterTypesOfB, 100, 30);
    EXPECT_NEAR(effectsOfB, 100, 30);
}

TEST_F(Morph, ItRefusesTheCurrentProgramAsASource) {
    // 3.5 / 128 picks program 3, which is current and would be the target of the morph as well.
    synth.set(Param::CrossProgramB, 3.5f / 128);
    const ProgramValues before = synth->params().all();
    synth->morphPresets();
    EXPECT_EQ(synth->takeMessage(), "The morph source presets must be different from the current preset");
    EXPECT_EQ(synth->params().all(), before);
}

} // namespace
} // namespace velmora
