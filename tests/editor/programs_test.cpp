/*
 * Drives the editor as a user would, through menus, clicks, keys and file dialogs, and compares
 * what it displays with the program, bank and parameters the plug-in holds. Program changes may
 * stay pending until the plug-in settles, so the helpers that select programs or use files settle
 * before a test reads the result. Files go to a temporary folder; FileTrouble points the stored
 * folder settings at one before the plug-in is built.
 */
#include "editor/layout/manager_screen.h"
#include "editor/programs.h"
#include "editor_test.h"
#include "params/names.h"
#include "platform/gui/modal/file_dialog.h"
#include "platform/gui/modal/message_dialog.h"
#include "platform/os/files.h"
#include "platform/os/settings_store.h"
#include "support/temporary_folder.h"

#include <fstream>

namespace velmora::test {
namespace {

class Programs : public EditorTest {
protected:
    using EditorTest::EditorTest;

    // The text depends on the bank loaded at the time of the call, so a label needed after a bank
    // change has to be kept in a string beforehand.
    std::string label(int program) { return programLabel(plugin.plugin(), program); }
    std::string name(int program) { return std::string(plugin->programName(program)); }
    float cutoff() { return controlAt(cutoffKnob()).getValue(); }

    void settle() {
        plugin.settle();
        pass();
    }
    void select(int program) {
        plugin.setProgram(program);
        settle();
    }
    // Answers the dialog with a full path, so the outcome does not depend on the folder the dialog
    // starts in. A save may leave out the extension: "mine" is later loaded as "mine.fxp".
    void useFile(CPoint menu, std::string_view command, const std::string& file) {
        pick(menu, {command});
        enter(folder / file);
        settle();
    }

    TemporaryFolder folder;
};

TEST_F(Programs, TheMenusSelectProgramsAndBanks) {
    pick(right(kProgramMenu), {"Preset 33-64", label(37)});
    EXPECT_EQ(plugin.getProgram(), 37);
    EXPECT_EQ(labelAt(right(kProgramMenu)), label(37));

    settle();
    hostSets(Param::FilterFrequency, 0.123f);
    // The current program's entry carries the mark. Picking it again must not reload the program,
    // or the edited cutoff would be lost.
    pick(right(kProgramMenu), {"Preset 33-64", label(37) + " <<<"});
    EXPECT_EQ(cutoff(), 0.123f);

    const std::string inFirstBank = label(0);
    pick(right(kBankMenu), {FactoryBankNames[3]});
    EXPECT_EQ(labelAt(right(kBankMenu)), FactoryBankNames[3]);
    EXPECT_EQ(labelAt(right(kProgramMenu)), label(0));
    EXPECT_NE(label(0), inFirstBank);
}

TEST_F(Programs, StepsWrapProgramsStopAtTheLastBankAndComeAtMostTwiceASecond) {
    const auto stepAfter = [this](std::uint32_t milliseconds, const LayoutEntry& button) {
        plugin.settle();
        pass(milliseconds);
        user().click(right(button));
        return plugin.getProgram();
    };
    EXPECT_EQ(stepAfter(0, kProgramDownButton), 127);
    // A click 499 ms after the last step is ignored and does not restart the wait: one more
    // millisecond makes 500, and the next click steps from 127 round to 0.
    EXPECT_EQ(stepAfter(499, kProgramUpButton), 127);
    EXPECT_EQ(stepAfter(1, kProgramUpButton), 0);
    // The fourth click finds the last bank, 3, and stays there. The 2000 ms keep the step limit
    // out of this check.
    for (const int bank : {1, 2, 3, 3}) {
        stepAfter(2000, kBankUpButton);
        EXPECT_EQ(plugin->getFactoryBankIndex(), bank);
    }
    stepAfter(500, kBankDownButton);
    EXPECT_EQ(labelAt(right(kBankMenu)), FactoryBankNames[2]);
}

TEST_F(Programs, StepsWorkWhileTheHostDoesNotProcess) {
    click(right(kBankUpButton));
    click(right(kProgramUpButton));
    click(right(kProgramUpButton));
    hostChooses(Param::Osc1Type, 5);
    click(at(oscArrowLayout[9]));
    ASSERT_TRUE(plugin->isProgramChangePending());

    settle();
    EXPECT_EQ(plugin->getFactoryBankIndex(), 1);
    // Both clicks count although neither had been carried out: 0 + 2 = 2. The oscillator type,
    // stepped from 5 to 6 in the meantime, must survive the program change as well.
    EXPECT_EQ(plugin.getProgram(), 2);
    EXPECT_EQ(choice(Param::Osc1Type), 6);
}

TEST_F(Programs, PollingAsksTheSystemLittleAndStillCatchesAQuickTap) {
    plugin->settings().set(Option::Key, true);
    user().hover(background());
    const auto idleFor = [this](int milliseconds) {
        for (int call = 0; call < milliseconds; ++call)
            pass(1);
    };
    idleFor(1000);
    // The bound leaves room for one question every 25 ms and one more, 1000 / 25 + 1 = 41, so the
    // 40 ms below are long enough to notice a key.
    EXPECT_LE(window().questionCount, 41);

    window().keys.insert(Key::Down);
    idleFor(40);
    EXPECT_EQ(plugin.getProgram(), 1);
}

TEST_F(Programs, PolledKeysStepOncePerPressAndOnlyOverTheEditor) {
    // Replaces the whole set of held keys, so hold({}) releases everything and a key named again
    // in the next call stays down.
    const auto hold = [this](std::initializer_list<Key> keys) {
        window().keys = {};
        for (const Key key : keys)
            window().keys.insert(key);
        settle();
        return plugin.getProgram();
    };
    user().hover(background());
    EXPECT_EQ(hold({Key::Down}), 0);

    plugin->settings().set(Option::Key, true);
    EXPECT_EQ(hold({Key::Down}), 1);
    // Left joins while Down is still held and does not step. After a full release it does, by 32
    // programs back: 1 - 32 + 128 = 97.
    EXPECT_EQ(hold({Key::Down, Key::Left}), 1);
    hold({});
    EXPECT_EQ(hold({Key::Left}), 97);

    frame().mouseLeft();
    hold({});
    EXPECT_EQ(hold({Key::Up}), 97);
    // Up went down while the mouse was outside, so returning with it still held must not turn into
    // a step.
    user().hover(background());
    EXPECT_EQ(hold({Key::Up}), 97);

    hold({});
    window().inFront = false;
    EXPECT_EQ(hold({Key::Up}), 97);
    window().inFront = true;
    hold({});
    user().click(at(kPlayModeMenu));
    EXPECT_EQ(hold({Key::Up}), 97);
    // The open menu takes Escape. Down afterwards is left to the host, since here the steps come
    // from polling the keys.
    EXPECT_TRUE(editor().onKeyDown({.virt = VirtualKey::Escape}));
    EXPECT_FALSE(editor().onKeyDown({.virt = VirtualKey::Down}));
}

// Gives REAPER as the name of the host, where steps arrive through onKeyDown instead of polling.
struct ProgramsInReaper : Programs {
    ProgramsInReaper() : Programs(SkinSize::Normal, "REAPER") {}
};

TEST_F(ProgramsInReaper, KeysComeFromTheHostAlone) {
    user().hover(background());
    EXPECT_FALSE(editor().onKeyDown({.virt = VirtualKey::Right}));
    plugin->settings().set(Option::Key, true);
    // This held key must go unnoticed: Right alone leads from 0 to 32, and a polled Down would
    // make it 33.
    window().keys.insert(Key::Down);
    pass();
    EXPECT_FALSE(editor().onKeyDown({.virt = VirtualKey::Tab}));
    EXPECT_TRUE(editor().onKeyDown({.virt = VirtualKey::Right}));
    settle();
    EXPECT_EQ(labelAt(right(kProgramMenu)), label(32));
    EXPECT_TRUE(editor().onKeyDown({.virt = VirtualKey::PageDown}));
    EXPECT_EQ(plugin->getFactoryBankIndex(), 1);
}

TEST_F(Programs, OriginalAndEditedCompareAndTheLightSaysWhichIsHeard) {
    const auto light = [this] { return controlAt(right(kEditedPresetButton)).getBackground(); };
    const CBitmap* unmodified = light();
    const float original = cutoff();
    hostSets(Param::FilterFrequency, 0.123f);
    EXPECT_NE(light(), unmodified);

    click(right(kOriginalPresetButton));
    EXPECT_EQ(cutoff(), original);
    EXPECT_EQ(light(), unmodified);
    click(right(kEditedPresetButton));
    EXPECT_EQ(cutoff(), 0.123f);

    pick(right(kFileMenu), {"Default Preset"});
    EXPECT_EQ(labelAt(right(kProgramMenu)), "001 Default");
}

TEST_F(Programs, TheScreenSizeChosenInTheFileMenuComesWithTheNextEditor) {
    for (const auto& [command, stored, width] :
         {std::tuple{"Big Screen", "Y", 1500}, std::tuple{"Small Screen", "N", 1000}}) {
        pick(right(kFileMenu), {command});
        EXPECT_EQ(regReadString("Big"), stored);
        EXPECT_EQ(editor().getRect().right, 1000) << "the open editor keeps its size";
        // A second editor built on the same plug-in follows the stored choice, while the open one
        // must not resize.
        EXPECT_EQ(uEditor(plugin.plugin()).getRect().right, width);
    }
}

TEST_F(Programs, EachVariationButtonVariesItsOwnParameters) {
    const std::array witnesses{Param::FilterFrequency, Param::FilterResonance, Param::Filter2Frequency, Param::FxMix};
    for (std::size_t button = 0; button < witnesses.size(); ++button) {
        hostSets(Param::VariationAmount, 0.5f);
        // Set again in each round, because an earlier button may already have varied this witness.
        // The witnesses stand in the order of kVariationButtons.
        hostSets(witnesses[button], 0.45f);
        click(right(kVariationButtons[button]));
        EXPECT_NE(plugin.get(witnesses[button]), 0.45f) << button;
    }
}

TEST_F(Programs, TheManagerSelectsAndStoresTheSourcesOfAMorph) {
    hostChooses(Param::CrossProgramA, 0);
    click(right(kGeneratedPresetButton));
    EXPECT_TRUE(user().sees<DialogView>()) << "a program cannot be morphed from itself";
    user().press(Key::Enter);

    click(right(kManagerButton));
    click(at(managerCell(70)));
    click(at(kStoreMorphAButton));
    click(at(managerCell(127)));
    click(at(kStoreMorphBButton));
    click(at(managerCell(5)));
    EXPECT_EQ(labelAt(at(kStoredMorphADisplay)), label(70));
    click(at(kManagerBackButton));
    settle();
    EXPECT_EQ(labelAt(right(kProgramMenu)), label(5));

    pick(right(kMorphAMenu), {"Set to stored Morph A"});
    pick(right(kMorphBMenu), {"Set to stored Morph B"});
    EXPECT_EQ(labelAt(right(kMorphAMenu)), name(70));
    EXPECT_EQ(choice(Param::CrossProgramB), 127);
    pick(right(kMorphBMenu), {"Preset 33-64", name(32)});
    EXPECT_EQ(choice(Param::CrossProgramB), 32);

    hostSets(Param::FilterFrequency, 0.123f);
    click(right(kGeneratedPresetButton));
    EXPECT_NE(cutoff(), 0.123f);
}

TEST_F(Programs, APresetTravelsByFileAndByCopy) {
    const CPoint menu = right(kFileMenu);
    hostSets(Param::FilterFrequency, 0.123f);
    pick(menu, {"Rename Preset"});
    enter("Mine");
    pick(menu, {"Copy Preset"});
    useFile(menu, "Save Preset", "mine");

    // Program 1 gets the preset from the file and program 2 from the copy, so the copy has to
    // outlast both a program change and a load.
    select(1);
    useFile(menu, "Load Preset", "mine.fxp");
    select(2);
    pick(menu, {"Paste Preset"});
    for (const int program : {1, 2}) {
        select(program);
        EXPECT_EQ(name(program), "Mine");
        EXPECT_EQ(labelAt(right(kProgramMenu)), label(program));
        EXPECT_EQ(cutoff(), 0.123f);
    }
}

TEST_F(Programs, ABankComesBackFromItsFileAndADamagedOneChangesNothing) {
    const CPoint menu = right(kFileMenu);
    const std::string saved = label(0);
    hostSets(Param::FilterFrequency, 0.123f);
    useFile(menu, "Save Bank", "bank");
    // Another bank makes the label of program 0 differ from the saved one, so the label can tell a
    // refused load from a successful one.
    pick(right(kBankMenu), {FactoryBankNames[3]});
    settle();

    std::ofstream(folder / "damaged.fxb") << "CcnK";
    useFile(menu, "Load Bank", "damaged.fxb");
    ASSERT_TRUE(user().sees<DialogView>());
    user().press(Key::Enter);
    EXPECT_NE(labelAt(right(kProgramMenu)), saved);

    useFile(menu, "Load Bank", "bank.fxb");
    EXPECT_EQ(labelAt(right(kProgramMenu)), saved);
    EXPECT_EQ(cutoff(), 0.123f);
}

/// Comes before the plug-in, which reads the folders once.
struct FolderSettings {
    FolderSettings() {
        for (const std::string_view name : {"BankDir", "PresetDir", "ECSDir", "ArpDir"})
            regWriteString(name, files.path());
    }

    const TemporaryFolder files;
};

// Bases are constructed in the order listed. Swapping them would let the plug-in read the folders
// before they are written; as it stands, the folder also outlives the plug-in.
class FileTrouble : protected FolderSettings, public Programs {
protected:
    std::string message() {
        const auto* dialog = user().sees<MessageDialog>();
        return dialog ? dialog->getText() : "";
    }
    std::string folderOfDialog() {
        const auto* dialog = user().sees<FileDialog>();
        return dialog ? dialog->getFolder().string() : "";
    }
    void write(const std::string& file, std::string_view bytes) { replaceFile(files / file, bytes); }
    /// The dialog starts in the folder of the settings, so a name is enough.
    void useHere(CPoint menu, std::string_view command, std::string_view file) {
        pick(menu, {command});
        enter(file);
        settle();
    }
};

TEST_F(FileTrouble, EachDialogStartsInItsFolderAndEveryFailureIsToldAndChangesNothing) {
    const std::pair<CPoint, std::string_view> commands[] = {
        {right(kFileMenu), "Load Bank"},
        {right(kFileMenu), "Save Preset"},
        {right(kEcsMenu), "Load ECS"},
        {left(kArpFileMenu), "Save Arp"},
    };
    click(left(kToArpButton));
    for (const auto& [menu, command] : commands) {
        pick(menu, {command});
        EXPECT_EQ(folderOfDialog(), files.path()) << command;
        user().press(Key::Escape);
    }

    hostSets(Param::FilterFrequency, 0.123f);
    useHere(right(kFileMenu), "Save Preset", "mine.fxp");
    const std::string saved = readFile(files / "mine.fxp", 1 << 20).value();
    // Each copy is damaged in one way only, so each message can be traced to its cause: the last
    // byte missing, the id at offset 16 changed, or the kind at offset 8 turned into that of a
    // bank.
    write("short.fxp", std::string_view(saved).substr(0, saved.size() - 1));
    write("foreign.fxp", std::string(saved).replace(16, 4, "Xxxx")); // another plug-in's id
    write("bank.fxp", std::string(saved).replace(8, 4, "FxBk"));
    const std::pair<std::string_view, std::string_view> damaged[] = {
        {"short.fxp", "cut short"}, {"foreign.fxp", "another plug-in"}, {"bank.fxp", "not a preset"}};
    hostSets(Param::FilterFrequency, 0.5f);
    for (const auto& [file, reason] : damaged) {
        useHere(right(kFileMenu), "Load Preset", file);
        EXPECT_THAT(message(), testing::HasSubstr(reason)) << file;
        user().press(Key::Enter);
        EXPECT_EQ(cutoff(), 0.5f) << file;
    }

    // Leaving the program and coming back drops unsaved edits, so this reads what the program has
    // stored. A failed save must leave 0.123 there; the later successful one stores 0.5.
    const auto reselected = [this] {
        select(1);
        select(0);
        return cutoff();
    };
    useHere(right(kFileMenu), "Save Preset", "/proc/mine.fxp"); // a folder that takes no files, even from root
    EXPECT_THAT(message(), testing::HasSubstr("Could not save"));
    user().press(Key::Enter);
    EXPECT_EQ(reselected(), 0.123f);

    hostSets(Param::FilterFrequency, 0.5f);
    useHere(right(kFileMenu), "Save Preset", "mine.fxp");
    user().clickButton("Yes");
    EXPECT_EQ(reselected(), 0.5f);
    EXPECT_NE(readFile(files / "mine.fxp", 1 << 20), saved);
}

TEST_F(FileTrouble, TheBankWarningAsksBeforeALoadDropsEdits) {
    // Saved before the edit, so a completed load is visible as a cutoff other than 0.123.
    useHere(right(kFileMenu), "Save Bank", "bank.fxb");
    plugin->settings().set(Option::WarningLevel, true);
    hostSets(Param::FilterFrequency, 0.123f);

    useHere(right(kFileMenu), "Load Bank", "bank.fxb");
    ASSERT_THAT(message(), testing::HasSubstr("unsaved edits"));
    user().clickButton("No");
    settle();
    EXPECT_EQ(cutoff(), 0.123f);

    useHere(right(kFileMenu), "Load Bank", "bank.fxb");
    user().clickButton("Yes");
    settle();
    EXPECT_NE(cutoff(), 0.123f);
    useHere(right(kFileMenu), "Load Bank", "bank.fxb");
    EXPECT_EQ(message(), "") << "nothing is lost now";
}

TEST_F(Programs, TheControllerMapComesBackFromItsFile) {
    pick(cutoffKnob(), {"Set Midi CC"}, kRightButton);
    enter("74");
    useFile(right(kEcsMenu), "Save ECS", "map.ecs");
    // Clearing in between makes sure that the 61 read at the end can only come from the file.
    pick(right(kEcsMenu), {"Clear Midi"});
    EXPECT_EQ(regReadMidiMap(74), 0u);
    useFile(right(kEcsMenu), "Load ECS", "map.ecs");
    EXPECT_EQ(regReadMidiMap(74), 61u);
}

TEST_F(Programs, APatternTravelsByFileAndByCopy) {
    const CPoint menu = left(kArpFileMenu);
    const Param tune = Param::ArpStepTranspose + 3;
    click(left(kToArpButton));
    hostSets(tune, 0.75f);
    useFile(menu, "Save Arp", "pattern.arp");
    pick(menu, {"Copy Arp"});

    // Each way back starts from a cleared pattern, otherwise the value left by the paste would
    // hide a load that did nothing.
    pick(menu, {"Clear Arp"});
    EXPECT_NE(plugin.get(tune), 0.75f);
    pick(menu, {"Paste Arp"});
    EXPECT_EQ(plugin.get(tune), 0.75f);
    pick(menu, {"Clear Arp"});
    useFile(menu, "Load Arp", "pattern.arp");
    EXPECT_EQ(plugin.get(tune), 0.75f);
}

} // namespace
} // namespace velmora::test
