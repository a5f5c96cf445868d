/*
 * Checks loading, naming, restoring and swapping of user samples, and the hand-over of objects to
 * the audio thread. The sample tests make real files, choose them through a scripted dialog and
 * listen through the vocoder, which needs a sample to sound. The program stores a sample by name,
 * so a second plug-in given the same state has to find the file by itself. Problems arrive as
 * messages that are taken one at a time, so a test that expects none also proves that no earlier
 * one is left.
 */
#include "core/hand_over.h"
#include "platform/os/files.h"
#include "platform/os/settings_store.h"
#include "support/command.h"
#include "support/scripted_dialogs.h"
#include "support/temporary_folder.h"
#include "support/test_plugin.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace velmora {
namespace {

using test::ScriptedDialogs;
using test::TestPlugin;

class UserSampleTest : public testing::Test {
protected:
    UserSampleTest() {
        // The setting has to be written before a test builds its plug-in, so that the sample
        // folder is known from the start.
        regWriteString("SampleDir", folder / "samples");
        std::filesystem::create_directories(folder / "samples/Drums");
    }

    std::string noiseFile(const std::string& name) const {
        // Makes one second of noise; sox picks the file format from the extension, so one helper
        // serves both WAV and AIFF.
        test::runCommand("sox -n -b 16 " + test::shellQuoted(folder / name) + " synth 1 whitenoise vol 0.5");
        return folder / name;
    }

    static void choose(TestPlugin& synth, const std::string& path) {
        ScriptedDialogs dialogs(path);
        synth->loadUserSample(dialogs);
    }

    // Starts from an initialised program, so nothing else colours the result. Looping keeps the
    // one-second sample from running out while a test listens.
    static void useVocoder(TestPlugin& synth) {
        synth->initPreset();
        synth.set(Param::FxType, choiceValue(Param::FxType, FxType::Vocoder));
        synth.set(Param::FxMix, 1);
        for (int knob = 0; knob < kFxKnobCount; ++knob)
            synth.set(fxKnob(0, knob), 0.5f);
        synth.set(Param::SampleLooping, 1);
        synth.settle();
    }

    /// The vocoder is silent without a sample.
    static bool sounds(TestPlugin& synth) {
        // The first 8000 frames are skipped, so a short click at the start does not pass for a
        // sounding sample. Releasing the note leaves the plug-in ready for another call.
        synth.noteOn(69);
        synth.render(8000);
        const float peak = std::ranges::max(synth.render(4000).left);
        synth.noteOff(69);
        return peak > 1e-4f;
    }

    test::TemporaryFolder folder;
};

TEST_F(UserSampleTest, AChosenFileSoundsAndIsFoundAgainByItsName) {
    // Below the sample folder the text shows the subfolder with a backslash; a file from elsewhere
    // shows its title and a star. Only the last extension goes, so "take 1.5.aiff" keeps its first
    // dot.
    const std::pair<std::string, std::string> cases[] = {
        {"samples/Drums/kick.aif", "Sample: Drums\\kick"},
        {"samples/LOUD.WAV", "Sample: LOUD"},
        {"take 1.5.aiff", "Sample: take 1.5 * "},
    };
    for (const auto& [file, text] : cases) {
        SCOPED_TRACE(file);
        TestPlugin synth("REAPER");
        useVocoder(synth);
        EXPECT_EQ(synth->getSampleNameText(), "No sample loaded");
        EXPECT_FALSE(sounds(synth));

        choose(synth, noiseFile(file));
        EXPECT_EQ(synth->getSampleNameText(), text);
        EXPECT_TRUE(sounds(synth));
        // Whatever was reported to the host during the choice must agree with the value the
        // plug-in now holds, or saved automation would undo the choice.
        for (const auto [index, value] : synth.automation)
            ASSERT_EQ(synth.getParameter(index), value) << "the host was told another value for " << index;

        TestPlugin restored("REAPER");
        restored.setChunk(synth.getChunk());
        restored.settle();
        EXPECT_TRUE(sounds(restored));
        EXPECT_EQ(restored->takeMessage(), std::nullopt);
    }
}

TEST_F(UserSampleTest, ANameThatAHostWritesDuringPlayIsReadOnceItIsWhole) {
    TestPlugin saved;
    useVocoder(saved);
    choose(saved, noiseFile("samples/speech.wav"));

    TestPlugin restored;
    useVocoder(restored);
    // Rendering between the writes lets the audio side see the name when it is only partly
    // written. Such a name must lead to no lasting failure and no message.
    for (const Param param : kAllParams) {
        restored.set(param, saved.get(param));
        restored.render(16);
    }
    EXPECT_TRUE(sounds(restored));
    EXPECT_EQ(restored->takeMessage(), std::nullopt);
}

TEST_F(UserSampleTest, OneProblemIsReportedForEachSelectedProgram) {
    TestPlugin synth("REAPER");
    useVocoder(synth);
    const std::string path = folder / "samples/short.wav";
    // Four bytes are too few for a sample file. Choosing it twice in the same program still yields
    // a single message.
    replaceFile(path, "RIFF");
    choose(synth, path);
    choose(synth, path);
    EXPECT_EQ(synth->takeMessage(), "Problem with sample - size");
    EXPECT_EQ(synth->takeMessage(), std::nullopt);

    // Opening a pipe would stall the audio thread for good.
    std::filesystem::remove(path);
    mkfifo(path.c_str(), 0600);
    // Restoring the state selects the program anew, so a problem may be reported again, this time
    // for the pipe.
    synth.setChunk(synth.getChunk());
    synth.settle();
    EXPECT_EQ(synth->takeMessage(), "Problem finding file " + path);
}

// The sanitizers' allocators end the process where memory runs out.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
TEST_F(UserSampleTest, ASampleThatMemoryCannotHoldIsAFailedLoad) {
    // A mono 16-bit WAV file at the frame limit, whose data is a hole in the file.
    constexpr std::uint32_t kDataBytes = 400'000'000;
    const std::string path = folder / "samples/huge.wav";
    using namespace std::string_literals;
    // The s suffix keeps the length of the literal; without it the text would end at the first
    // zero byte.
    const std::string header =
        "RIFF\0\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x44\xAC\0\0\x88\x58\x01\0\x02\0\x10\0data\x00\x84\xD7\x17"s;
    std::ofstream(path, std::ios::binary) << header;
    // Extending the file writes no data, so it takes hardly any disk space although its size is
    // over 400 MB.
    std::filesystem::resize_file(path, header.size() + kDataBytes);

    TestPlugin synth;
    useVocoder(synth);
    const auto chooseInLimitedMemory = [&] {
        const long pageSize = sysconf(_SC_PAGESIZE);
        long pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        // The first number in statm is the address space in use, counted in pages. The limit
        // leaves room for 200 MB more, half of what the sample data alone takes.
        const auto limit = static_cast<rlim_t>(pages * pageSize + kDataBytes / 2);
        const rlimit memory{limit, limit};
        setrlimit(RLIMIT_AS, &memory);
        choose(synth, path);
        return synth->takeMessage() == "Problem with Sample" && !sounds(synth);
    };
    // The limit would cripple later tests, so the check runs in a child process and reports
    // through its exit code.
    EXPECT_EXIT(std::exit(chooseInLimitedMemory() ? 0 : 1), testing::ExitedWithCode(0), "");
}
#endif

TEST_F(UserSampleTest, TheMorphBringsItsSourcesSampleAlong) {
    TestPlugin synth;
    synth.setProgram(1);
    useVocoder(synth);
    choose(synth, noiseFile(std::string(60, 'x') + ".wav"));
    const std::string name = synth->getSampleNameText();

    synth.setProgram(2);
    useVocoder(synth);
    // Half a step above 1 / 128 selects program 1 without depending on rounding. An amount of 0
    // then takes everything from that program.
    synth.set(Param::CrossProgramA, 1.5f / 128);
    synth.set(Param::CrossAmount, 0);
    synth->morphPresets();
    EXPECT_EQ(synth->getSampleNameText(), name);
    EXPECT_TRUE(sounds(synth));
}

// Its worth is under the sanitizers.
TEST_F(UserSampleTest, SamplesAreSwappedWhileTheyPlay) {
    const std::string files[] = {noiseFile("a.wav"), noiseFile("b.aif")};
    TestPlugin synth;
    useVocoder(synth);
    {
        // The inner scope matters: leaving it makes the jthread request a stop and join, so
        // nothing plays while the result is checked.
        const std::jthread audio([&](std::stop_token stop) {
            for (int block = 0; !stop.stop_requested(); ++block) {
                synth.noteOn(60);
                // The choice alternates between 0 and 1 every 20 blocks, so reading falls at
                // varying moments of the swaps.
                synth.set(Param::FxType + 1, choiceValue(Param::FxType, block / 20 % 2)); // makes it read the file too
                synth.render(256);
                synth.noteOff(60);
            }
        });
        for (int swap = 0; swap < 200; ++swap) {
            choose(synth, files[swap % 2]);
            synth.idleEditor();
        }
    }
    synth.settle();
    EXPECT_TRUE(sounds(synth));
}

// Use counts show who still holds an object. A count that drops inside takeOffer or letGo would
// mean that memory could be freed there; only collect may lower it.
TEST(HandOver, TheAudioThreadsCallsFreeNothing) {
    const auto first = std::make_shared<int>(1);
    const auto declined = std::make_shared<int>(2);
    // Captures by reference, so the predicate adds nothing to the counts checked below.
    const auto isFirst = [&](const auto& offered) { return offered == first; };
    HandOver<std::shared_ptr<int>> handOver;

    handOver.offer(first);
    ASSERT_NE(handOver.takeOffer(isFirst), nullptr);
    handOver.offer(declined);
    EXPECT_EQ(handOver.takeOffer(isFirst), nullptr);
    // One count is the local variable, the other the refused offer, which waits for collect.
    EXPECT_EQ(declined.use_count(), 2);

    handOver.collect();
    EXPECT_EQ(declined.use_count(), 1);
    handOver.letGo();
    // The object is let go but still held, so its count falls only with the next collect.
    EXPECT_EQ(first.use_count(), 2);
    handOver.collect();
    EXPECT_EQ(first.use_count(), 1);
}

} // namespace
} // namespace velmora
