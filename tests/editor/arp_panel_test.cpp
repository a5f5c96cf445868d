/*
 * Drives the arpeggiator's step grid with the mouse and checks the cell texts, the selection and
 * what is automated to the host. The fixture gives the steps known values and then opens the arp
 * panel; its helpers turn a row and a step into a point in the frame or into the text shown there.
 * The tests run in both skin sizes.
 */
#include "editor/sections/arp_display.h"
#include "editor_test.h"

namespace velmora::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ArpGrid : public BothSizes {
protected:
    ArpGrid() {
        plugin->initPreset();
        // From this state a click turns a slide or tie on and a step off, and a transposition of
        // 0.5 reads as 0.
        for (int step = 0; step < kArpStepCount; ++step) {
            plugin.set(Param::ArpStepActive + step, 1);
            plugin.set(Param::ArpStepTie + step, 0);
            plugin.set(Param::ArpStepSlide + step, 0);
            plugin.set(Param::ArpStepTranspose + step, 0.5f);
        }
        click(left(kToArpButton));
    }

    zephArpDisplay& grid() { return dynamic_cast<zephArpDisplay&>(controlAt(left(kArpDisplay))); }
    CRect cellRect(ArpRow row, int step) {
        // arpCell counts from the corner of the display, but clicks need frame coordinates.
        return toRect(arpCell(row, step, size)).moved(grid().frameRect().topLeft());
    }
    CPoint cell(ArpRow row, int step) { return cellRect(row, step).centre(); }
    std::string text(ArpRow row, int step) { return std::string(grid().cellText(row, step)); }
    std::pair<int, int> selection() { return {plugin->getArpSelectionStart(), plugin->getArpSelectionEnd()}; }
};

TEST_P(ArpGrid, ClicksToggleAndHideWhatAStepDoesNotUse) {
    click(cell(ArpRow::Slide, 15));
    EXPECT_EQ(text(ArpRow::Slide, 15), "X");
    click(cell(ArpRow::Tie, 15));
    EXPECT_EQ(text(ArpRow::Slide, 15), "---");
    // Leaving the tied mode brings the slide back, so the tie only hid its value.
    click(left(kTiedModeButton));
    EXPECT_EQ(text(ArpRow::Slide, 15), "X");

    // The lowest row of pixels of a cell still belongs to it.
    click({cell(ArpRow::Step, 2).x, cellRect(ArpRow::Step, 2).bottom - 1});
    EXPECT_EQ(text(ArpRow::Step, 2), "3");
    EXPECT_EQ(text(ArpRow::Velocity, 2), "");
    // An index is the first one of the row plus the step: slide 252 + 15, tie 220 + 15, active 236
    // + 2. Choice 1 of the tied mode is written as 1.5 / 3.99, half a choice above its lower edge,
    // so that truncation gives 1 again.
    EXPECT_THAT(takeAutomation(),
                ElementsAre(Automation{267, 1}, Automation{235, 1}, Automation{219, 1.5f / 3.99f}, Automation{238, 0}));

    pick(left(kArpStepsMenu), {"8 steps"});
    // Steps count from 0, so step 7 is the last of eight.
    EXPECT_EQ(text(ArpRow::Transpose, 7), "0");
    EXPECT_EQ(text(ArpRow::Transpose, 8), "");
}

TEST_P(ArpGrid, ADragLeavesTheHintAloneForAStepHasNoName) {
    const std::string hint = labelAt(at(kTitleDisplay));
    // The button stays down, so the pass runs in the middle of a gesture.
    frame().mouseDown(cell(ArpRow::Transpose, 4), kLeftButton);
    pass();
    EXPECT_EQ(labelAt(at(kTitleDisplay)), hint);
}

TEST_P(ArpGrid, DragsChangeValuesInOneGestureAndControlClicksResetThem) {
    std::vector<int> gestures;
    plugin.onBeginEdit = [&](int index) { gestures.push_back(index); };
    // The end of an edit is noted as the negated index, so 288, -288 means one begin followed by
    // one end.
    plugin.onEndEdit = [&](int index) { gestures.push_back(-index); };
    user().drag(cell(ArpRow::Transpose, 4), {40, -60});
    EXPECT_EQ(text(ArpRow::Transpose, 4), "36");
    EXPECT_THAT(gestures, ElementsAre(288, -288));

    // With shift the drag is fine: 100 pixels move the value by only 0.05, while 60 pixels without
    // it reach the top from the middle.
    user().drag(cell(ArpRow::Transpose, 5), {0, -100}, {.left = true, .shift = true});
    EXPECT_FLOAT_EQ(plugin.get(Param::ArpStepTranspose + 5), 0.55f);

    for (const auto& [row, lowest, reset] :
         {std::tuple{ArpRow::Transpose, "-36", "0"}, {ArpRow::Velocity, "0", "127"}, {ArpRow::Free, "-100", "0"}}) {
        // 300 pixels are more than the whole range, so the value has to stop at its lowest.
        user().drag(cell(row, 4), {0, 300});
        EXPECT_EQ(text(row, 4), lowest);
        click(cell(row, 4), {.left = true, .control = true});
        EXPECT_EQ(text(row, 4), reset);
    }
}

TEST_P(ArpGrid, AltClicksMarkARange) {
    // The first click marks one step, the second stretches the range down to 3, and the third
    // starts again at 5, although 5 lies inside the marked range.
    for (const auto& [step, marked] : {std::pair{9, std::pair{9, 9}}, {3, {3, 9}}, {5, {5, 5}}}) {
        click(cell(ArpRow::Tie, step), {.left = true, .alt = true});
        EXPECT_EQ(selection(), marked);
    }
    EXPECT_THAT(takeAutomation(), IsEmpty());
    click(cell(ArpRow::Free, 12));
    EXPECT_EQ(selection(), std::pair(12, 12));
}

TEST_P(ArpGrid, ASnapshotHoldsThePatternThroughAProgramChange) {
    pick(left(kArpSpeedMenu), {"3x bpm"});
    user().drag(cell(ArpRow::Transpose, 0), {0, -100});
    pick(left(kSnapshotMenu), {"On"});
    takeAutomation();
    // With the snapshot on, an edit of the grid is not reported to the host.
    click(cell(ArpRow::Step, 0));
    EXPECT_THAT(takeAutomation(), IsEmpty());

    plugin.setProgram(1);
    plugin.settle();
    // Neither the new program nor a speed set by the host may show through the snapshot.
    hostChooses(Param::ArpSpeed, 0);
    EXPECT_EQ(labelAt(left(kSnapshotMenu)), "On");
    EXPECT_EQ(labelAt(left(kArpSpeedMenu)), "3x bpm");
    EXPECT_EQ(text(ArpRow::Transpose, 0), "36");

    // "Set" writes the held pattern into the current program and ends the snapshot. The
    // transposition shown as 36 is then the parameter value 1.
    pick(left(kSnapshotMenu), {"Set"});
    EXPECT_EQ(labelAt(left(kSnapshotMenu)), "Off");
    EXPECT_EQ(labelAt(at(kPlayModeMenu)), "Arp");
    EXPECT_EQ(plugin.get(Param::ArpStepTranspose), 1);
}

TEST_P(ArpGrid, FollowsThePlayingStep) {
    pick(at(kPlayModeMenu), {"Arp"});
    plugin.settle();
    pass();
    // Taken after a pass, so that the switch to "Arp" is already drawn and cannot count as the
    // difference.
    const CBitmap before = frame().pixels();
    plugin.noteOn(60);
    plugin.render(20000);
    pass();
    EXPECT_GT(plugin->getArpStep(), 0);
    EXPECT_FALSE(frame().pixels() == before);
}

INSTANTIATE_TEST_SUITE_P(Editor, ArpGrid, kBothSizes, sizeName);

} // namespace
} // namespace velmora::test
