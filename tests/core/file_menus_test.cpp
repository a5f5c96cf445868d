/*
 * Drives the file menu entries with scripted dialogs and real files in a temporary folder. Most
 * tests save from one instance, load into the same one or another, and compare parameters, names
 * or whole chunks. Two notions run through them: the bank that programs are read from when
 * selected, and the edits made since, which a save or load clears and a failure must leave alone.
 */
#include "platform/os/files.h"
#include "platform/os/settings_store.h"
#include "support/scripted_dialogs.h"
#include "support/temporary_folder.h"
#include "support/test_plugin.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

using namespace std::string_literals;
using test::ScriptedDialogs;
using test::TestPlugin;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using MenuEntry = void (APlugin::*)(Dialogs&);

class FileMenus : public testing::Test {
protected:
    /// Runs a menu entry, answers its dialog, and gives back what the user saw.
    static ScriptedDialogs use(TestPlugin& instance, MenuEntry entry, const std::string& answer) {
        // The script answers while the entry runs, so the returned copy already holds the
        // messages, questions and file requests.
        ScriptedDialogs dialogs(answer);
        (instance.plugin().*entry)(dialogs);
        return dialogs;
    }

    std::string saved(MenuEntry entry) {
        EXPECT_THAT(use(synth, entry, path).messages, IsEmpty());
        // The limit is one mebibyte. A bank, the largest of these files, has 156 + 128 * 3256 =
        // 416924 bytes.
        return readFile(path, 1 << 20).value();
    }

    static void edit(TestPlugin& instance, int program, float cutoff, std::string_view name) {
        // The program is chosen first, because the cutoff and name that follow go to the current
        // one.
        instance.setProgram(program);
        instance.set(Param::FilterFrequency, cutoff);
        instance->setProgramName(name);
    }

    static void expectOnSelecting(TestPlugin& instance, int program, float cutoff, std::string_view name) {
        // Going by way of another program makes the plug-in fetch this one anew, so the check does
        // not just read values still in place.
        instance.setProgram(127);
        instance.setProgram(program);
        EXPECT_EQ(instance.get(Param::FilterFrequency), cutoff);
        EXPECT_EQ(instance->programName(program).view(), name);
    }

    // Declared before the path, which is built from it.
    test::TemporaryFolder folder;
    const std::string path = folder / "file";
    TestPlugin synth{"REAPER"};
    TestPlugin other;
};

TEST_F(FileMenus, BankAndPresetFilesHaveTheCustomaryLayout) {
    edit(synth, 0, 0.25f, "Brass");
    const std::string preset = saved(&APlugin::savePreset);
    EXPECT_EQ(preset.size(), 3256u);
    // The size field counts what follows its first 8 bytes: 3256 - 8 = 0x0CB0. The literals are
    // split after a hex escape because a following F or B would be read as one more digit. The
    // suffix keeps the zero bytes in the string.
    EXPECT_EQ(preset.substr(0, 34), "CcnK\0\0\x0C\xB0"
                                    "FxCk\0\0\0\1V7NX\0\0\0\1\0\0\x03\x20"
                                    "Brass\0"s);
    // Values follow the 56-byte header as big-endian floats, and the cutoff is parameter 61. The
    // bytes 3E 80 00 00 are 0.25.
    EXPECT_EQ(preset.substr(56 + 4 * 61, 4), "\x3E\x80\0\0"s);

    const std::string bank = saved(&APlugin::saveBank);
    EXPECT_EQ(bank.size(), 156 + 128 * preset.size());
    EXPECT_EQ(bank.substr(0, 28), "CcnK\0\x06\x5C\x94"
                                  "FxBk\0\0\0\1V7NX\0\0\0\1\0\0\0\x80"s);
    EXPECT_EQ(bank.substr(156, preset.size()), preset);
}

TEST_F(FileMenus, ASavedOrLoadedBankStandsInForTheFactoryBank) {
    edit(synth, 5, 0.25f, "Five");
    edit(synth, 9, 0.75f, "Nine");
    saved(&APlugin::saveBank);
    other.setProgram(9);
    use(other, &APlugin::loadBank, path);

    // Loading changes the sound of the program in use at once, without selecting it again.
    EXPECT_EQ(other.get(Param::FilterFrequency), 0.75f);
    expectOnSelecting(other, 5, 0.25f, "Five");
    expectOnSelecting(synth, 5, 0.25f, "Five");
}

TEST_F(FileMenus, AnEditMadeWhileTheSaveDialogIsUpStaysInTheProject) {
    struct SlowUser : ScriptedDialogs {
        // Keeps the handler instead of answering, so the test can change a parameter before the
        // path arrives.
        void fileSaveDialog(FileDialogRequest, TextHandler onPath) override { confirm = onPath; }
        TextHandler confirm;
    };
    for (const MenuEntry entry : {&APlugin::savePreset, &APlugin::saveBank}) {
        edit(synth, 0, 0.25f, "Edited");
        SlowUser user;
        (synth.plugin().*entry)(user);
        synth.set(Param::FilterFrequency, 0.75f);
        user.confirm(path);

        TestPlugin restored("REAPER");
        restored.setChunk(synth.getChunk());
        // The edit came after the save was asked for. Whatever the save marks as stored, the
        // project's chunk must still carry the later value.
        EXPECT_EQ(restored.get(Param::FilterFrequency), 0.75f);
    }
}

TEST_F(FileMenus, TheWarningIsGivenOnlyBeforeEditsAreDropped) {
    saved(&APlugin::saveBank);
    edit(synth, 5, 0.25f, "Five");
    EXPECT_THAT(use(synth, &APlugin::loadBank, path).questions, IsEmpty());
    synth->settings().set(Option::WarningLevel, true);
    // The load just before has already dropped the edits, so there is nothing to ask about even
    // with warnings on.
    EXPECT_THAT(use(synth, &APlugin::loadBank, path).questions, IsEmpty());

    edit(synth, 5, 0.25f, "Five");
    ScriptedDialogs refusing(path);
    refusing.saysYes = false;
    synth->loadBank(refusing);
    // A refusal leaves the edit in place. The next load is agreed to, asks exactly once and
    // replaces it.
    EXPECT_EQ(synth.get(Param::FilterFrequency), 0.25f);
    EXPECT_EQ(use(synth, &APlugin::loadBank, path).questions.size(), 1u);
    EXPECT_NE(synth.get(Param::FilterFrequency), 0.25f);

    edit(synth, 5, 0.25f, "Five");
    saved(&APlugin::savePreset);
    EXPECT_FALSE(synth->hasEditedPrograms());
}

TEST_F(FileMenus, ALoadedOrPastedPresetStaysAndLeavesTheBankChoiceAlone) {
    synth->loadFactoryBank(3);
    edit(synth, 7, 0.25f, "pad: a/b");
    // The colon and slash cannot stand in a file name and are left out of the suggestion, while
    // the program keeps them in its own name.
    EXPECT_EQ(use(synth, &APlugin::savePreset, path).fileRequests.at(0).initialFile, "pad ab.fxp");
    use(other, &APlugin::loadPreset, path);
    expectOnSelecting(other, 0, 0.25f, "pad: a/b");
    EXPECT_EQ(other->getFactoryBankIndex(), 0);

    synth->pastePreset();
    // Nothing has been copied yet, so pasting must leave a message for the user. The later paste
    // shows that a copy outlives a change of bank.
    EXPECT_NE(synth->takeMessage(), std::nullopt);
    synth->copyPreset();
    synth->loadFactoryBank(1);
    synth->pastePreset();
    use(synth, &APlugin::renamePreset, "Pasted");
    expectOnSelecting(synth, 0, 0.25f, "Pasted");
    EXPECT_EQ(synth->getFactoryBankIndex(), 1);
}

TEST_F(FileMenus, AControllerMapIsReplacedAndStored) {
    // Written before the instance is built, since the map is read from the settings at that point.
    regWriteMidiMap(20, indexOf(Param::FilterFrequency));
    TestPlugin mapped;
    use(mapped, &APlugin::saveEcs, path);
    mapped->clearMidiLearn();
    ScriptedDialogs controller("21");
    mapped->learnMidiCC(indexOf(Param::FilterResonance), controller);

    use(mapped, &APlugin::loadEcs, path);
    EXPECT_EQ(regReadMidiMap(20), 61u);
    // Controller 21 was learned after the file was saved. Its removal shows that loading replaces
    // the map and does not merge into it.
    EXPECT_EQ(regReadMidiMap(21), 0u);

    // A file edited by hand may have a byte order mark, CRLF line ends, blank lines, tabs and
    // comments, and still has to load.
    replaceFile(path, "\xEF\xBB\xBFVelmora-7NX controller map\r\n\r\n 7\t1 # by hand\r\nend");
    use(mapped, &APlugin::loadEcs, path);
    EXPECT_EQ(regReadMidiMap(7), 1u);
}

TEST_F(FileMenus, AnArpPatternComesBackExactlyAndAlone) {
    synth->initPreset();
    other->initPreset();
    const ProgramValues cleared = synth->params().all();
    // These are the 106 parameters of a pattern. Quotients such as 100 / 210 have no short decimal
    // form, so a file that rounded its numbers would fail the exact comparison.
    for (int index = 210; index <= 315; ++index)
        synth.setParameter(index, 100.0f / static_cast<float>(index));
    const ProgramValues withPattern = synth->params().all();

    saved(&APlugin::saveArp);
    other->setSnapshotMode(SnapshotMode::Frozen);
    use(other, &APlugin::loadArp, path);
    EXPECT_EQ(other->params().all(), withPattern);
    EXPECT_EQ(other->getDisplayParameter(315), withPattern[315]);
    // One automation message for each parameter of the pattern, and none for others.
    EXPECT_EQ(other.automation.size(), 106u);

    synth->copyArp();
    synth->clearArp();
    EXPECT_EQ(synth->params().all(), cleared);
    synth->pasteArp();
    EXPECT_EQ(synth->params().all(), withPattern);
}

std::string replaced(std::string file, std::size_t offset, std::string_view with) {
    // Overwrites as many bytes as it puts in, so the length stays the same and only the content is
    // bad.
    return file.replace(offset, with.size(), with);
}

TEST_F(FileMenus, ABadFileGetsAMessageAndChangesNothing) {
    const std::string bank = saved(&APlugin::saveBank);
    const std::string preset = saved(&APlugin::savePreset);
    const std::string arp = saved(&APlugin::saveArp);
    // Its one mapping is valid. The check of controller 1 below thus shows that good lines before
    // a bad one are not applied either.
    const std::string ecs = "Velmora-7NX controller map\n1 61\n";
    const struct {
        MenuEntry entry;
        std::string file, message;
    } cases[] = {
        {&APlugin::loadBank, "", "not a bank file"},
        {&APlugin::loadBank, preset, "not a bank file"},
        {&APlugin::loadBank, bank.substr(0, bank.size() - 1), "cut short"},
        {&APlugin::loadBank, replaced(bank, 16, "Othr"), "another plug-in"},
        {&APlugin::loadBank, replaced(bank, 8, "FBCh"), "through the host"},
        {&APlugin::loadBank, replaced(bank, bank.size() - 4, "\x7F\xC0"), "damaged"},
        {&APlugin::loadPreset, bank, "not a preset file"},
        {&APlugin::loadPreset, preset.substr(0, 12), "cut short"},
        {&APlugin::loadPreset, replaced(preset, 24, "\xFF"), "damaged"},
        {&APlugin::loadArp, ecs + "end\n", "not an arpeggiator file"},
        {&APlugin::loadArp, arp.substr(0, arp.size() - 5), "cut short"},
        {&APlugin::loadArp, replaced(arp, arp.find("swing"), "#"), "damaged"},
        {&APlugin::loadArp, replaced(arp, arp.find("step-free") + 10, "7"), "damaged"},
        {&APlugin::loadEcs, arp, "not an ECS file"},
        {&APlugin::loadEcs, ecs, "cut short"},
        {&APlugin::loadEcs, ecs + "128 1\nend\n", "damaged"},
        {&APlugin::loadEcs, ecs + "2 800\nend\n", "damaged"},
    };

    // With unsaved edits in place, a load that dropped them before it refused the file would
    // change the chunk.
    edit(synth, 0, 0.25f, "Edited");
    synth.set(Param::ArpSteps, 0.25f);
    const std::vector<std::byte> before = synth.getChunk();
    // Offset 16 holds the plug-in's id, and 8 the kind of file. The bytes 7F C0 turn the bank's
    // last value into a NaN. In the controller map, 128 and 800 are each one past the end of their
    // range.
    for (const auto& bad : cases) {
        SCOPED_TRACE(&bad - cases);
        replaceFile(path, bad.file);
        EXPECT_THAT(use(synth, bad.entry, path).messages, ElementsAre(HasSubstr(bad.message)));
        EXPECT_TRUE(synth.getChunk() == before);
        EXPECT_EQ(regReadMidiMap(1), 0u);
    }
    // A folder can be named but not read as a file, which gives a message of its own.
    EXPECT_THAT(use(synth, &APlugin::loadBank, folder.path()).messages, ElementsAre(HasSubstr("cannot be read")));
}

TEST_F(FileMenus, AFailedSaveIsReportedAndTheEditsStayUnsaved) {
    edit(synth, 0, 0.25f, "Edited");
    EXPECT_THAT(use(synth, &APlugin::saveBank, folder / "missing/file").messages,
                ElementsAre(HasSubstr("Could not save")));
    // If a failed save cleared the mark, a later load could drop the edits without a warning.
    EXPECT_TRUE(synth->hasEditedPrograms());
}

} // namespace
} // namespace velmora
