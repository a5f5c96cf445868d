// These find most under ThreadSanitizer.

#include "support/repeat_on_a_thread.h"
#include "support/test_plugin.h"

#include <cmath>
#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::repeatOnAThread;

TEST(Threads, HostAndEditorMayWorkWhileTheAudioThreadChangesPrograms) {
    test::TestPlugin synth("REAPER");
    // Each round restores the state it has just read, while the editor and the audio loop go on
    // changing that state.
    const auto host = repeatOnAThread([&](int round) {
        synth.setParameter(round % kParameterCount, 0.5f);
        synth.text(EffectOpcode::GetProgramName);
        synth.setChunk(synth.getChunk());
    });
    // The remainders keep each choice in range as the round number grows, for instance variations
    // 1 to 4 and snapshot modes 0 to 2.
    const auto editor = repeatOnAThread([&](int round) {
        synth.idleEditor();
        synth->setMidiLatch(indexOf(Param::FilterFrequency), round % 2);
        synth->setSnapshotMode(static_cast<SnapshotMode>(round % 3));
        synth->auditionNoteOn();
        synth->reloadMidiChannel();
        synth->initPreset();
        synth->recallOriginalPreset();
        synth->makeVariation(1 + round % 4);
        synth->morphPresets();
        synth->resetTuning();
        synth->loadFactoryBank(round % kFactoryBankCount);
    });

    // Successive blocks ask for different programs, so a program change is under way in each
    // block. The samples must stay finite whatever the other two threads have half done.
    for (int block = 0; block < 300; ++block) {
        synth.sendMidi(0xC0, block % 127);
        synth.sendMidi(0xB0, 74, block % 128);
        synth.noteOn(60);
        ASSERT_TRUE(std::ranges::all_of(synth.render(256).left, [](float sample) { return std::isfinite(sample); }));
    }
}

// The queue holds four messages. A fifth is refused and does not push out the oldest.
TEST(MessageQueue, KeepsTheOldestMessagesInOrder) {
    MessageQueue queue;
    // The second round shows that taking messages makes their places free again.
    for (int round = 0; round < 2; ++round) {
        for (const char* text : {"a", "b", "c", "d", "dropped"})
            queue.post(text);
        for (const char* text : {"a", "b", "c", "d"})
            EXPECT_EQ(queue.take(), text);
        EXPECT_FALSE(queue.take());
    }
}

TEST(MessageQueue, MessagesFromTwoThreadsArriveWhole) {
    // Length and character both differ, so a message that was cut short or mixed from both threads
    // equals neither text.
    const std::string one(500, '1');
    const std::string two(300, '2');
    MessageQueue queue;
    const auto first = repeatOnAThread([&](int) { queue.post({one}); });
    const auto second = repeatOnAThread([&](int) { queue.post({two}); });
    for (int taken = 0; taken < 200;) {
        // An empty queue is no failure here, since the reader may be faster than the writers; the
        // loop counts only messages it really got.
        if (const auto message = queue.take()) {
            ASSERT_TRUE(message == one || message == two);
            ++taken;
        }
    }
}

} // namespace
} // namespace velmora
