/*
 * Follows MIDI controllers from learning to the stored map and on to the knob they move. Learning
 * happens while audio is rendered, and the map reaches the settings later, when the editor is idle
 * or the instance goes away. A new instance reads the map from there, so what one has learned
 * works in the next.
 */
#include "platform/os/settings_store.h"
#include "support/scripted_dialogs.h"
#include "support/test_plugin.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::TestPlugin;

constexpr Param kKnob = Param::FilterResonance;
constexpr int kKnobIndex = indexOf(kKnob);

/// Moves a controller, and answers where the knob then stands on the controller's scale.
long move(TestPlugin& synth, int controller, int value) {
    synth.sendMidi(0xB0, controller, value);
    // One rendered block lets the plug-in take in the message before the knob is read.
    synth.render(1);
    return std::lround(synth.get(kKnob) * 127);
}

TEST(Controllers, TheNextControllerIsLearnedAndKeptForLaterInstances) {
    {
        TestPlugin synth;
        synth->setMidiLatch(kKnobIndex, true);
        synth->setMidiLatch(indexOf(Param::MainVolume), false); // leaves the learning's target alone
        // Controller 123 is a MIDI channel mode message, all notes off. It must be neither learned
        // nor allowed to use up the learning that waits.
        EXPECT_NE(move(synth, 123, 99), 99);
        EXPECT_EQ(move(synth, 74, 100), 100);
        EXPECT_EQ(move(synth, 75, 101), 100);
        EXPECT_EQ(regReadMidiMap(74), 0) << "the audio thread must not write the settings";
        synth.idleEditor();
        EXPECT_EQ(regReadMidiMap(74), kKnobIndex);

        synth->setMidiLatch(kKnobIndex, true);
        // No idle call follows, so this mapping can only reach the settings when the instance is
        // destroyed.
        move(synth, 76, 0);
    }
    TestPlugin later;
    EXPECT_EQ(move(later, 74, 10), 10);
    EXPECT_EQ(move(later, 76, 11), 11);

    later->setMidiLatch(kKnobIndex, false);
    // Unlatching removes every controller of the knob, both 74 and 76, so it stays at 11.
    EXPECT_EQ(move(later, 74, 12), 11);
    EXPECT_EQ(regReadMidiMap(74) + regReadMidiMap(76), 0);
}

TEST(Controllers, WithCaptureAControllerMustFirstReachTheValue) {
    TestPlugin synth;
    synth->settings().set(Option::Capture, true);
    synth.set(kKnob, 64 / 127.0f);
    synth->setMidiLatch(kKnobIndex, true);
    // A controller takes hold within 3 steps of the knob: 60 is 4 away from 64, and 61 is close
    // enough. From then on it moves freely, even in a jump to 127.
    EXPECT_EQ(move(synth, 74, 60), 64);
    EXPECT_EQ(move(synth, 74, 61), 61);
    EXPECT_EQ(move(synth, 74, 127), 127);

    synth.setProgram(124);
    // A new program moves the knob to 0 and so breaks the hold. The controller has to come near
    // again, which 3 does.
    EXPECT_EQ(move(synth, 74, 126), 0);
    EXPECT_EQ(move(synth, 74, 3), 3);
}

TEST(Controllers, ATypedNumberIsMappedAndClearRemovesAll) {
    TestPlugin synth;
    for (const auto& [typed, controller] : {std::pair{"", -1}, {"200", 127}, {"-5", 0}, {"abc", 0}, {"74x", 74}}) {
        test::ScriptedDialogs user(typed);
        synth->clearMidiLearn();
        synth->learnMidiCC(kKnobIndex, user);
        EXPECT_EQ(user.textInputs.at(0).prompt, "Midi CC : Filter Resonance");
        // All controllers are looked at, so a mapping left over from the previous text would show.
        // An empty text maps nothing, 200 is cut to 127, and a text without a leading number
        // counts as 0.
        for (int other = 0; other < kControllerCount; ++other)
            EXPECT_EQ(regReadMidiMap(other), other == controller ? kKnobIndex : 0) << typed;
    }
    EXPECT_EQ(move(synth, 74, 50), 50);
    EXPECT_EQ(move(synth, 127, 51), 50);
}

TEST(Controllers, AStoredTargetOutOfRangeIsUnmapped) {
    regWriteMidiMap(1, 799);
    regWriteMidiMap(2, 800);
    regWriteMidiMap(3, 0xFFFFFFFF);
    // Parameters end at 799, so only controller 1 keeps its target. The entries not listed here
    // are value-initialised.
    EXPECT_EQ(ControllerMap().all(), (CcMap{Param::None, Param::ReloadProgram}));
}

} // namespace
} // namespace velmora
