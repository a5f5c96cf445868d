/*
 * Plays the arpeggiator through a whole engine and judges it by the sound that comes out. A test
 * sets parameters, calls start, presses keys and renders; playSteps then turns the audio into one
 * key per step, while noteStarts finds the frames on which notes begin. The clock runs on between
 * renders, so a test that calls playSteps twice hears consecutive steps, and renders in between
 * must add up to whole steps to stay aligned.
 */
#include "engine_rig.h"

#include <set>

namespace velmora::test {
namespace {

// A sixteenth at 120 beats a minute, the rig's tempo unless a test changes it.
constexpr int kStep = ms(125);

class Arp : public EngineTest {
protected:
    Arp() { choose(Param::PlayMode, PlayMode::Arp); }
};

/// The key in the middle of each of the next steps, and 0 for silence.
Keys playSteps(EngineRig& rig, int count) {
    const Audio audio = rig.render(count * kStep);
    Keys keys;
    for (int step = 0; step < count; ++step) {
        // The middle half of the step leaves out the attack and any overlap from the note before,
        // which would blur the pitch.
        const Samples middle = audio.from(step * kStep + kStep / 4, kStep / 2);
        keys.push_back(peakOf(middle) < 0.01f ? 0 : static_cast<int>(std::lround(pitchOf(middle))));
    }
    return keys;
}

/// The frames on which notes begin after a silence.
std::vector<int> noteStarts(const Audio& audio) {
    std::vector<int> starts;
    // Starting at 100 lets a note on the very first frame count as a start.
    int silentFrames = 100;
    for (int frame = 0; frame < std::ssize(audio.left); ++frame) {
        if (audio.left[frame] != 0 && silentFrames >= 100)
            starts.push_back(frame);
        // A wave that crosses exactly 0 inside a note adds a frame or so of silence, far below the
        // 100 that a new start needs.
        silentFrames = audio.left[frame] == 0 ? silentFrames + 1 : 0;
    }
    return starts;
}

/// The same, counted from the first.
std::vector<int> startsAfterFirst(const Audio& audio) {
    std::vector<int> starts = noteStarts(audio);
    const int first = starts.empty() ? 0 : starts.front();
    std::ranges::for_each(starts, [&](int& start) { start -= first; });
    return starts;
}

auto areNear(std::vector<int> frames, int tolerance) {
    std::vector<testing::Matcher<int>> matchers;
    // The matchers also fix the number of notes, so one start too many or too few fails like a
    // misplaced one.
    for (const int frame : frames)
        matchers.push_back(testing::AllOf(testing::Ge(frame - tolerance), testing::Le(frame + tolerance)));
    return testing::ElementsAreArray(matchers);
}

TEST_F(Arp, EachModeHasItsOrder) {
    using enum ArpMode;
    // The keys are pressed as 84, 81, 88. By these tables Up, Down, UpDown and DownUp walk along
    // the order of pressing, and the four Ordered modes along the pitches. The modes that turn
    // round do not repeat the key at the end: 84, 81, 88, 81, 84.
    const std::pair<ArpMode, Keys> cases[] = {{Up, {84, 81, 88, 84, 81, 88}},
                                              {Down, {88, 81, 84, 88, 81, 84}},
                                              {UpDown, {84, 81, 88, 81, 84, 81}},
                                              {DownUp, {88, 81, 84, 81, 88, 81}},
                                              {Ordered, {81, 84, 88, 81, 84, 88}},
                                              {ReverseOrdered, {88, 84, 81, 88, 84, 81}},
                                              {OrderedUpDown, {81, 84, 88, 84, 81, 84}},
                                              {OrderedDownUp, {88, 84, 81, 84, 88, 84}},
                                              {Mod, {84, 81, 88, 84, 81, 88}}};
    for (const auto& [mode, expected] : cases) {
        choose(Param::ArpMode, mode);
        start();
        pressAll({84, 81, 88});
        EXPECT_EQ(playSteps(*this, 6), expected) << static_cast<int>(mode);
    }
    choose(Param::ArpMode, ArpMode::Random);
    start();
    pressAll({84, 81, 88});
    // No order can be expected here, just that each key turns up. With even, independent choices,
    // 24 steps miss one of three keys about once in 5600 runs.
    const Keys random = playSteps(*this, 24);
    EXPECT_THAT(std::set(random.begin(), random.end()), testing::ElementsAre(81, 84, 88));

    choose(Param::ArpMode, ArpMode::Ordered);
    set(Param::ArpNoteLength, 1 / 1.05f); // notes that do not overlap keep the order of the keys
    start();
    pressAll({84, 81, 88});
    EXPECT_EQ(playSteps(*this, 3), (Keys{84, 81, 88}));
}

TEST_F(Arp, TheOctaveChangesAfterTheFirstKey) {
    choose(Param::ArpOctaves, 1);
    start();
    pressAll({72, 76, 79});
    // The second octave begins after the first key of a pass, not at its end: 72 is followed by 76
    // + 12 and 79 + 12, then 72 + 12 opens the next pass and 76 and 79 drop back.
    EXPECT_EQ(playSteps(*this, 8), (Keys{72, 88, 91, 84, 76, 79, 72, 88}));
}

TEST_F(Arp, TheOldFixStartsOnTheSecondKey) {
    oldArpFix = true;
    start();
    pressAll({81, 84, 88});
    EXPECT_EQ(playSteps(*this, 3), (Keys{84, 88, 81}));
}

TEST_F(Arp, StepsRestTransposeAndTieByTheTieMode) {
    // Choices count from 0, so 3 gives four steps: a plain one, a tied one at -5, a rest and one
    // at +7. The fifth step heard is the first again.
    choose(Param::ArpSteps, 3);
    set(Param::ArpStepTie + 1, 1);
    set(Param::ArpStepTranspose + 1, stepTransposeValue(-5));
    set(Param::ArpStepActive + 2, 0);
    set(Param::ArpStepTranspose + 3, stepTransposeValue(7));
    // Normal holds the old pitch through the tie, so the -5 is not heard, while Special moves to
    // 81 - 5 = 76. Toggle1 acts as Special on the first pass and as Normal on the second, and
    // Toggle2 the other way round.
    const std::pair<TieMode, Keys> cases[] = {{TieMode::Normal, {81, 81, 0, 88, 81, 81}},
                                              {TieMode::Special, {81, 76, 0, 88, 81, 76}},
                                              {TieMode::Toggle1, {81, 76, 0, 88, 81, 81}},
                                              {TieMode::Toggle2, {81, 81, 0, 88, 81, 76}}};
    for (const auto& [mode, expected] : cases) {
        choose(Param::ArpTieMode, mode);
        start();
        press(81);
        EXPECT_EQ(playSteps(*this, 6), expected) << static_cast<int>(mode);
        // The sixth step heard has index 5, which is 1 in a pattern of four.
        EXPECT_EQ(editorFlags.currentArpStep, 1);
    }
}

TEST_F(Arp, StepsHaveAVelocityThatMixesWithTheKeysAndCanSlide) {
    set(Param::VelocityToVolume, 1);
    set(Param::ArpVelocityMix, 0.5f);
    set(Param::ArpStepVelocity + 1, 0);
    set(Param::ArpStepSlide + 1, 1);
    set(Param::ArpStepTranspose + 1, stepTransposeValue(12));
    set(Param::ArpSlide, std::log2(kStep / 16.0f) / 12); // an octave in a step
    start();
    press(93, 64);
    const Audio audio = render(2 * kStep);
    // The slide runs from 93 to 105 over the step, so a short window about its middle is near 99.
    // The velocity there is half the key's 64 / 127 plus half the step's 0, about 0.25.
    const Samples middleOfSlide = audio.from(kStep + kStep / 2 - 200, 400);
    EXPECT_NEAR(peakOf(audio.from(kStep / 2, 400)), 0.74, 0.01);
    EXPECT_NEAR(peakOf(middleOfSlide), 0.25, 0.01);
    EXPECT_NEAR(pitchOf(middleOfSlide), 99, 0.2);
}

TEST_F(Arp, TimingFollowsTempoSpeedSwingAndLength) {
    song->tempo = 150;
    choose(Param::ArpSpeed, 2); // eighth notes, 200 ms
    set(Param::ArpSwing, 1);
    set(Param::ArpNoteLength, 0.5f / 1.05f);
    start();
    press(105);
    const Audio audio = render(ms(850));
    // Full swing moves every second step from 200 to 266.7 ms, while the pairs stay 400 ms long.
    EXPECT_THAT(noteStarts(audio), areNear({0, ms(266.7), ms(400), ms(666.7), ms(800)}, ms(1.5)));
    // The first step lasts 266.7 ms and its note half of that, 133.3 ms, so it still sounds at 130
    // ms and is gone by 138 ms.
    EXPECT_GT(peakOf(audio.from(ms(130), ms(2))), 0.9f);
    EXPECT_EQ(peakOf(audio.from(ms(138), ms(100))), 0);
}

TEST_F(Arp, EachSpeedIsAShareOrAMultipleOfTheSixteenth) {
    // Indexed by the choice of speed. The notes last half a step, because noteStarts needs silence
    // between them to tell them apart.
    const double sixteenthsPerStep[] = {4, 3, 2, 1.5, 1, 2.0 / 3, 0.5, 1.0 / 3, 0.25};
    set(Param::ArpNoteLength, 0.5f / 1.05f);
    for (int speed = 0; speed < 9; ++speed) {
        choose(Param::ArpSpeed, speed);
        start();
        press(105);
        const double step = 125 * sixteenthsPerStep[speed];
        EXPECT_THAT(startsAfterFirst(render(ms(2.5 * step))), areNear({0, ms(step), ms(2 * step)}, ms(1.5))) << speed;
    }
}

TEST_F(Arp, TheHostsTempoCountsFrom5To600BeatsAMinute) {
    set(Param::ArpNoteLength, 0.5f / 1.05f);
    // A sixteenth lasts 15000 / tempo ms. A tempo of 700 is held at 600, which gives 25 ms, and 0
    // at 5, which gives 3000 ms and keeps the division finite.
    for (const auto& [tempo, step] : {std::pair{700.0, 25.0}, {0.0, 3000.0}}) {
        song->tempo = tempo;
        start();
        press(105);
        EXPECT_THAT(startsAfterFirst(render(ms(2.5 * step))), areNear({0, ms(step), ms(2 * step)}, ms(1.5))) << tempo;
    }
}

TEST_F(Arp, WaitsForTheHostsNextSixteenthOnlyWithSyncAndEndsWhenItStops) {
    for (const bool sync : {true, false}) {
        set(Param::ArpSync, sync);
        start();
        song->playing = true;
        // The position is in quarter notes, so this is 10.2 sixteenths. The next one is 0.8 of a
        // sixteenth away, or 100 ms.
        song->ppqPos = 10.2 / 4;
        press(81);
        EXPECT_NEAR(onsetOf(render(ms(300), 16).left), sync ? ms(100) : 0, 64);
        song->playing = false;
        EXPECT_EQ(level(), 0);
    }
}

TEST_F(Arp, RunsWithoutTimeInformation) {
    // Without a song position or tempo the steps must still last kStep, or playSteps would read
    // the wrong keys.
    song.reset();
    start();
    pressAll({81, 84});
    EXPECT_EQ(playSteps(*this, 3), (Keys{81, 84, 81}));
}

TEST_F(Arp, TheLatchAndThePedalKeepLiftedKeys) {
    start();
    // Both ways of holding keys run through the same checks. Letting go of either must drop the
    // lifted keys at once, and the second round shows that the sequence starts over on its first
    // key.
    const std::function<void(bool)> latches[] = {[&](bool on) { set(Param::ArpLatch, on); },
                                                 [&](bool on) { control(64, on ? 127 : 0); }};
    for (const auto& latch : latches) {
        latch(true);
        pressAll({81, 84});
        lift(81);
        lift(84);
        EXPECT_EQ(playSteps(*this, 3), (Keys{81, 84, 81}));
        latch(false);
        EXPECT_EQ(playSteps(*this, 2), (Keys{0, 0}));
    }
    pressAll({81, 84});
    lift(81);
    EXPECT_EQ(playSteps(*this, 2), (Keys{84, 84}));
    lift(84);
    EXPECT_EQ(playSteps(*this, 1), Keys{0});
}

TEST_F(Arp, AFullListIgnoresTheNewKey) {
    choose(Param::ArpMode, ArpMode::Down);
    start();
    // 32 keys fill the list. Down begins with the last one, so 88 would be heard first if it had
    // been taken in.
    pressAll(Keys(32, 81));
    press(88);
    EXPECT_EQ(playSteps(*this, 1), Keys{81});
}

TEST_F(Arp, LateKeysJoinOnlyTheFirstChord) {
    choose(Param::ArpMode, ArpMode::Chord);
    choose(Param::ArpOctaves, 1);
    start();
    // The quarter before the late key and the three quarters after it make one whole step, which
    // keeps the three checks on consecutive steps.
    const auto restOfStep = [&](int lateKey) {
        render(kStep / 4);
        press(lateKey);
        return keysIn(render(kStep * 3 / 4).left);
    };
    pressAll({93, 96});
    EXPECT_EQ(restOfStep(100), (Keys{93, 96, 100}));
    // The second chord is an octave up and already includes 100 as 112. The 103 pressed during it
    // would sound as 115, but waits for the third chord.
    EXPECT_EQ(restOfStep(103), (Keys{105, 108, 112}));
    EXPECT_EQ(keysIn(render(kStep).left), (Keys{93, 96, 100, 103}));
}

TEST_F(Arp, AWideChordSoundsOnUnbrokenThroughATie) {
    const auto play = [](int speed) {
        EngineRig rig;
        rig.choose(Param::PlayMode, PlayMode::Arp);
        rig.choose(Param::ArpMode, ArpMode::Chord);
        rig.choose(Param::ArpSpeed, speed);
        rig.set(Param::ArpStepTie + 1, 1);
        rig.start();
        rig.pressAll({48, 96});
        return rig.render(kStep * 3 / 2).left;
    };
    const int sixteenths = 4;
    const int quarters = 0;
    // Both renders stop halfway through the second sixteenth, long before the quarter ends. Equal
    // samples prove that the tie neither restarts the notes nor disturbs their phase.
    EXPECT_TRUE(play(sixteenths) == play(quarters));
}

TEST_F(Arp, ASpecialTieGlidesToItsVelocity) {
    set(Param::VelocityToVolume, 1);
    set(Param::ArpVelocityMix, 0);
    set(Param::ArpStepTie + 1, 1);
    set(Param::ArpStepVelocity + 1, 0.25f);
    choose(Param::ArpTieMode, TieMode::Special);
    for (const ArpMode mode : {ArpMode::Up, ArpMode::Chord}) {
        choose(Param::ArpMode, mode);
        start();
        render(ms(20));
        press(117);
        const Audio audio = render(2 * kStep);
        // The level closes a tenth of the remaining distance every 16 frames. In the sixth such
        // stretch it is about 0.25 + 0.75 * 0.53 = 0.65. Key 117 is 7040 Hz, high enough for full
        // cycles to fit into the 16 frames measured.
        EXPECT_NEAR(peakOf(audio.from(kStep + 5 * 16, 16)), 0.25 + 0.75 * std::pow(0.9, 6), 0.08);
        EXPECT_NEAR(peakOf(audio.from(kStep + kStep / 2, 400)), 0.25, 0.01);
    }
}

TEST_F(Arp, AStrumOffsetStaysWithItsNote) {
    choose(Param::ArpMode, ArpMode::Ordered);
    choose(Param::ChordMode, ChordMode::Play);
    choose(Param::ChordLastIndex, 1);
    set(Param::ChordNotes + 1, params[Param::ChordNotes] - 12.0f / 255);
    set(Param::StrumTime, timeSetting(50));
    start();
    press(105);
    // The second chord note is an octave lower and carries the strum delay. Sorting by pitch puts
    // it first, so an offset tied to the place in the order would make the sound begin at once.
    EXPECT_NEAR(onsetOf(render(kStep).left), ms(50), 64) << "the lower note is played first, and is the late one";
}

TEST_F(Arp, ModeModSequencesItsSourcesInOtherPlayModes) {
    choose(Param::PlayMode, PlayMode::Poly);
    choose(Param::ArpMode, ArpMode::Mod);
    choose(Param::ArpSteps, 2);
    // At this amount a step value of 1 raises the pitch by an octave, from 81 to 93.
    route(ModSource::ArpFree, ModDest::MainPitch, 1.0f / 3);
    set(Param::ArpStepFree + 1, 1);
    set(Param::ArpStepFree + 2, 0);
    set(Param::ArpStepTie + 2, 1);
    start();
    press(81);
    // The third step has the value 0 but is tied, so the source keeps the 1 of the second step and
    // 93 sounds on. The fourth step wraps to the first.
    EXPECT_EQ(playSteps(*this, 5), (Keys{81, 93, 93, 81, 93}));
}

TEST_F(Arp, KeyEntryWritesTheStepsAndPlaysTheKeys) {
    choose(Param::ArpSteps, 2);
    set(Param::ArpKeyEntry, 1);
    start();
    // Keys are entered as distances from 60 into three steps: +1, -5 and +12. The fourth key wraps
    // round and replaces the +1 with +24, which leaves the selection on step 1.
    pressAll({61, 55, 72, 84});
    EXPECT_EQ(soundingKeys(), (Keys{72, 84}));
    EXPECT_EQ(editorFlags.arpSelectionStart, 1);
    EXPECT_FLOAT_EQ(params[Param::ArpStepTranspose], (24 + 36.5f) / 72.99f);
    // Less 36, the two scaled values are 24.5 and -5.5. They lie half a semitone outward from
    // their whole numbers, which cutting off the fraction towards zero brings back, hence the
    // different offsets.
    EXPECT_FLOAT_EQ(params[Param::ArpStepTranspose + 1], (-5 + 35.5f) / 72.99f);

    set(Param::ArpKeyEntry, 0);
    press(70);
    EXPECT_EQ(playSteps(*this, 3), (Keys{94, 65, 82}));
}

TEST_F(Arp, AFrozenPatternPlaysOnUnderAnyProgram) {
    set(Param::ArpStepTranspose + 1, stepTransposeValue(3));
    // The snapshot must be taken between the two transpositions: it keeps +3 and the arpeggiator,
    // while the +7 and Poly that follow reach just the live program.
    params.freeze();
    params.snapshotMode = SnapshotMode::Frozen;
    set(Param::ArpStepTranspose + 1, stepTransposeValue(7));
    choose(Param::PlayMode, PlayMode::Poly);
    start();
    press(81);
    EXPECT_EQ(playSteps(*this, 2), (Keys{81, 84}));
    // On the live program a change of this mode releases the notes, so sound on all four steps
    // shows that the frozen one is in force.
    choose(Param::Oversampling, 1);
    EXPECT_THAT(playSteps(*this, 4), testing::Each(testing::Ne(0))) << "the snapshot holds the modes too";

    params.snapshotMode = SnapshotMode::Live;
    // Gives the return to the live program time to take effect before the keys are pressed. Poly
    // then sounds both together.
    render(2048);
    pressAll({81, 84});
    EXPECT_EQ(soundingKeys(), (Keys{81, 84}));
}

} // namespace
} // namespace velmora::test
