/*
 * Collects the names of the blocking calls that a piece of the plug-in's work makes on a new
 * thread, and expects none where audio is rendered. The first test expects calls instead, as an
 * empty set means little unless the interception is known to catch something. Preparations such as
 * opening the editor run on the test's own thread, outside the function that is measured.
 */
#include "abuse/desktop.h"
#include "abuse/interception.h"
#include "abuse/mischief.h"
#include "editor/layout/filter_section.h"

#include <gmock/gmock.h>
#include <thread>

namespace velmora::test {
namespace {

using testing::IsEmpty;
using testing::IsSupersetOf;

class RealTime : public AbuseTest {
protected:
    /// Runs `work` on a new thread, where nothing has been set up by an earlier call.
    static std::set<std::string> blockingCallsOnAudioThread(const std::function<void()>& work) {
        std::set<std::string> calls;
        // The temporary jthread joins at the end of this statement, so `calls` is complete before
        // it is returned.
        std::jthread([&] { calls = blockingCallsIn(work); });
        return calls;
    }

    /// Long enough for the engine's slowest tick.
    void play() { synth.renderInto(audio.left, audio.right); }

    PluginInstance synth{library};
    host::StereoAudio audio{8192};
    Dice dice{0};
};

TEST_F(RealTime, TheInterceptionSeesWhatThePlugInDoes) {
    EXPECT_THAT(blockingCallsOnAudioThread([this] { synth.resume(); }), IsSupersetOf({"pthread_mutex_lock", "stat"}));

    // A tuning and a sample named just before make the next rendering load files, which is where
    // the expected open and read calls come from.
    synth.setProgram(kDefaultProgram);
    nameTheTuning(synth);
    nameTheSample(synth);
    choose(synth, Param::FxType, FxType::Vocoder);
    EXPECT_THAT(blockingCallsOnAudioThread([this] { play(); }),
                IsSupersetOf({"malloc", "free", "access", "open", "fopen64", "read"}));

    // The sample that is left behind is freed on another thread.
    synth.sendMidi(0xC0, kDefaultProgram);
    EXPECT_THAT(blockingCallsOnAudioThread([this] { play(); }), IsEmpty());
}

TEST_F(RealTime, HoldsThroughMidiProgramChangesToEveryFactoryProgram) {
    for (int bank = 0; bank < kFactoryBankCount; ++bank) {
        // The whole bank is one measurement, so a failure names the bank and the calls but not the
        // program.
        const auto playEveryProgram = [&] {
            synth.sendMidi(0xC0, 0);
            play();
            set(synth, Param::FactoryBank, kFactoryBankSelector.value(bank));
            for (int program = 1; program < kProgramCount; ++program) {
                synth.sendMidi(0xC0, program);
                synth.noteOn(60);
                sendRandomMidi(synth, dice, 20);
                play();
            }
        };
        EXPECT_THAT(blockingCallsOnAudioThread(playEveryProgram), IsEmpty()) << "bank " << bank;
    }
}

TEST_F(RealTime, HoldsThroughAutomationAndEffectChanges) {
    const auto automateEverything = [this] {
        // With three slots, round 7 puts type 2 into slot 1, and over all the rounds each slot
        // meets each type. The choice comes after the random settings, which would otherwise
        // overwrite it.
        for (int round = 0; round < 3 * kFxTypeCount; ++round) {
            // The characters of the sample name are passed over, and TuningLoaded is reset
            // afterwards, because loading either does block, as the first test shows.
            for (int index = kParameterCount - 1; index >= 0; --index)
                if (const auto param = static_cast<Param>(index); !isInRun(param, Param::SampleName, kSampleNameLength))
                    setAtRandom(synth, param, dice);
            set(synth, Param::TuningLoaded, 0);
            choose(synth, Param::FxType + round % kFxSlotCount, round / kFxSlotCount);
            setRandomTransport(synth, dice);
            sendRandomMidi(synth, dice, round % 10 == 0 ? 400 : 20);
            play();
        }
    };
    EXPECT_THAT(blockingCallsOnAudioThread(automateEverything), IsEmpty());
}

TEST_F(RealTime, HoldsWhileAControllerIsLearnedUnderAnOpenEditor) {
    Desktop desktop;
    desktop.openEditor(synth);
    synth.setProgram(kDefaultProgram);
    Desktop::pickFromContextMenu(synth, layout::filterKnobLayout[1], 4); // "Latch to Midi"
    const auto turnController = [this] {
        // The sweep ends at 0, so the parameter can be compared with 0 below. That proves the
        // controller really moved the knob, and that the silence was not for want of work.
        for (int value = 127; value >= 0; --value)
            synth.sendMidi(0xB0, 74, value);
        play();
    };
    EXPECT_THAT(blockingCallsOnAudioThread(turnController), IsEmpty());
    EXPECT_EQ(synth.getParameter(indexOf(Param::FilterFrequency)), 0);
    // The desktop is a local and goes before the fixture's synth, so the editor has to be closed
    // while its desktop still exists.
    synth.closeEditor();
}

} // namespace
} // namespace velmora::test
