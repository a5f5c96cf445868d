/*
 * Tests what surrounds the voices: the event queue, block processing, program changes and the
 * resets that follow a change of mode or rate. Most cases send events or change parameters,
 * render, and then look at the frame of the onset, the level or the sounding keys. A change takes
 * effect while audio is processed, so a render has to come between a change and the check of its
 * result. Where runs are compared, each has an engine of its own.
 */
#include "engine_rig.h"

namespace velmora::test {
namespace {

using Driver = EngineTest;

TEST_F(Driver, AnEventLandsOnItsFrameEvenBlocksLater) {
    const auto onsetFor = [](int deltaFrames) {
        EngineRig rig;
        rig.start();
        rig.send(0x90, 81, 127, deltaFrames);
        return onsetOf(rig.render(6000, 512).left);
    };
    // A voice is silent until its second control tick.
    EXPECT_EQ(onsetFor(0), 16);
    for (const int deltaFrames : {1, 2, 100, 513, 5000})
        EXPECT_EQ(onsetFor(deltaFrames), 16 + deltaFrames - 1);
}

TEST_F(Driver, EventsKeepTheirOrderAndAFullQueueDropsTheRest) {
    start();
    send(0x90, 84, 127, 200);
    send(0x90, 81, 127, 100);
    // On the same frame as the note before it. If the two changed places, 81 would be released
    // before it began and then hang.
    send(0x80, 81, 0, 100);
    // With the three notes above, the fillers make 249 events. Key 88 is the 250th and fits, and
    // 91 is dropped.
    for (int filler = 0; filler < 246; ++filler)
        control(3, 0);
    press(88);
    press(91);
    EXPECT_EQ(soundingKeys(), (Keys{84, 88}));
    // The render inside soundingKeys has emptied the queue, so the same key now gets through.
    press(91);
    EXPECT_EQ(soundingKeys(), (Keys{84, 88, 91}));
}

TEST_F(Driver, TheOutputDoesNotDependOnTheBlockSize) {
    const auto play = [](PlayMode mode, int blockSize) {
        EngineRig rig;
        rig.params.storeAll(defaultProgramValues());
        rig.choose(Param::PlayMode, mode);
        rig.choose(Param::ArpMode, ArpMode::Random);
        rig.set(Param::Osc2On, 1);
        rig.choose(Param::Osc2Type, kPinkNoiseWave);
        rig.route(ModSource::WhiteNoise, ModDest::FilterFrequency, -0.5f);
        rig.route(ModSource::Osc1, ModDest::Fx1Mix, 0.3f, 1);
        rig.choose(Param::FxType, FxType::Chorus);
        rig.start();
        for (int note = 0; note < 5; ++note) {
            // The distances are no multiples of the block sizes, so events fall at varying places
            // inside the blocks. Random order and noise also have to repeat exactly in a new
            // engine.
            rig.send(0x90, 60 + 4 * note, 100, 1237 * note);
            rig.send(0x80, 60 + 4 * note, 0, 9000 + 1111 * note);
        }
        return rig.render(20000, blockSize).left;
    };
    for (const PlayMode mode : {PlayMode::Unison2, PlayMode::Arp}) {
        const auto reference = play(mode, 256);
        // Guards against a match between two silent renders.
        EXPECT_GT(peakOf(reference), 0.01f);
        for (const int blockSize : {1, 37, 20000})
            EXPECT_TRUE(play(mode, blockSize) == reference) << blockSize;
    }
}

TEST_F(Driver, APendingProgramFadesTheOutputAndIsAppliedWithin2048Frames) {
    set(Param::AmpRelease, 1);
    start();
    press(57);
    const float last = render(1000).left.back();
    ASSERT_GT(std::abs(last), 0.1f);

    flags.programChangePending = flags.programApplyPending = true;
    // Together with the 1000 frames before, this stops at frame 2047, one short of the point where
    // the program is applied.
    const Audio fade = render(1047);
    EXPECT_FLOAT_EQ(fade.left[1], last * 0.99f * 0.99f);
    // Multiplying by 0.99 for 1047 frames would still leave about 0.00003 of the level, so an
    // exact 0 means that the fade really ends.
    EXPECT_EQ(fade.left.back(), 0);
    EXPECT_EQ(programsPrepared, 1);

    // Clears any request left from before, so that the check below can be met just by the new
    // program.
    editorFlags.refreshAllControls.take();
    EXPECT_LT(peakOf(render(1).left), 1e-6f);
    EXPECT_EQ(programsPrepared, 2);
    EXPECT_TRUE(editorFlags.refreshAllControls.take());
    EXPECT_FALSE(flags.programChangePending || flags.programApplyPending);
    EXPECT_EQ(level(), 0) << "the old note does not ring on";
}

TEST_F(Driver, WhileNotReadyOnlyTheOlderEntryIsSilent) {
    start();
    press(81);
    render(1000);
    flags.engineReady = false;
    EXPECT_GT(level(), 0.9f);

    // Filled with ones, so that silence has to be written and not merely left alone.
    Audio audio{std::vector(64, 1.0f), std::vector(64, 1.0f)};
    float* const channels[] = {audio.left.data(), audio.right.data()};
    engine->process(channels, channels, 64);
    EXPECT_EQ(peakOf(audio.left), 0);
    flags.engineReady = true;
    engine->process(channels, channels, 64);
    EXPECT_GT(peakOf(audio.left), 0.5f);
}

TEST_F(Driver, WhileNotReadyTheOlderEntryLetsEventsWait) {
    start();
    flags.engineReady = false;
    send(0x90, 81, 127, 100);
    Audio waiting{std::vector(64, 0.0f), std::vector(64, 0.0f)};
    float* const channels[] = {waiting.left.data(), waiting.right.data()};
    engine->process(channels, channels, 64);
    flags.engineReady = true;
    // The same frame as without the wait: the 64 frames spent while not ready do not count towards
    // the event's offset.
    EXPECT_EQ(onsetOf(render(1000).left), 16 + 100 - 1);
}

TEST_F(Driver, ChangesThatResetThePlayStateCutOldNotesButNeverTheNextOne) {
    const std::pair<Param, float> changes[] = {
        {Param::ArpKeyEntry, 1}, {Param::ArpLatch, 1}, {Param::FxType, choiceValue(Param::FxType, FxType::AutoPan)}};
    for (const auto& [param, value] : changes) {
        // With 0 the change is still pending when the new note arrives, and with 4096 it has long
        // been handled. The note must survive in both cases.
        for (const int framesBeforeNote : {0, 4096}) {
            EngineRig rig;
            // Keeps the change of effect from colouring the sound that is examined.
            rig.set(Param::FxMix, 0);
            rig.choose(Param::PlayMode, PlayMode::Poly);
            rig.start();
            rig.press(81);
            rig.render(ms(200));
            ASSERT_EQ(rig.soundingKeys(), Keys{81}) << "the first decodings reset nothing";

            rig.set(param, value);
            rig.render(framesBeforeNote);
            rig.press(88);
            rig.render(ms(200));
            EXPECT_EQ(rig.soundingKeys(), Keys{88}) << indexOf(param);
        }
    }
}

TEST_F(Driver, ANewModeOrRateReleasesTheNotes) {
    start();
    for (const Param mode : {Param::Oversampling, Param::PlayMode, Param::PortMode, Param::ArpMode}) {
        press(81);
        ASSERT_GT(level(), 0.9f);
        choose(mode, 1);
        render(2048);
        EXPECT_EQ(level(), 0) << indexOf(mode);
    }
    press(81);
    render(100);
    // Setting the rate it already has must leave the note alone. A different rate silences it.
    engine->setSampleRate(kRate);
    EXPECT_GT(level(), 0.9f);
    engine->setSampleRate(44100);
    EXPECT_EQ(level(), 0);
}

TEST_F(Driver, TheTestNoteReplacesWhatSounds) {
    start();
    press(81);
    render(100);
    engine->auditionNoteOn();
    EXPECT_NEAR(pitch(), 60, 0.01);
    engine->auditionNoteOff();
    // Key 81 was never lifted, yet it does not come back after the test note.
    EXPECT_EQ(level(), 0);
}

} // namespace
} // namespace velmora::test
