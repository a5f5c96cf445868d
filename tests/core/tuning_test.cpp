/*
 * Checks how tuning files are read and how a chosen tuning follows its program. The reader is
 * tested on plain text, the rest on a whole plug-in whose tuning folder is a temporary one. A
 * program carries its tuning by name in its parameters, so the tests remove, rewrite or misname
 * files and then listen to what is played. Program changes take effect only after the plug-in has
 * settled, which is why most steps end in that call.
 */
#include "core/files/tuning_file.h"
#include "platform/os/files.h"
#include "platform/os/settings_store.h"
#include "support/scripted_dialogs.h"
#include "support/temporary_folder.h"
#include "support/test_plugin.h"

#include <cmath>
#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::ScriptedDialogs;
using test::TestPlugin;

TEST(TuningFile, ReadsTheNoteLinesOfTheBestSection) {
    // Values are cents and pitches are semitones, so 512.5 gives 5.125. An exact section beats a
    // plain one in either order, and of two equal ones the later counts alone. Malformed lines and
    // values that are not finite or far too large leave the note at 5, but a word counts as 0. A
    // line beginning with a semicolon ends the reading. The last two cases show that a line is
    // broken after 127 characters and that reading stops after 512 lines.
    const std::pair<std::string, float> pitchOfNote5[] = {
        {"[Tuning]\r\nnote 5 = 512.5\r\nnote 200=1\r\nnote -1=1\r\n", 5.125f},
        {"[Tuning]\nnote 5=100\n[Exact Tuning]\nnote 5=-250", -2.5f},
        {"[Exact Tuning]\nnote 5=200\n[Tuning]\nnote 5=100\n", 2},
        {"[Tuning]\nnote 5=100\n[Tuning]\nnote 6=600\n", 5},
        {"[Tuning]\nnote 5=1=50\n", 1.5f},
        {"[Tuning]\nnote 5=high\n", 0},
        {"[Tuning]\n; the end\nnote 5=100\n", 5},
        {"[Tuning]\nnote5=100\nNote 5=100\nnote 5\nnote 5=", 5},
        {"[Tuning]\nnote 5=nan\nnote 5=inf\nnote 5=1e300\nnote 5=-1e999\n", 5},
        {"[Tuning]\n" + std::string(127, '-') + "note 5=100\n", 1},
        {"[Tuning]" + std::string(511, '\n') + "note 5=100\nnote 5=200\n", 1},
    };
    for (const auto& [file, pitch] : pitchOfNote5) {
        TuningTable expected = equalTemperament();
        expected[5] = pitch;
        EXPECT_EQ(readTuning(file), expected) << file;
    }
    // Section names are case-sensitive. A file without a section is no tuning at all, which
    // differs from a section that has no notes.
    EXPECT_EQ(readTuning("[tuning]\nnote 5=100\n"), std::nullopt);
}

class UserTuningTest : public testing::Test {
protected:
    UserTuningTest() {
        synth->initPreset();
        synth.settle();
    }

    /// A file that plays note 69 an octave up.
    std::string octaveUpFile(const std::string& name) const {
        // 8100 cents are 81 semitones, which is note 69 plus 12.
        replaceFile(folder / name, "[Tuning]\nnote 69=8100\n");
        return folder / name;
    }

    void choose(std::optional<std::string> path) {
        ScriptedDialogs dialogs(std::move(path));
        synth->loadTuningFile(dialogs);
    }

    void reopenProject() {
        synth.setChunk(synth.getChunk());
        synth.settle();
    }

    /// How far note 69 sounds above note 57, which is never retuned.
    long octavesApart() { return std::lround(std::log2(cyclesOf(69) / cyclesOf(57))); }

    double cyclesOf(int note) {
        // Counts the upward zero crossings in a fixed stretch, which is proportional to the pitch.
        // The long render after the release lets the note die away, so that it cannot add
        // crossings to the next count.
        synth.noteOn(note);
        const std::vector<float> wave = synth.render(9600).left;
        synth.noteOff(note);
        synth.render(48000);
        int cycles = 0;
        for (std::size_t i = 1; i < wave.size(); ++i)
            cycles += wave[i - 1] < 0 && wave[i] >= 0;
        return cycles;
    }

    // This member must stay above the plug-in: members are built in order, so the setting names
    // the folder before the plug-in is created.
    struct TuningFolder : test::TemporaryFolder {
        TuningFolder() { regWriteString("Tuning", path()); }
    } folder;
    TestPlugin synth{"REAPER"};
};

TEST_F(UserTuningTest, ATuningStaysUntilItIsReset) {
    choose(octaveUpFile("Wide.tun"));
    EXPECT_EQ(synth->getTuningName(), "Wide");
    EXPECT_EQ(octavesApart(), 2);

    // The file has a note line but no section. A cancelled dialog, such a file and a missing one
    // must all leave the current tuning alone.
    replaceFile(folder / "Empty.tun", "note 69=0\n");
    choose(std::nullopt);
    choose(folder / "Empty.tun");
    choose(folder / "Missing.tun");
    EXPECT_EQ(synth->getTuningName(), "Wide");
    EXPECT_EQ(octavesApart(), 2);

    synth->resetTuning();
    EXPECT_EQ(synth->getTuningName(), "Default Tuning");
    EXPECT_EQ(octavesApart(), 1);
}

TEST_F(UserTuningTest, EveryWayOfApplyingAProgramReadsItsFileAgain) {
    choose(octaveUpFile("Wide.tun"));
    const std::function<void()> ways[] = {
        [&] { reopenProject(); },
        [&] { synth.sendMidi(0xC0, 0); },
        [&] { synth->reloadMidiChannel(); },
    };
    for (const auto& apply : ways) {
        // Without the file the program falls back to equal temperament but keeps the name. Each
        // way then starts from the plain sound and can only succeed by reading the rewritten file.
        std::filesystem::remove(folder / "Wide.tun");
        reopenProject();
        EXPECT_EQ(octavesApart(), 1);

        octaveUpFile("Wide.tun");
        apply();
        synth.settle();
        EXPECT_EQ(octavesApart(), 2) << "way " << &apply - ways;
    }
}

TEST_F(UserTuningTest, ItFollowsItsNameWithoutAProgramChange) {
    TestPlugin saved;
    saved->initPreset();
    ScriptedDialogs dialogs(octaveUpFile("Wide.tun"));
    saved->loadTuningFile(dialogs);
    synth.setParametersFrom(saved);
    synth.settle();
    EXPECT_EQ(octavesApart(), 2);

    reopenProject();
    // A section without notes is a valid tuning equal to the default, so choosing it replaces the
    // wide one audibly.
    replaceFile(folder / "Plain.tun", "[Tuning]\n");
    const std::function<void()> waysBack[] = {
        [&] { synth->recallOriginalPreset(); },
        [&] { synth.set(Param::ReloadProgram, 1); },
    };
    for (const auto& goBack : waysBack) {
        choose(folder / "Plain.tun");
        EXPECT_EQ(octavesApart(), 1);
        goBack();
        synth.settle();
        EXPECT_EQ(octavesApart(), 2) << "way " << &goBack - waysBack;
    }
}

TEST_F(UserTuningTest, AnInitialisedProgramLetsItGo) {
    choose(octaveUpFile("Wide.tun"));
    synth.settle();
    ASSERT_EQ(octavesApart(), 2);
    synth->initPreset();
    synth.settle();
    EXPECT_EQ(octavesApart(), 1);
}

TEST_F(UserTuningTest, OneFromAnotherFolderSurvivesAComparisonWithTheOriginal) {
    std::filesystem::create_directory(folder / "a");
    // The tuning folder itself holds no Wide.tun, so the name alone would not lead back to this
    // file.
    choose(octaveUpFile("a/Wide.tun"));
    synth.settle();
    synth->recallOriginalPreset();
    synth.settle();
    synth->recallGeneratedPreset();
    synth.settle();
    EXPECT_EQ(octavesApart(), 2);
}

TEST_F(UserTuningTest, AStoredNameCannotLeadToAnotherFolder) {
    std::filesystem::create_directory(folder / "a");
    octaveUpFile("a/b.tun");
    choose(octaveUpFile("a-b.tun"));
    // Overwrites the second character of "a-b". The half puts the value in the middle of its step:
    // 47.5 / 255.99 scales back to 47.5, which truncates to 47, the slash. The file a/b.tun
    // exists, so following the name would be heard as two octaves.
    synth.set(Param::TuningName + 1, ('/' + 0.5f) / 255.99f);
    reopenProject();
    EXPECT_EQ(synth->getTuningName(), "a/b");
    EXPECT_EQ(octavesApart(), 1);
}

TEST_F(UserTuningTest, TheNameEndsAfterFortyCharactersOrBeforeOneBeyondAscii) {
    choose(octaveUpFile(std::string(50, 'n') + ".tun"));
    EXPECT_EQ(synth->getTuningName(), std::string(40, 'n'));
    // The two escaped bytes are one accented letter in UTF-8, and the name stops before the first
    // of them.
    choose(octaveUpFile("Pel\xC3\xB3g.tun"));
    EXPECT_EQ(synth->getTuningName(), "Pel");
}

} // namespace
} // namespace velmora
