/*
 * Follows parameter values on their way in: from the host's setter, from the editor's display and
 * from a typed entry. The setter limits and snaps a value, stores it, and depending on the index
 * marks the preset as modified and reports the change to the editor. The remaining tests cover
 * values with a side effect, such as the reload command and the program selection used by one
 * host, and the arpeggiator snapshot, which shows a frozen pattern while the live parameters move
 * on.
 */
#include "support/scripted_dialogs.h"
#include "support/test_plugin.h"

#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::ScriptedDialogs;
using test::TestPlugin;
using testing::ElementsAre;

// Empties the editor's set of changed parameters, so a second call returns just what changed after
// the first.
std::vector<Param> takeChanged(TestPlugin& synth) {
    std::vector<Param> changed;
    synth->editorFlags().changedParameters.takeEach([&](Param param) { changed.push_back(param); });
    return changed;
}

TEST(Parameters, TheSetterLimitsSnapsAndReports) {
    struct Case {
        int index;
        float value, stored;
        bool modifies, reachesEditor;
    };
    // Most neighbouring indices mark both sides of a border: 330 modifies the preset and reaches
    // the editor, 331 is stored but does neither. Indices 17 and 18 are switches, which snap 0.49
    // to 0 and 0.7 to 1.
    constexpr Case kCases[] = {
        {62, 7, 1, true, true},
        {1, -INFINITY, 0, true, true},
        {18, 0.7f, 1, true, true},
        {17, 0.49f, 0, true, true},
        {170, 0.31f, 0.31f, true, false},
        {330, 0.31f, 0.31f, true, true},
        {331, 0.31f, 0.31f, false, false},
        {626, 0.31f, 0.31f, true, true},
        {674, 0.31f, 0.31f, false, false},
        {700, 0.31f, 0.31f, true, true},
        {749, 0.31f, 0.31f, false, false},
        {750, 0.31f, 0.31f, true, true},
        {800, 0.31f, 0, true, false},
        {-1, 0.31f, 0, false, false},
    };
    TestPlugin synth;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.index);
        // Loading the program again clears the modified flag left by the case before. The load
        // reports changes of its own, which are taken out before the setter is tried.
        synth.setProgram(124);
        takeChanged(synth);
        synth.setParameter(c.index, c.value);
        EXPECT_EQ(synth.getParameter(c.index), c.stored);
        EXPECT_EQ(synth->isPresetModified(), c.modifies);
        // The flag counts as 0 or 1, so a change must be reported exactly once.
        EXPECT_EQ(takeChanged(synth).size(), c.reachesEditor);
    }
    // Values set by the host must not be sent back to it as automation.
    EXPECT_TRUE(synth.automation.empty());
}

TEST(Parameters, NotANumberAndUnchangedValuesModifyNothing) {
    TestPlugin synth;
    const ProgramValues before = synth->params().all();
    for (const Param param : kAllParams) {
        // A stored NaN would also break the comparison below, since NaN is not equal to itself.
        synth.set(param, NAN);
        synth.set(param, synth.get(param));
    }
    EXPECT_EQ(synth->params().all(), before);
    EXPECT_FALSE(synth->isPresetModified());
}

TEST(Parameters, TheReloadCommandActsOnlyOnANewValue) {
    TestPlugin synth;
    const float loaded = synth.get(Param::FilterFrequency);
    synth.set(Param::FilterFrequency, 0.123f);
    // Repeating the value it already has must not reload the program, or the edit would be lost.
    synth.set(Param::ReloadProgram, synth.get(Param::ReloadProgram));
    EXPECT_EQ(synth.get(Param::FilterFrequency), 0.123f);

    synth.set(Param::ReloadProgram, 1);
    EXPECT_EQ(synth.get(Param::FilterFrequency), loaded);
    synth->recallGeneratedPreset();
    EXPECT_EQ(synth.get(Param::FilterFrequency), 0.123f);
}

TEST(Parameters, KoreSelectsAProgramWithTheFirstAndLoadsItWithTheLast) {
    TestPlugin synth("Kore 2");
    synth.setProgram(5);
    EXPECT_EQ(synth.getProgram(), 5);

    // The programs lie within a tiny part of the range: 0.009 already gives 127, the last one, and
    // 0.01 gives 0.
    for (const auto& [value, program] : {std::pair{0.004f, 100}, {0.0008f, 19}, {0.01f, 0}, {0.009f, 127}}) {
        synth.set(Param::None, value);
        EXPECT_EQ(synth.getProgram(), program);
    }
    // Settling is not enough here, since the load waits for ReloadProgram.
    synth.settle();
    EXPECT_TRUE(synth->isProgramChangePending());

    synth.set(Param::FilterFrequency, 0.123f);
    // For this host even an unchanged value loads the program, and the knob value sent in between
    // is replaced.
    synth.set(Param::ReloadProgram, synth.get(Param::ReloadProgram));
    EXPECT_NE(synth.get(Param::FilterFrequency), 0.123f);
    synth.settle();
    EXPECT_FALSE(synth->isProgramChangePending());
}

TEST(Snapshot, HoldsThePatternAndSetBringsItBack) {
    constexpr Param kCommitted[] = {Param::ArpSteps, Param::ArpTieMode, Param::ArpStepTie, Param::ArpStepFree + 15};
    constexpr Param kLeftLive[] = {Param::ArpSync, Param::ArpStepSlide, Param::ArpStepSlide + 15, Param::MainVolume};
    TestPlugin synth;
    const auto setAll = [&](float value) {
        for (const auto& group : {std::span(kCommitted), std::span(kLeftLive)})
            for (const Param param : group)
                synth.set(param, value);
    };
    setAll(0.25f);
    // From here on the display holds the pattern at 0.25, while the host's changes to 0.75 go to
    // the live parameters.
    synth->setSnapshotMode(SnapshotMode::Frozen);
    setAll(0.75f);
    // While frozen, an edit from the display changes neither the frozen value nor the live one.
    synth->setDisplayParameter(indexOf(Param::ArpSteps), 1);
    EXPECT_EQ(synth->getDisplayParameter(indexOf(Param::ArpSteps)), 0.25f);
    EXPECT_EQ(synth.get(Param::ArpSteps), 0.75f);

    // Commit copies the frozen pattern over the live one. The slide steps are left out of it, and
    // the play mode switches to the arpeggiator.
    synth->setSnapshotMode(SnapshotMode::Commit);
    for (const Param param : kCommitted)
        EXPECT_EQ(synth.get(param), 0.25f) << indexOf(param);
    for (const Param param : kLeftLive)
        EXPECT_EQ(synth.get(param), 0.75f) << indexOf(param);
    EXPECT_EQ(synth->params().choice<PlayMode>(Param::PlayMode), PlayMode::Arp);

    synth->setDisplayParameter(indexOf(Param::ArpSteps), 1);
    // The single entry belongs to the edit just made, so neither the frozen edit nor the commit
    // has sent automation.
    EXPECT_THAT(synth.automation, ElementsAre(TestPlugin::Automation{indexOf(Param::ArpSteps), 1}));
}

TEST(Snapshot, SetWithNothingFrozenChangesNothing) {
    TestPlugin synth;
    const ProgramValues before = synth->params().all();
    synth->setSnapshotMode(SnapshotMode::Commit);
    EXPECT_EQ(synth->params().all(), before);
    EXPECT_EQ(synth->getSnapshotMode(), SnapshotMode::Live);
}

TEST(TypedEntry, OnlyAnAnswerSetsTheParameter) {
    TestPlugin synth;
    // The many digits would reveal a value that had been rounded on a trip through its displayed
    // text.
    synth.set(Param::FilterAttack, 0.123456f);
    for (ScriptedDialogs user : {ScriptedDialogs(), ScriptedDialogs("")}) {
        synth->enterParameterValue(indexOf(Param::FilterAttack), user);
        EXPECT_EQ(synth.get(Param::FilterAttack), 0.123456f);
    }

    ScriptedDialogs user("1000");
    // Parameter 793 must not open a dialog: the one recorded below is for the attack.
    synth->enterParameterValue(793, user);
    synth->enterParameterValue(indexOf(Param::FilterAttack), user);
    ASSERT_EQ(user.textInputs.size(), 1);
    EXPECT_EQ(user.textInputs[0].title, "Filter Envelope Attack");
    EXPECT_NEAR(synth.get(Param::FilterAttack), 0.7118, 1e-4);
}

} // namespace
} // namespace velmora
