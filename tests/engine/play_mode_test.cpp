/*
 * Checks which keys sound, and how loudly, when presses and lifts meet the play modes, the voice
 * limit and the chord features. Most tests set parameters, start the engine, play keys and then
 * compare the keys heard in the rendered audio, not the engine's inner state. Tests that compare
 * several setups build a new rig for each, so no held key or sounding voice carries over.
 */
#include "engine_rig.h"

namespace velmora::test {
namespace {

using PlayModes = EngineTest;
using Chords = EngineTest;

/// A key to press, or to lift if it is negative, and what sounds after that.
struct Move {
    int key;
    Keys sounding;
};

// The moves build on each other: keys held by earlier moves, or by the caller, stay held. Key 0
// cannot be pressed this way, as it counts as a lift.
void expectMoves(EngineRig& rig, const std::vector<Move>& moves) {
    for (const Move& move : moves) {
        move.key > 0 ? rig.press(move.key) : rig.lift(-move.key);
        EXPECT_EQ(rig.soundingKeys(), move.sounding) << "move " << &move - moves.data();
    }
}

// The list must not be empty, because the last index is its size minus one. The half added to each
// note aims at the middle of its step: 60 becomes 60.5 / 255, which still reads as 60 after a
// small rounding error.
void storeChord(EngineRig& rig, const Keys& notes) {
    for (int index = 0; index < std::ssize(notes); ++index)
        rig.set(Param::ChordNotes + index, (notes[index] + 0.5f) / 255);
    rig.choose(Param::ChordLastIndex, notes.size() - 1);
    rig.choose(Param::ChordMode, ChordMode::Play);
}

TEST_F(PlayModes, SoundTheRightKeysAloneAndAsChords) {
    const std::vector<Move> poly{{81, {81}}, {84, {81, 84}}, {-81, {84}}, {-84, {}}};
    // Lifting 88 gives silence although 84 is still held, so these modes do not return to an
    // earlier key.
    const std::vector<Move> lastKey{{81, {81}}, {84, {84}}, {-81, {84}}, {88, {88}}, {-88, {}}};
    // Lifting 88 brings back 84, and lifting 81 beneath it changes nothing. Later 81 is pressed
    // twice and lifted once, which must be enough to silence it.
    const std::vector<Move> stack{{81, {81}}, {84, {84}}, {88, {88}}, {-88, {84}}, {-81, {84}},
                                  {-84, {}},  {81, {81}}, {81, {81}}, {-81, {}},   {84, {84}}};
    using enum PlayMode;
    const std::pair<PlayMode, std::vector<Move>> cases[] = {{Poly, poly},     {Mono, lastKey}, {Mono2, stack},
                                                            {Mono3, lastKey}, {Legato, stack}, {Legato2, stack},
                                                            {Unison2, poly},  {Unison4, poly}};
    // The moves are copied, not referenced, because the chord run rewrites what it expects. The
    // run without chords therefore has to come first.
    for (auto [mode, moves] : cases) {
        for (const bool asChords : {false, true}) {
            SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(mode) << ", chords " << asChords);
            EngineRig rig;
            rig.choose(Param::PlayMode, mode);
            // Without detuning, the copies of a unison note fall on one pitch and count as one
            // key.
            rig.set(Param::UnisonAmount, 0);
            if (asChords) {
                storeChord(rig, {60, 72});
                // Each expected key gains its octave: {81, 84} becomes {81, 84, 93, 96}, still in
                // rising order. The inner loop walks a copy, since appending to the list it reads
                // would invalidate its iterators.
                for (Move& move : moves)
                    for (const int key : Keys(move.sounding))
                        move.sounding.push_back(key + 12);
            }
            rig.start();
            expectMoves(rig, moves);
        }
    }
}

TEST_F(PlayModes, DifferInHowASecondKeyStarts) {
    struct Case {
        PlayMode mode;
        float dip;   // the level 40 ms after the second key
        float level; // once it has settled
    };
    // The first key is struck at half the velocity. The attack takes 200 ms, and the sustain is at half level.
    const Case cases[] = {{PlayMode::Mono, 0.2f, 0.5f},
                          {PlayMode::Mono2, 0.1f, 0.25f},
                          {PlayMode::Mono3, 0.7f, 0.5f},
                          {PlayMode::Legato, 0.25f, 0.25f},
                          {PlayMode::Legato2, 0.25f, 0.25f}};
    // After 40 of 200 ms an attack from zero stands at 0.2, as in Mono. Mono2 restarts too but
    // keeps the first key's half velocity, giving 0.1 and then 0.25. Mono3 climbs from the
    // sustain, 0.5 + 0.2, at the new velocity. The legato modes do not restart and stay at 0.5 *
    // 0.5.
    for (const auto& [mode, early, late] : cases) {
        EngineRig rig;
        rig.choose(Param::PlayMode, mode);
        rig.set(Param::VelocityToVolume, 1);
        rig.set(Param::AmpAttack, timeSetting(200));
        rig.set(Param::AmpDecay, 0);
        rig.set(Param::AmpSustain, 0.5f);
        rig.set(Param::AmpRelease, 1);
        rig.start();
        rig.press(100, 64);
        rig.render(ms(300));
        rig.press(105, 127);
        EXPECT_NEAR(peakOf(rig.render(ms(300)).from(ms(39), ms(1))), early, 0.02) << static_cast<int>(mode);
        EXPECT_NEAR(rig.level(), late, 0.02) << static_cast<int>(mode);
    }
}

TEST_F(PlayModes, ACurvedReleaseDoesNotSwellWhenItGivesWay) {
    choose(Param::PlayMode, PlayMode::Mono);
    set(Param::VelocityToVolume, 1);
    set(Param::AmpRelease, timeSetting(400));
    set(Param::DecayReleaseShape, 0.25f);
    start();
    press(105);
    render(ms(50));
    lift(105);
    const float tail = peakOf(render(ms(200)).from(ms(199), ms(1)));
    // At velocity 1 the new note is almost silent, so the peak measured next belongs to the old
    // note as it fades out. It must begin at the level the curved release had reached.
    press(81, 1);
    EXPECT_NEAR(peakOf(render(ms(50)).left), tail, 0.02);
}

TEST_F(PlayModes, ASoftRestartDuringASteepAttackDoesNotOvershoot) {
    choose(Param::PlayMode, PlayMode::Mono3);
    start();
    press(127);
    // The last argument delays the second strike by 51 frames, so that it meets the first attack
    // on its way up.
    send(0x90, 127, 127, 51);
    EXPECT_LE(peakOf(render(ms(10)).left), 1.001f);
}

TEST_F(PlayModes, ThePedalHoldsEveryUnisonCopy) {
    choose(Param::PlayMode, PlayMode::Unison2);
    set(Param::UnisonSpread, 1);
    set(Param::AmpRelease, timeSetting(20));
    start();
    press(81);
    render(ms(20));
    lift(81);
    // The release has to be under way before the pedal goes down, or the pedal would hold this
    // note as well.
    render(32);
    control(64, 127); // too late for these two voices, which the next key takes again
    render(ms(50));
    press(84);
    render(ms(20));
    lift(84);
    const Audio audio = settled();
    EXPECT_EQ(keysIn(audio.left), Keys{84});
    EXPECT_EQ(keysIn(audio.right), Keys{84});
}

TEST_F(PlayModes, TheSeventeenthKeyTakesAReleasedVoiceOrElseTheOldest) {
    set(Param::AmpRelease, 1);
    start();
    Keys keys;
    for (int key = 90; key < 122; key += 2)
        keys.push_back(key);
    pressAll(keys);
    ASSERT_EQ(soundingKeys(), keys);

    lift(100);
    press(80);
    press(84);
    // 80 takes the voice of the lifted 100. With no released voice left, 84 takes that of 102, the
    // next key in the list, and not that of 90.
    std::erase_if(keys, [](int key) { return key == 100 || key == 102; });
    keys.insert(keys.begin(), {80, 84});
    EXPECT_EQ(soundingKeys(), keys);
}

TEST_F(PlayModes, UnisonCopiesAreDetunedAndSpread) {
    choose(Param::PlayMode, PlayMode::Unison6);
    set(Param::UnisonAmount, 1);
    set(Param::UnisonSpread, 1);
    start();
    press(105);
    const Audio audio = settled(ms(500));
    const Stereo gains[] = {{1, 0}, {0, 1}, {1, 0.5f}, {0.5f, 1}, {1, 1}, {1, 1}};
    for (int copy = 0; copy < 6; ++copy) {
        // Each copy lies a tenth of a semitone above the one before, so the sixth is half a
        // semitone above the key.
        const double hertz = hertzOfKey(105 + 0.1 * copy);
        EXPECT_NEAR(amplitudeAt(audio.left, hertz, kRate), gains[copy].left, 0.03) << copy;
        EXPECT_NEAR(amplitudeAt(audio.right, hertz, kRate), gains[copy].right, 0.03) << copy;
    }
    lift(105);
    EXPECT_EQ(level(), 0);
}

TEST_F(PlayModes, AFullStackIgnoresTheNewKey) {
    choose(Param::PlayMode, PlayMode::Legato);
    start();
    // The round brackets make a hundred entries of key 81; braces would make the two keys 100 and
    // 81.
    pressAll(Keys(100, 81));
    press(88);
    EXPECT_EQ(soundingKeys(), Keys{81});
}

TEST_F(Chords, AreLearnedAndThenMovedToTheKey) {
    choose(Param::ChordMode, ChordMode::Learn);
    start();
    expectMoves(*this, {{80, {80}}, {-80, {}}, {84, {84}}, {77, {77, 84}}});
    choose(Param::ChordMode, ChordMode::Play);
    // The first note learned, 80, stands for the key played. The others keep their distance from
    // it: 84 is 4 above and 77 is 3 below, so key 90 gives 94 and 87.
    expectMoves(*this, {{90, {87, 90, 94}}, {-90, {}}, {125, {122, 125}}});
    EXPECT_LT(amplitudeAt(settled().left, hertzOfKey(129), kRate), 0.01) << "a member beyond the keyboard is skipped";

    storeChord(*this, {60, 127});
    expectMoves(*this, {{-125, {}}, {60, {127}}});
}

TEST_F(Chords, HoldNineNotesAndTheTenthReplacesTheLast) {
    choose(Param::ChordMode, ChordMode::Learn);
    start();
    for (int key = 60; key < 70; ++key) {
        press(key);
        lift(key);
    }
    // Messages wait for the next render, so one frame is rendered while the engine is still
    // learning.
    render(1);
    choose(Param::ChordMode, ChordMode::Play);
    press(80);
    // Notes 60 to 67 keep their places and 69 overwrites 68 in the ninth, hence the gap before 89.
    EXPECT_EQ(soundingKeys(), (Keys{80, 81, 82, 83, 84, 85, 86, 87, 89}));
}

TEST_F(Chords, AStrumSpreadsTheMembersOverItsTime) {
    for (const bool synced : {false, true}) {
        EngineRig rig;
        storeChord(rig, {60, 64, 67});
        rig.set(Param::StrumSync, synced);
        rig.set(Param::StrumTime, synced ? 10.5f / 15 : timeSetting(500)); // a quarter note
        rig.start();
        rig.press(96);
        const Audio audio = rig.render(ms(600));
        // Three members over 500 ms enter at 0, 250 and 500 ms. The 45 ms windows end at or start
        // just after those moments, as in 205 to 250 and 252 to 297.
        const auto keysAt = [&](int start) { return keysIn(audio.from(ms(start), ms(45))); };
        EXPECT_EQ(keysAt(205), Keys{96});
        EXPECT_EQ(keysAt(252), (Keys{96, 100}));
        EXPECT_EQ(keysAt(455), (Keys{96, 100}));
        EXPECT_EQ(keysAt(502), (Keys{96, 100, 103}));
    }
}

TEST_F(Chords, TheLastMemberOfAStrumEntersOnItsFrame) {
    const auto play = [](bool asChord) {
        EngineRig rig;
        if (asChord)
            storeChord(rig, {60, 67});
        rig.set(Param::StrumTime, 0.30021f); // 18.416666 ms: 883.99997 frames
        rig.start();
        rig.press(96);
        return rig.render(ms(40)).left;
    };
    const std::vector<float> alone = play(false);
    const std::vector<float> chord = play(true);
    const auto keyOnset = std::ranges::find_if(alone, [](float x) { return x != 0; });
    // Both renders match until the second member is heard. Subtracting the key's own onset removes
    // the delay that both notes share, and the strum time counts in whole frames, so 883.99997
    // gives 883 and not 884.
    EXPECT_EQ(std::ranges::mismatch(alone, chord).in1 - keyOnset, 883);
}

TEST_F(Chords, OneThatLosesItsFirstVoiceIsReleasedAsAWhole) {
    storeChord(*this, {60, 62, 64, 66, 68});
    start();
    // Three chords of five take 15 of the 16 voices. The fourth takes the last one and then needs
    // a voice of the first chord, which must lose all its notes and leave 15 sounding.
    pressAll({84, 94, 104, 114});
    const Keys keys = soundingKeys();
    EXPECT_EQ(keys.size(), 15u);
    EXPECT_EQ(keys.front(), 94);
}

TEST_F(Chords, OneThatNeedsMoreVoicesThanThereAreKeepsItsLastNotes) {
    choose(Param::PlayMode, PlayMode::Unison4);
    set(Param::UnisonAmount, 0);
    set(Param::AmpRelease, 0);
    storeChord(*this, {60, 62, 64, 66, 68});
    start();
    // Four copies of each note allow 16 / 4 = 4 notes, so the first of the five members, 84
    // itself, is lost. The lift must still silence the rest.
    expectMoves(*this, {{84, {86, 88, 90, 92}}, {-84, {}}});
}

} // namespace
} // namespace velmora::test
