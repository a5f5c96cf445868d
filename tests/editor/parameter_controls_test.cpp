/*
 * Checks that the controls edit the right parameters and show them correctly. EveryControl
 * operates what it finds on each panel, compares the parameters it reached with kEditableRuns, and
 * expects each control to follow when the host sets the value. The other tests look at single
 * features with exact numbers: menus, displays, effect types, the hint, the wheel and the
 * parameter menu. Most of them act through the mouse and then read the recorded automation, the
 * parameter or the label.
 */
#include "editor/controls/displays.h"
#include "editor/controls/knob.h"
#include "editor_test.h"
#include "params/names.h"
#include "platform/os/files.h"
#include "support/screenshot.h"
#include "support/temporary_folder.h"

#include <set>

namespace velmora::test {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

// Every parameter that a knob, switch or menu has to edit. The arpeggiator's grid has its own tests.
constexpr std::pair<int, int> kEditableRuns[] = {
    {1, 10},    {16, 53},   {55, 58},   {60, 73},   {77, 80},   {85, 95},   {99, 109},  {111, 120},
    {123, 132}, {134, 147}, {149, 168}, {170, 202}, {204, 219}, {319, 324}, {328, 329}, {626, 627},
    {679, 698}, {700, 711}, {715, 716}, {784, 784}, {786, 789}, {791, 792},
};

template <typename Kind>
bool is(const CControl& control) {
    return dynamic_cast<const Kind*>(&control) != nullptr;
}

/// Operates each control with the mouse, then has the host put the value back, and sees the control follow.
class EveryControl : public BothSizes {
protected:
    // Operates the controls now on screen that edit a parameter and have not been operated with it
    // before. Kick buttons are left out, and so are the bypass buttons of the effect slots, which
    // have a test of their own. The insertion into seen comes last in the condition, so a control
    // skipped for another reason is not recorded.
    void operateWhatIsNew() {
        for (CControl* control : controls()) {
            const Param param{control->getTag()};
            if (!isParameterIndex(indexOf(param)) || is<CKickButton>(*control) ||
                isInRun(param, Param::FxSlotBypassButton, kFxSlotCount) || !seen.insert({control, param}).second)
                continue;
            SCOPED_TRACE("parameter " + std::to_string(indexOf(param)));
            // Put back afterwards, because a filter or effect type left changed could alter the
            // controls that the next round finds.
            const float original = plugin.get(param);
            roundTrip(*control, param);
            hostSets(param, original);
            edited.insert(indexOf(param));
        }
    }

    // Starts from 0, operates the control and notes how it looks before and after. The host then
    // sets both values again, and each has to bring back the same look, so the control is shown to
    // work in both directions.
    void roundTrip(CControl& control, Param param) {
        hostSets(param, 0);
        const std::string atZero = appearanceOf(control);
        // Drops what has been recorded so far, so that only the operation itself is judged.
        takeAutomation();
        operate(control);
        const float value = plugin.get(param);
        const std::string operated = appearanceOf(control);

        EXPECT_GT(value, 0);
        EXPECT_NE(operated, atZero);
        // The wave knobs and the filter type knob leave the recording to their menus.
        if (is<velmKnob>(control) && (paramInfo(param).entries.size() >= kFilterTypeCount))
            EXPECT_THAT(takeAutomation(), IsEmpty());
        else
            EXPECT_THAT(takeAutomation(), testing::AllOf(testing::Not(IsEmpty()),
                                                         testing::Each(Field(&Automation::index, indexOf(param)))));

        // The first step back shows that the control follows the host down, the second that it
        // also finds its way up to the value chosen with the mouse.
        hostSets(param, 0);
        EXPECT_EQ(appearanceOf(control), atZero);
        hostSets(param, value);
        EXPECT_EQ(appearanceOf(control), operated);
    }

    // A knob is dragged up and anything else clicked. If that opens a menu, the last entry is
    // taken at each level until no menu is left; the first could be choice 0, which would leave
    // the value where it started.
    void operate(CControl& control) {
        const CPoint centre = control.frameRect().centre();
        if (is<velmKnob>(control))
            user().drag(centre, {0, -100});
        else
            user().click(centre);
        while (user().sees<PopupMenu>())
            user().choose({std::string(user().menuItems().back().title)});
        pass();
    }

    // Menus and text buttons are compared by their label, so a wrong text is noticed too. For the
    // others the value has to do.
    static std::string appearanceOf(const CControl& control) {
        const bool hasLabel = is<zephOptionMenu>(control) || is<zephTextArrayButton>(control);
        return hasLabel ? labelOf(control) : std::to_string(control.getValue());
    }

    // Each button brings other parameters to the lower left panel, and what is new behind it is
    // operated before the next click.
    void operateBehindEach(std::span<const LayoutEntry> buttons) {
        for (const LayoutEntry& button : buttons) {
            click(left(button));
            operateWhatIsNew();
        }
    }

    // Holds pairs, because one control can serve several parameters: selecting another slot gives
    // it another tag.
    std::set<std::pair<const CControl*, Param>> seen;
    // The indices of the parameters reached, compared with the expected ones at the end.
    std::set<int> edited;
};

TEST_P(EveryControl, ReachesItsParameterAndFollowsIt) {
    hostChooses(Param::FilterType, FilterType::LowPass24);
    hostChooses(Param::Filter2Type, FilterType::LowPass12);
    operateBehindEach(kEnvSelectButtons);
    operateBehindEach(kLfoSelectButtons);
    operateBehindEach(kModSlotButtons);

    for (int slot = 0; slot < kFxSlotCount; ++slot) {
        click(fx(kFxSlotButtons[slot]));
        // Each type shows its own set of controls. What two types have in common is operated only
        // once for each slot, thanks to seen.
        for (const FxType type : {FxType::Vocoder, FxType::StereoDelay, FxType::Trelk, FxType::FxFilter}) {
            hostChooses(Param::FxType + slot, type);
            operateWhatIsNew();
        }
    }

    // This choice lies one past the last filter type. Together with the arp and advanced panels it
    // changes what is on screen, and only the new controls are operated.
    hostChooses(Param::Filter2Type, kFilterTypeCount);
    click(left(kToArpButton));
    click(right(kToAdvancedButton));
    operateWhatIsNew();

    std::set<int> expected;
    for (const auto& [first, last] : kEditableRuns)
        for (int index = first; index <= last; ++index)
            expected.insert(index);
    // The sets must be equal, so the test fails both for a parameter that no control reaches and
    // for one that is reached but not listed.
    EXPECT_THAT(edited, testing::ContainerEq(expected));
    EXPECT_TRUE(repaintsCompletely(frame()));
}

INSTANTIATE_TEST_SUITE_P(Editor, EveryControl, kBothSizes, sizeName);

TEST_F(EditorTest, MenusWriteTheNumberOfTheirChoiceWhateverItsPlace) {
    hostChooses(Param::FxType, FxType::LowFi);
    // A choice is written as its number plus a half, divided by the number of choices less 0.01.
    // "Spec 73" is number 127 of 128 and gives 127.5 / 127.99, wherever it stands in the submenus.
    const struct {
        CPoint menu;
        std::initializer_list<std::string_view> titles;
        Automation written;
        std::string_view label;
    } cases[] = {
        {at(kPlayModeMenu), {"Mono3"}, {6, 3.5f / 9.99f}, "Mono3"},
        {at(kOscWaveMenus[1]), {"Waves 97-128", "Spec 73"}, {31, 127.5f / 127.99f}, "Spec 73"},
        {at(kFilterLfoModSourceMenu), {"Note"}, {90, 29.5f / 99.99f}, "Note"},
        {left(kFreeLfoDestMenus[1]), {"Filter >>", "Filt2 Freq"}, {146, 35.5f / 199.99f}, "Filt2 Freq"},
        {left(kFreeLfoDestMenus[1]), {"None"}, {146, 0.5f / 199.99f}, "None"},
        {at(kFxModDestMenus[0]), {"1 Sample"}, {206, 4.5f / 199.99f}, "1 Sample"},
    };
    // Exactly one automation is allowed for each pick. The order of the rows matters, since "None"
    // follows another destination in the same menu and must write 0.5 / 199.99 over it.
    for (const auto& [menu, titles, written, label] : cases) {
        pick(menu, titles);
        EXPECT_THAT(takeAutomation(), ElementsAre(written)) << *titles.begin();
        EXPECT_EQ(labelAt(menu), label);
    }
}

TEST_F(EditorTest, MenusOfferEverySourceAndDestinationOnce) {
    // Collects the titles of a menu, replacing an entry that has a submenu by the entries in it. A
    // multiset keeps duplicates, so an entry offered twice is noticed. Escape closes the menu
    // without a choice.
    const auto offered = [this](CPoint menu) {
        std::multiset<std::string> titles;
        click(menu);
        for (const MenuItem& item : user().menuItems())
            for (const MenuItem& leaf : item.submenu.empty() ? std::vector{item} : item.submenu)
                titles.insert(leaf.title);
        user().press(Key::Escape);
        return titles;
    };
    EXPECT_EQ(offered(left(kModSlotSourceMenu)),
              std::multiset<std::string>(ModSourceNames.begin(), ModSourceNames.end()));

    // The expected list leaves out Fm1 and the run from Fx1Mix up to Env1Amount, which this menu
    // does not offer, and stops before Unused.
    std::multiset<std::string> destinations;
    for (ModDest dest = ModDest::None; dest != ModDest::Unused; dest = dest + 1)
        if (dest != ModDest::Fm1 && (dest < ModDest::Fx1Mix || dest >= ModDest::Env1Amount))
            destinations.emplace(ModDestNames[static_cast<int>(dest)]);
    EXPECT_EQ(offered(left(kModSlotDestMenu)), destinations);
}

TEST_F(EditorTest, DisplaysSayWhatTheValuesMean) {
    // Both values are in place before the vowel display is read below; the distortion of 0.5 gives
    // the "Wid 50%".
    hostSets(Param::FilterSmoothing, 1);
    hostSets(Param::FilterDistortion, 0.5f);
    // The rows run in order and build on each other. The LFO speed stays at 1 when the sync goes
    // from 0.49 to 0.5, and that turns "27.50 Hz" into a note length, so sync begins at one half.
    // The same number can also read differently by parameter: 12 is "FM 1" for a mod slot but "FX
    // 2 Pan " for an effect modulation.
    const struct {
        Param param;
        float value;
        CPoint display;
        std::string_view label;
    } steps[] = {
        {Param::Mod1Source, 1, left(kModSlotSourceMenu), " "},
        {Param::Mod1Destination, 12.5f / 199.99f, left(kModSlotDestMenu), "FM 1"},
        {Param::Mod1Destination, 1, left(kModSlotDestMenu), "None"},
        {Param::FxMod2Destination, 31.5f / 199.99f, at(kFxModDestMenus[1]), "None"},
        {Param::FxMod2Destination, 12.5f / 199.99f, at(kFxModDestMenus[1]), "FX 2 Pan "},
        {Param::FilterLfoSpeed, 0, at(kFilterLfoSpeedDisplay), "Off"},
        {Param::FilterLfoSync, 0.49f, at(kFilterLfoSpeedDisplay), "Off"},
        {Param::FilterLfoSpeed, 1, at(kFilterLfoSpeedDisplay), "27.50 Hz"},
        {Param::FilterLfoSync, 0.5f, at(kFilterLfoSpeedDisplay), "1/16T"},
        {Param::FilterType, 25.5f / 27.99f, at(kVowelDisplay), "I"},
        {Param::FilterType, 26.5f / 27.99f, at(kVowelDisplay), "Wid 50%"},
        {Param::FilterType, 24.5f / 27.99f, at(kVowelDisplay), "Smooth"},
    };
    for (const auto& [param, value, display, label] : steps) {
        hostSets(param, value);
        EXPECT_EQ(labelAt(display), label);
    }
}

TEST_F(EditorTest, TheSpeedDisplayShowsTheSelectedLfo) {
    hostSets(Param::Lfo2Sync, 1);
    hostSets(Param::Lfo2Speed, 1);
    click(left(kLfoSelectButtons[1]));
    // Changes the LFO that is not selected, so the display must go on showing the second one until
    // the other button is clicked.
    hostSets(Param::Lfo1Speed, 0);
    EXPECT_EQ(labelAt(left(kFreeLfoSpeedDisplay)), "1/16T");
    click(left(kLfoSelectButtons[0]));
    EXPECT_EQ(labelAt(left(kFreeLfoSpeedDisplay)), "Off");
}

TEST_F(EditorTest, ANewWaveCentresTheSymmetryUnlessItIsSteppedTo) {
    const CPoint nextWave = at(oscArrowLayout[10]);
    hostSets(Param::Osc2Symmetry, 0.2f);
    // A wave picked from the menu puts the symmetry back from 0.2 to 0.5.
    pick(at(kOscWaveMenus[1]), {"Waves 97-128", "Spec 72"});
    EXPECT_EQ(plugin.get(Param::Osc2Symmetry), 0.5f);

    hostSets(Param::Osc2Symmetry, 0.2f);
    click(nextWave);
    // "Spec 73" is the last wave, so the second click has nowhere to go and must leave wave and
    // symmetry alone.
    click(nextWave);
    EXPECT_EQ(labelAt(at(kOscWaveMenus[1])), "Spec 73");
    EXPECT_EQ(plugin.get(Param::Osc2Symmetry), 0.2f);

    // Turning the wave knob counts as a new choice, unlike the arrows, and centres the symmetry
    // again.
    user().drag(at(oscKnobLayout[25]), {0, 20});
    EXPECT_EQ(plugin.get(Param::Osc2Symmetry), 0.5f);
}

TEST_F(EditorTest, OctaveButtonsMoveByTwelveSemitonesUpToTheEnd) {
    hostChooses(Param::Osc3Semi, kSemiCentre + 7);
    click(at(oscArrowLayout[2]));
    // One octave down from +7 is 7 - 12 = -5.
    EXPECT_EQ(choice(Param::Osc3Semi), kSemiCentre - 5);
    // Six octaves up would be 72 semitones, more than is left, so the value has to stop at the
    // top.
    for (int press = 0; press < 6; ++press)
        user().click(at(oscArrowLayout[5]));
    EXPECT_EQ(controlAt(at(oscKnobLayout[5])).getValue(), 1);
}

TEST_F(EditorTest, AnEffectTypeBringsItsDefaultsAndRemembersEditsForAnySlot) {
    const CPoint firstKnob = fx(fxKnobLayout[0]);
    hostChooses(Param::FxType, FxType::None);
    hostChooses(Param::FxType + 1, FxType::None);
    pick(fx(kFxTypeMenu), {"Reverb"});
    EXPECT_EQ(plugin.get(fxKnob(0, 0)), 0.69f);
    EXPECT_EQ(plugin.get(Param::FxMix), 0.11f);

    // A drag moves the value by 0.005 for each pixel, so 38 pixels down take it from 0.69 to 0.5.
    user().drag(firstKnob, {0, 38});
    pick(fx(kFxTypeMenu), {"Comb Filter"});
    // The new type brings its own default of 0.1 instead of keeping the reverb's value.
    EXPECT_EQ(plugin.get(fxKnob(0, 0)), 0.1f);

    click(fx(kFxSlotButtons[1]));
    pick(fx(kFxTypeMenu), {"Reverb"});
    // The edit was made in the first slot but returns in the second, so it is remembered by type
    // and not by slot. A double click still finds the original default of 0.69.
    EXPECT_FLOAT_EQ(plugin.get(fxKnob(1, 0)), 0.5f);
    user().doubleClick(firstKnob);
    EXPECT_EQ(plugin.get(fxKnob(1, 0)), 0.69f);

    pick(at(kFxModDestMenus[0]), {"2 Pre"});
    pick(fx(kFxTypeMenu), {"Chorus"});
    // The destination keeps its number, but its label follows the type now in slot 2.
    EXPECT_EQ(labelAt(at(kFxModDestMenus[0])), "2 Length");
}

TEST_F(EditorTest, TheVocodersDisplayAsksForASample) {
    pick(fx(kFxTypeMenu), {"Vocoder"});
    EXPECT_EQ(labelAt(fx(kSampleNameDisplay)), "No sample loaded");
    const TemporaryFolder folder;
    // A file with the right ending but no sound in it, so that loading has to fail.
    replaceFile(folder / "Choir.wav", "not a sound");
    click(fx(kSampleNameDisplay));
    enter(folder / "Choir.wav");
    // Gives the loading time to finish; the pass after it lets the editor show the outcome.
    plugin.settle();
    pass();
    EXPECT_TRUE(user().sees<DialogView>()) << "a damaged file is reported";
}

TEST_F(EditorTest, TheEffectPanelCatchesUpWithTypesThatChangeQuickly) {
    const auto showsGate = [this] {
        return std::ranges::any_of(controls(), [](const CControl* control) { return is<zephTrelkDisplay>(*control); });
    };
    hostChooses(Param::FxType, FxType::None);
    hostChooses(Param::FxType, FxType::Reverb);
    // Set without a pass, right after a change that has already been shown. The panel is not
    // rebuilt at once: a pass(10) still finds the old controls, and a further pass(40) the new
    // ones.
    plugin.set(Param::FxType, choiceValue(Param::FxType, FxType::Trelk));
    pass(10);
    EXPECT_FALSE(showsGate());
    pass(40);
    EXPECT_TRUE(showsGate());
}

TEST_F(EditorTest, ASlotSwitchBypassesItsSlotUnlessThatIsEmpty) {
    const CPoint slotSwitch = fx(kFxSlotBypassSwitches[2]);
    hostSets(Param::FxSlotBypass + 2, 0);
    hostChooses(Param::FxType + 2, FxType::None);
    click(slotSwitch);
    // An empty slot shows its switch at 1 although the parameter is 0, and a click changes neither
    // and writes nothing.
    EXPECT_EQ(controlAt(slotSwitch).getValue(), 1);
    EXPECT_THAT(takeAutomation(), IsEmpty());

    hostChooses(Param::FxType + 2, FxType::Chorus);
    click(slotSwitch);
    // With an effect in the slot the same click goes through to the parameter, number 623 + 2 =
    // 625.
    EXPECT_EQ(plugin.get(Param::FxSlotBypass + 2), 1);
    EXPECT_THAT(takeAutomation(), ElementsAre(Automation{625, 1}));
}

TEST_F(EditorTest, TheHintAndTheHostsWheelGoToTheControlUnderTheMouse) {
    hostSets(Param::FxMix, 0.98f);
    user().hover(fx(fxKnobLayout[8]));
    // From 0.98 one notch reaches the top, and exactly 1 has to be written.
    editor().onWheel(1);
    pass();
    EXPECT_THAT(takeAutomation(), ElementsAre(Automation{173, 1}));
    EXPECT_EQ(labelAt(at(kTitleDisplay)), "FX 1 Mix: " + plugin.text(EffectOpcode::GetParameterDisplay, 173));

    user().hover(left(kToArpButton));
    // A button without a parameter takes no value from the wheel.
    editor().onWheel(1);
    pass();
    EXPECT_THAT(takeAutomation(), IsEmpty());
    // Leaving for the background keeps the hint of the last control.
    user().hover(background());
    pass();
    EXPECT_EQ(labelAt(at(kTitleDisplay)), "To Arp Screen: ");

    frame().mouseDown(cutoffKnob(), kLeftButton);
    // While the button is held, the hint stays with the knob being dragged, whatever the mouse
    // passes over.
    frame().mouseMoved(fx(fxKnobLayout[8]), kLeftButton);
    pass();
    EXPECT_THAT(labelAt(at(kTitleDisplay)), testing::StartsWith("Filter Frequency: "));
}

TEST_F(EditorTest, TheParameterMenuSetsValues) {
    // Each step starts from the value the one before it left. Increase and Decrease move by 0.01
    // and stop at the ends, where the unchanged value is still written once.
    const std::pair<std::string_view, float> steps[] = {
        {"Set to Maximum", 1}, {"Increase", 1},
        {"Decrease", 0.99f},   {"Set to Minimum", 0},
        {"Decrease", 0},       {"Increase", 0.01f},
        {"Set to Mid", 0.5f},  {"Set to Default", plugin->getDefaultValue(61)},
    };
    for (const auto& [title, value] : steps) {
        pick(cutoffKnob(), {title}, kRightButton);
        EXPECT_THAT(takeAutomation(), ElementsAre(Automation{61, value})) << title;
        EXPECT_EQ(controlAt(cutoffKnob()).getValue(), value);
    }

    pick(cutoffKnob(), {"Set to Random"}, kRightButton);
    pick(cutoffKnob(), {"Set to Random"}, kRightButton);
    // The loop has emptied the record, so entries 0 and 1 are the two random picks, which could be
    // equal only by chance.
    EXPECT_NE(plugin.automation.at(0), plugin.automation.at(1));

    pick(at(filterKnobLayout[2]), {"Set Value"}, kRightButton);
    enter("25");
    EXPECT_NEAR(controlAt(at(filterKnobLayout[2])).getValue(), 0.25, 0.01);
}

TEST_F(EditorTest, TheParameterMenuLearnsAndForgetsControllers) {
    // Reads the fourth line of the knob's menu, which tells the controller, and closes the menu
    // without choosing.
    const auto controllerLine = [this] {
        click(cutoffKnob(), kRightButton);
        const std::string line = user().menuItems()[3].title;
        user().press(Key::Escape);
        return line;
    };
    EXPECT_EQ(controllerLine(), "Not Latched");

    pick(cutoffKnob(), {"Latch to Midi"}, kRightButton);
    plugin.sendMidi(0xB0, 74, 127);
    // Both messages are handled in the same block, and the later value of 0 has to win over 127.
    plugin.sendMidi(0xB0, 74, 0, 8);
    plugin.render(256);
    pass();
    EXPECT_EQ(controlAt(cutoffKnob()).getValue(), 0);
    EXPECT_EQ(controllerLine(), "Midi CC : 74");

    // Either entry has to remove a controller, here one typed in by number instead of learned.
    for (const std::string_view forget : {"Unlatch Midi", "Clear Midi"}) {
        pick(cutoffKnob(), {"Set Midi CC"}, kRightButton);
        enter("75");
        EXPECT_EQ(controllerLine(), "Midi CC : 75");
        pick(cutoffKnob(), {forget}, kRightButton);
        EXPECT_EQ(controllerLine(), "Not Latched");
    }
}

} // namespace
} // namespace velmora::test
