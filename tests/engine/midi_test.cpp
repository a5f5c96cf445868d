/*
 * Sends raw MIDI messages to the engine and checks their effect on the sound, on the editor's
 * flags and on the calls that the host receives. Messages wait in the engine's queue until a
 * render reaches their frame, so each expectation needs some rendering first, often inside
 * `pitch`, `level` or `soundingKeys`.
 */
#include "engine_rig.h"

namespace velmora::test {
namespace {

using Midi = EngineTest;

TEST_F(Midi, OnlyTheReceiveChannelPlaysAndVelocityZeroEndsANote) {
    start();
    engine->setMidiChannel(3);
    send(0x93, 81, 100);
    send(0x94, 84, 100);
    EXPECT_EQ(soundingKeys(), Keys{81});
    engine->setMidiChannel(Engine::kOmni);
    send(0x94, 84, 100);
    send(0x9F, 81, 0);
    EXPECT_EQ(soundingKeys(), Keys{84});
}

TEST_F(Midi, PitchBendHasARangeForEachDirection) {
    choose(Param::PitchBendUp, 7);
    choose(Param::PitchBendDown, 13);
    start();
    press(93);
    // The wheel is centred on 64, so 96 is half way up: 32 / 64 * 7 = 3.5 semitones. The chosen
    // entry is not itself the range: entry 13 downwards gives 24 semitones.
    for (const auto& [position, semitones] : {std::pair{96, 3.5}, {0, -24.0}, {64, 0.0}}) {
        send(0xE0, 0, position);
        render(ms(300));
        EXPECT_NEAR(pitch(), 93 + semitones, 0.01);
        EXPECT_TRUE(editorFlags.pitchBendMoved.take());
        EXPECT_EQ(editorFlags.pitchBendPosition, position / 128.0f);
    }
}

TEST_F(Midi, EachMessageFeedsItsSource) {
    struct Case {
        ModSource source;
        int status, data1;
    };
    using enum ModSource;
    // Whichever data byte carries the value, it is 127, so an amount of a third lifts key 69 by an
    // octave to 81. The poly aftertouch names key 5, not the key that sounds.
    const Case cases[] = {{ModWheel, 0xB0, 1},
                          {ModOrAftertouch, 0xB0, 1},
                          {ModOrAftertouch, 0xD0, 127},
                          {ChannelAftertouch, 0xD0, 127},
                          {PolyAftertouch, 0xA0, 5},
                          {Breath, 0xB0, 2},
                          {Foot, 0xB0, 4},
                          {Expression, 0xB0, 11},
                          {Cc16, 0xB0, 16},
                          {Cc16 + 5, 0xB0, 21},
                          {Cc84, 0xB0, 84},
                          {Cc84 + 6, 0xB0, 90},
                          {PitchBend, 0xE0, 127}};
    for (const auto& [source, status, data1] : cases) {
        EngineRig rig;
        rig.set(Param::PitchBendUp, 0);
        rig.route(source, ModDest::MainPitch, 1.0f / 3);
        rig.start();
        rig.press(69);
        EXPECT_NEAR(rig.pitch(), 69, 0.01);
        rig.send(status, data1, 127);
        rig.render(ms(300));
        EXPECT_NEAR(rig.pitch(), 81, 0.02) << static_cast<int>(source);
    }
}

TEST_F(Midi, TheVolumeControllerScalesTheOutputAndIsSmoothedByAPercentEach16Frames) {
    start();
    press(105);
    render(ms(300));
    control(7, 0);
    // The 16 frames lie around frame 1600, where 100 steps of 16 frames are done. Key 105 is 1760
    // Hz, with a half cycle of about 14 frames, so the window is sure to hold a peak.
    EXPECT_NEAR(peakOf(render(1608).from(1592, 16)), 0.99 * std::pow(0.99, 100), 0.01);
    control(7, 32);
    render(ms(300));
    EXPECT_NEAR(level(), 0.99 * 32 / 127, 0.005);
}

TEST_F(Midi, ThePedalHoldsLiftedKeysButNotThoseThatAreFadingAlready) {
    set(Param::AmpRelease, timeSetting(40));
    start();
    pressAll({81, 84});
    render(ms(20));
    lift(81);
    // Key 81 is now 10 ms into its 40 ms release, so the pedal comes too late for it.
    render(ms(10));
    control(64, 127);
    press(88);
    render(ms(20));
    lift(84);
    lift(88);
    EXPECT_EQ(soundingKeys(), (Keys{84, 88}));
    control(64, 100);
    EXPECT_EQ(soundingKeys(), (Keys{84, 88})) << "a pedal that moves but stays down";
    control(64, 0);
    EXPECT_EQ(soundingKeys(), Keys{});
}

TEST_F(Midi, ThePanicControllersEndAllNotesAndCannotBeMapped) {
    start();
    for (const int controller : {120, 121, 123}) {
        press(81);
        ASSERT_GT(level(), 0.9f);
        control(controller, 0);
        EXPECT_EQ(level(), 0);
    }
    control(1, 5);
    control(74, 5);
    render(1);
    EXPECT_THAT(offeredControllers, testing::ElementsAre(1, 74));
}

TEST_F(Midi, AProgramChangeIsAppliedOnItsOwnFrame) {
    start();
    choose(Param::PlayMode, PlayMode::Mono);
    send(0xC0, 127);
    send(0xC0, 5);
    pressAll({81, 84});
    EXPECT_EQ(soundingKeys(), Keys{84});
    EXPECT_THAT(selectedPrograms, testing::ElementsAre(5));
    // One preparation belongs to `start` and one to the program change, as the two queued changes
    // collapse into the last.
    EXPECT_EQ(programsPrepared, 2);
}

} // namespace
} // namespace velmora::test
