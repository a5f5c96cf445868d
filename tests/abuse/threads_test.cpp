/*
 * Lets threads collide, first within one instance and then between eight. ThreeThreads renders on
 * one thread, automates and saves on a second, and works the editor with generated mouse and key
 * input on the test's own. EightThreads creates its instances at the same moment and compares each
 * with a reference that is made only once all of them exist. Every thread draws from its own dice,
 * so none of them disturbs another's sequence.
 */
#include "abuse/desktop.h"
#include "abuse/mischief.h"
#include "abuse/normal_sound.h"
#include "support/repeat_on_a_thread.h"

#include <latch>

namespace velmora::test {
namespace {

/// A click, a drag, a turn of the wheel or a key, anywhere in the window.
std::string randomGesture(Dice& dice) {
    // Draws a new point at each call, so a drag ends somewhere else than it began.
    const auto anywhere = [&dice] {
        return Desktop::moveTo({dice.below(layout::kWindowExtent.width), dice.below(layout::kWindowExtent.height)});
    };
    std::string gesture = anywhere();
    // The second draw sees only what the first let through: a third of the gestures are drags, a
    // quarter of the rest, or a sixth, are keys, and half are clicks.
    if (dice.oneIn(3))
        return gesture.append(" mousedown 1").append(anywhere()).append(" mouseup 1");
    if (dice.oneIn(4))
        return gesture.append(" key --delay 0 ").append(dice.among({"Down Return", "Up Right Return", "7 Return"}));
    // Button 1 has half of the entries. Under X11, buttons 4 and 5 are the wheel.
    return gesture + Desktop::click(dice.among({1, 1, 1, 1, 2, 3, 4, 5}));
}

void useEditor(PluginInstance& synth, Dice& dice) {
    for (int turn = 0; turn < 6; ++turn) {
        std::string gestures;
        for (int count = 0; count < 25; ++count)
            gestures += randomGesture(dice);
        Desktop::act(gestures);
        synth.idleEditor();
    }
}

// The results of the two reads are dropped: they are made only to run alongside the other threads.
// The chunk is saved on every call, but put back only now and then.
void automateAndSave(PluginInstance& synth, Dice& dice) {
    for (int change = 0; change < 50; ++change) {
        const int index = dice.below(kParameterCount);
        setAtRandom(synth, static_cast<Param>(index), dice);
        synth.getParameter(index);
        synth.text(EffectOpcode::GetParameterDisplay, index);
    }
    const std::vector<std::byte> state = synth.getChunk();
    if (dice.oneIn(20))
        synth.setChunk(state);
    if (dice.oneIn(20))
        synth.setProgram(dice.below(kProgramCount));
    if (dice.oneIn(10)) {
        nameTheSample(synth);
        nameTheTuning(synth);
        choose(synth, Param::FxType, FxType::Vocoder);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5)); // or no program would last long enough to be heard
}

using ThreeThreads = SeededAbuseTest;

TEST_P(ThreeThreads, RenderAutomateAndUseTheEditorAtOnce) {
    Desktop desktop;
    PluginInstance synth(library, kChunkHost);
    // Three seeds for each parameter, without overlap: 1 gives 3, 4 and 5, and 2 gives 6, 7 and 8.
    Dice audioDice(3 * GetParam());
    Dice hostDice(3 * GetParam() + 1);
    Dice userDice(3 * GetParam() + 2);
    int edits = 0;
    synth.onAutomate = [&](int, float) {
        if (++edits % 40 == 0)
            desktop.openEditor(synth); // anew, in the middle of whatever the old one is doing
    };

    // `audio` and `host` are declared after the synth and the dice that they refer to, and so are
    // destroyed before them.
    const auto audio = repeatOnAThread([&](int) {
        if (audioDice.oneIn(50))
            synth.sendMidi(0xC0, audioDice.below(kProgramCount));
        EXPECT_TRUE(playsFinitely(synth, audioDice));
    });
    const auto host = repeatOnAThread([&](int) { automateAndSave(synth, hostDice); });
    for (int opening = 0; opening < 4; ++opening) {
        desktop.openEditor(synth);
        useEditor(synth, userDice);
        synth.closeEditor();
    }
    EXPECT_GT(edits, 0) << "the mouse did not reach the editor";
}

INSTANTIATE_TEST_SUITE_P(Abuse, ThreeThreads, seeds(3));

using EightThreads = SeededAbuseTest;

TEST_P(EightThreads, EachHaveAnInstanceOfTheirOwn) {
    constexpr int kCount = 8;
    std::latch start(kCount); // together, so that they meet over the tables that they share
    // One more than the threads, for the test itself, which waits here until every instance
    // exists.
    std::latch created(kCount + 1);
    std::latch measured(1);
    std::optional<NormalSound> normalSound;

    // Declared after the latches and the reference, so that the threads are joined before anything
    // they use is destroyed.
    std::vector<std::jthread> threads;
    for (int number = 0; number < kCount; ++number) {
        threads.emplace_back([&, dice = Dice(kCount * GetParam() + number)]() mutable {
            start.arrive_and_wait();
            PluginInstance synth(library);
            created.count_down();
            scramble(synth, dice);
            for (int block = 0; block < 20; ++block)
                EXPECT_TRUE(playsFinitely(synth, dice));
            // `normalSound` is empty until the test has filled it and opened this latch; reading
            // it earlier would be a race.
            measured.wait();
            EXPECT_TRUE(normalSound->comesFrom(synth));
        });
    }
    created.arrive_and_wait();
    normalSound.emplace(library);
    measured.count_down();
}

INSTANTIATE_TEST_SUITE_P(Abuse, EightThreads, seeds(2));

} // namespace
} // namespace velmora::test
