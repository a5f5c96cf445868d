/*
 * Checks the modulation matrix, the LFOs and the free envelopes by what they do to a steady sine.
 * Most tests route a source to the pitch and read it back in semitones, others route it to a level
 * and read the peak. A parameter change is given some rendered frames before it is measured,
 * because the engine takes it up while it renders. Where cases must not affect each other, each
 * one gets a fresh rig.
 */
#include "engine_rig.h"

namespace velmora::test {
namespace {

using Matrix = EngineTest;
using Lfos = EngineTest;
using SharedEnvelopes = EngineTest;

constexpr float kOctave = 1.0f / 3; // as an amount on a pitch

/// The speed of an LFO that is not synced, for one cycle in a second. Its text says 2 Hz.
const float kOneHertz = std::log2(128 / 1.71875f) / 10;

/// The pitches of `audio`, as semitones above key 93, at the given times in milliseconds.
std::vector<double> bendsAt(const Audio& audio, std::initializer_list<int> times) {
    std::vector<double> bends;
    // The window is centred: time 125 reads from 123 to 127 ms. The audio must therefore run at
    // least 2 ms past the last time, and no time may be below 2.
    for (const int time : times)
        bends.push_back(pitchOf(audio.from(ms(time - 2), ms(4))) - 93);
    return bends;
}

auto areNear(std::vector<double> values, double tolerance) {
    // Also fails when the two lists differ in length, so a missing time cannot pass unnoticed.
    return testing::Pointwise(testing::DoubleNear(tolerance), std::move(values));
}

/// Free LFO 1 raises the pitch by up to an octave, once in a second.
void routeLfo(EngineRig& rig, LfoShape shape, LfoMode mode = LfoMode::Poly) {
    rig.choose(Param::Lfo1Wave, shape);
    rig.choose(Param::Lfo1Mode, mode);
    rig.set(Param::Lfo1Speed, kOneHertz);
    rig.choose(Param::Lfo1Destination, ModDest::MainPitch);
    rig.set(Param::Lfo1Amount, toUnipolar(kOctave));
}

TEST_F(Matrix, SlotsAddTheirSourcesByTheRuleOfTheDestination) {
    struct Case {
        ModSource source;
        ModDest dest;
        float amount;
        double pitch, level;
    };
    using enum ModSource;
    const double note = 81.0 / 127;
    // On a level, a positive amount of 1 multiplies by the source, and a negative one takes away
    // its share: key 81 gives 81 / 127 = 0.638, and at -0.5 it gives 1 - 0.319 = 0.681. Breath
    // follows another curve: fully open at -0.1 it leaves 0.501, about 6 dB less, where the rule
    // for the key would leave 0.9. Sources and destinations that are none or unused must change
    // nothing.
    const Case cases[] = {{Offset, ModDest::Semi1, -kOctave, 69, 1},
                          {Offset, ModDest::Semi2, 1, 81, 1},
                          {Offset, ModDest::Fine1, 0.5f, 81.5, 1},
                          {Velocity, ModDest::MainPitch, kOctave, 81 + 12 * 32.0 / 127, 1},
                          {ModSource::Note, ModDest::Volume1, 1, 81, note},
                          {ModSource::Note, ModDest::Volume1, -0.5f, 81, 1 - note / 2},
                          {ModSource::Note, ModDest::Volume, 1, 81, note},
                          {Breath, ModDest::Volume1, -0.1f, 81, 0.501},
                          {Breath, ModDest::Volume, -0.1f, 81, 0.501},
                          {None, ModDest::Volume1, 1, 81, 1},
                          {Offset, ModDest::Panning, 0.25f, 81, 0.5},
                          {Offset, ModDest::AmpAttack + 2, -0.75f, 81, 0.25},
                          {Unused, ModDest::MainPitch, 1, 81, 1},
                          {Offset, ModDest::Unused, 1, 81, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        EngineRig rig;
        rig.set(Param::AmpDecay, 0);
        // The case's index also picks the slot, so the table exercises various slots along the
        // way. Reordering the cases changes which slot each one tests.
        rig.route(c.source, c.dest, c.amount, static_cast<int>(&c - cases) % kModSlotCount);
        rig.start();
        // Opens the breath source fully for every case; the cases that do not route it must be
        // unaffected.
        rig.control(2, 127);
        rig.press(81, 32);
        rig.render(ms(300));
        EXPECT_NEAR(rig.pitch(), c.pitch, 0.02);
        EXPECT_NEAR(rig.level(), 0.99 * c.level, 0.01);
    }
}

TEST_F(Matrix, AmountsFollowTheirControlsTheirBypassAndOtherSlots) {
    choose(Param::Env1Destination, ModDest::MainPitch);
    set(Param::Env1Decay, 0);
    choose(Param::EnvModSource, ModSource::Breath);
    set(Param::EnvAmountControl, toUnipolar(kOctave));
    start();
    press(69);
    // The breath scales the envelope's amount and is still at zero, so the envelope cannot move
    // the pitch yet.
    EXPECT_NEAR(pitch(), 69, 0.02);
    control(2, 127);
    EXPECT_NEAR(pitch(), 69 + 12 * 0.99, 0.02);

    // Each slot adds half an octave to the envelope's amount of one octave: 12 + 6 + 6 = 24
    // semitones. Bypassing the slot with index 7 below then leaves 12 + 6 = 18.
    route(ModSource::Offset, ModDest::Env1Amount, kOctave / 2, 0);
    route(ModSource::Offset, ModDest::Env1Amount, kOctave / 2, 7);
    render(4096);
    EXPECT_NEAR(pitch(), 69 + 24 * 0.99, 0.02);
    set(Param::ModBypass + 7, 1);
    EXPECT_NEAR(pitch(), 69 + 18 * 0.99, 0.02);
    choose(Param::Mod1Destination, ModDest::None);
    // This is the destination of the slot with index 7, the second one routed above.
    choose(Param::Mod5Destination + 3, ModDest::None);
    render(4096);
    EXPECT_NEAR(pitch(), 69 + 12 * 0.99, 0.02) << "nothing stale is left";
}

TEST_F(Matrix, ANewProgramsFirstNoteKnowsNothingOfTheOldOnesSlots) {
    const auto attackAfter = [](ModDest dest) {
        EngineRig rig;
        rig.route(ModSource::Offset, dest, -1);
        rig.start();
        rig.press(105);
        // Ends the first note early, so that the second one starts from silence after the 2048
        // frames.
        rig.send(0x80, 105, 0, 500);
        rig.render(2048);
        rig.choose(Param::Mod1Destination, ModDest::None);
        rig.start();
        rig.press(105);
        return rig.render(128).left;
    };
    // Both runs take the same steps and differ just in the old program's slot, so their output
    // must match to the last bit. A leftover envelope speed would show in these first 128 frames
    // of the attack.
    EXPECT_EQ(attackAfter(ModDest::AmpEnvSpeed), attackAfter(ModDest::None));
}

TEST_F(Matrix, TheInputIsASourceAndCountsAsSilenceUnlessFinite) {
    route(ModSource::Input, ModDest::MainPitch, kOctave);
    start();
    press(69);
    // An input of 0.5 at one octave gives 6 semitones, hence 75, and -1 gives 57. NaN and infinity
    // must leave the note at 69, also right after a finite value.
    for (const auto& [value, expected] : {std::pair{0.5f, 75}, {NAN, 69}, {-1.0f, 57}, {INFINITY, 69}}) {
        input = value;
        EXPECT_NEAR(pitch(), expected, 0.02);
    }
    input = 0.05f;
    set(Param::InputVolume, 1);
    // The input is ten times smaller than the 0.5 above yet reaches the same pitch, so full input
    // volume amounts to a gain of ten.
    EXPECT_NEAR(pitch(), 75, 0.02);
}

TEST_F(Matrix, NoiseAndAVoicesOwnOutputsAreSources) {
    using enum ModSource;
    for (const ModSource source : {WhiteNoise, ModSource::PinkNoise, Osc1, OscMix, FilterOut}) {
        for (const ModDest dest : {ModDest::Fine1, ModDest::AmpAttack + 2}) {
            EngineRig rig;
            rig.set(Param::AmpDecay, 0);
            rig.route(source, dest, -1);
            rig.start();
            rig.press(57);
            const Audio audio = rig.settled();
            EngineRig plain;
            plain.start();
            plain.press(57);
            const Audio unmodulated = plain.settled();
            EXPECT_THAT(audio.left, testing::Not(testing::Pointwise(testing::FloatNear(0.015f), unmodulated.left)))
                << static_cast<int>(source) << " to " << static_cast<int>(dest);
        }
    }
}

TEST_F(Matrix, PinkNoiseMovesMoreSlowlyThanWhite) {
    // On a level, the noise's spectrum shows beside the note.
    const auto slowOverFast = [](ModSource source) {
        EngineRig rig;
        rig.route(source, ModDest::Volume1, 1);
        rig.start();
        rig.press(105);
        const Audio audio = rig.settled(ms(500));
        const auto band = [&](int lowest) {
            double sum = 0;
            // Noise on the level of a 1760 Hz note appears as sidebands, its component at f lying
            // f away from the note. The band from 20 to 118 Hz thus shows the slow part of the
            // noise and the one from 600 the fast part. Starting at 20 keeps the note itself out
            // of the sum.
            for (int hertz = lowest; hertz < lowest + 100; hertz += 2)
                sum += amplitudeAt(audio.left, hertzOfKey(105) + hertz, kRate);
            return sum;
        };
        return band(20) / band(600);
    };
    EXPECT_NEAR(slowOverFast(ModSource::WhiteNoise), 1.2, 0.4);
    EXPECT_GT(slowOverFast(ModSource::PinkNoise), 2);
}

TEST_F(Lfos, HaveTheirShapes) {
    using enum LfoShape;
    // The values of a sine between 0 and 12 semitones at an odd eighth of its cycle: 6 - 6 * 0.707
    // = 1.76 and 6 + 6 * 0.707 = 10.24.
    const double low = 6 - 6 * std::sqrt(0.5);
    const double high = 12 - low;
    const std::pair<LfoShape, std::vector<double>> cases[] = {
        {SineUp, {high, high, low, low}},  {SineDown, {low, low, high, high}}, {CosUp, {low, high, high, low}},
        {CosDown, {high, low, low, high}}, {TriangleUp, {3, 9, 9, 3}},         {TriangleDown, {9, 3, 3, 9}},
        {SawUp, {1.5, 4.5, 7.5, 10.5}},    {SawDown, {10.5, 7.5, 4.5, 1.5}},   {SquareUp, {0, 0, 12, 12}},
        {SquareDown, {12, 12, 0, 0}}};
    // The times lie in the middle of each quarter of the one-second cycle, away from the edges of
    // saws and squares, where a 4 ms window would mix two pitches.
    for (const auto& [shape, expected] : cases) {
        EngineRig rig;
        routeLfo(rig, shape);
        rig.start();
        rig.press(93);
        EXPECT_THAT(bendsAt(rig.render(ms(900)), {125, 375, 625, 875}), areNear(expected, 0.1))
            << static_cast<int>(shape);
    }
    routeLfo(*this, SampleAndHold);
    start();
    press(93);
    // The first two times fall into the second cycle and must share a value; the last falls into
    // the third, which draws a new one.
    const auto held = bendsAt(render(ms(2200)), {1100, 1900, 2100});
    EXPECT_NEAR(held[0], held[1], 0.02);
    EXPECT_GT(std::abs(held[1] - held[2]), 0.1);
}

TEST_F(Lfos, EveryOneRunsAtTheRateOfItsKnob) {
    // A "Saw U" at 1 Hz, on the pitch: the filter LFO through "Mod 1", free LFO 2 through its own slot.
    const auto filterLfo = [](EngineRig& rig, LfoMode mode) {
        rig.choose(Param::FilterLfoWave, LfoShape::SawUp);
        rig.choose(Param::FilterLfoMode, mode);
        rig.set(Param::FilterLfoSync, 0);
        rig.set(Param::FilterLfoSpeed, kOneHertz);
        rig.route(ModSource::FilterLfo, ModDest::MainPitch, kOctave / 2);
    };
    const auto lfo2 = [](EngineRig& rig, LfoMode mode) {
        rig.choose(Param::Lfo2Wave, LfoShape::SawUp);
        rig.choose(Param::Lfo2Mode, mode);
        rig.set(Param::Lfo2Speed, kOneHertz);
        rig.choose(Param::Lfo2Destination, ModDest::MainPitch);
        rig.set(Param::Lfo2Amount, toUnipolar(kOctave));
    };
    struct Case {
        std::function<void(EngineRig&, LfoMode)> route;
        LfoMode mode;
        double lowest; // the bend at the start of a cycle
    };
    const auto lfo1 = [](EngineRig& rig, LfoMode mode) { routeLfo(rig, LfoShape::SawUp, mode); };
    // Through the matrix the filter LFO swings both ways, so half an octave of amount spans -6 to
    // 6. LFO 1 and 2 rise from 0 to 12 through their own slots.
    const Case cases[] = {{filterLfo, LfoMode::Poly, -6}, {filterLfo, LfoMode::Free, -6},
                          {filterLfo, LfoMode::Mono, -6}, {lfo2, LfoMode::Poly, 0},
                          {lfo2, LfoMode::Free, 0},       {lfo1, LfoMode::Free, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        EngineRig rig;
        c.route(rig, c.mode);
        rig.start();
        rig.press(93);
        // A saw climbs 12 semitones in a second: 125 ms gives 1.5 and 625 ms gives 7.5. The times
        // 1375 and 1875 lie in the second cycle, at 375 and 875 ms, and so prove the period as
        // well as the slope.
        const std::vector<double> expected{c.lowest + 1.5, c.lowest + 7.5, c.lowest + 4.5, c.lowest + 10.5};
        EXPECT_THAT(bendsAt(rig.render(ms(1900)), {125, 625, 1375, 1875}), areNear(expected, 0.15));
    }
}

TEST_F(Lfos, RestartWithANoteUnlessTheyRunFree) {
    for (const auto& [mode, expected] : {std::pair{LfoMode::Poly, 3}, {LfoMode::Mono, 3}, {LfoMode::Free, 9}}) {
        EngineRig rig;
        routeLfo(rig, LfoShape::SawUp, mode);
        rig.start();
        rig.render(ms(500));
        rig.press(93);
        // A restarted saw is 250 ms into its cycle, which gives 3. A free one has also run through
        // the 500 ms before the key, so it stands at 750 ms, which gives 9.
        EXPECT_NEAR(bendsAt(rig.render(ms(300)), {250})[0], expected, 0.1) << static_cast<int>(mode);
    }
}

TEST_F(Lfos, SyncToTheTempo) {
    for (const LfoMode mode : {LfoMode::Poly, LfoMode::Mono}) {
        EngineRig rig;
        routeLfo(rig, LfoShape::SawUp, mode);
        rig.set(Param::Lfo1Sync, 1);
        rig.set(Param::Lfo1Speed, 23.5f / 30.99f); // a quarter note
        rig.song->tempo = 100;
        rig.start();
        rig.press(93);
        // A quarter note at 100 beats a minute lasts 600 ms, so 150 ms is a quarter of the cycle
        // (3), 450 ms three quarters (9) and 900 ms one and a half cycles (6).
        EXPECT_THAT(bendsAt(rig.render(ms(1000)), {150, 450, 900}), areNear({3, 9, 6}, 0.15));
    }
}

TEST_F(Lfos, TakeSpeedPhaseSkewAndDelayFromTheMatrixWithinLimits) {
    struct Case {
        ModDest dest;
        float amount;
        int slots;
        double bendAfter200Ms;
    };
    // Unmodulated, the saw stands at 12 * 0.2 = 2.4. Doubled speed gives 4.8, half a cycle more
    // gives 8.4, and a delay of 100 ms leaves 100 ms of rise, 1.2. Three slots of -0.9 would sum
    // to -2.7 and give 6, but the limit of -1 is a whole cycle and gives 2.4 again. The shape
    // moves the middle of the cycle: at 0.25 the saw has done 0.2 / 0.25 of its first half, 4.8,
    // and at the limit near 1 it has done about a fifth, 1.2.
    const Case cases[] = {{ModDest::Lfo1Speed, 0.5f, 1, 4.8},  {ModDest::Lfo1Phase, 0.5f, 1, 8.4},
                          {ModDest::Lfo1Phase, -0.9f, 3, 2.4}, {ModDest::Lfo1Shape, -0.25f / 0.495f, 1, 4.8},
                          {ModDest::Lfo1Shape, 1, 3, 1.2},     {ModDest::Lfo1Delay, timeSetting(100), 1, 1.2}};
    for (const Case& c : cases) {
        EngineRig rig;
        routeLfo(rig, LfoShape::SawUp);
        for (int slot = 0; slot < c.slots; ++slot)
            rig.route(ModSource::Offset, c.dest, c.amount, slot);
        rig.start();
        rig.press(93);
        EXPECT_NEAR(bendsAt(rig.render(ms(210)), {200})[0], c.bendAfter200Ms, 0.1) << &c - cases;
    }
}

TEST_F(Lfos, VibratoSwingsASemitoneAndSquaresOnlyUpwards) {
    // A sine goes a semitone to either side, while the low half of a square rests on the note
    // itself.
    for (const auto& [shape, lowest] : {std::pair{LfoShape::SineUp, -1.0}, {LfoShape::SquareDown, 0.0}}) {
        EngineRig rig;
        rig.set(Param::PitchLfoAmount, 1);
        rig.set(Param::PitchLfoSpeed, kOneHertz);
        rig.choose(Param::PitchLfoWave, shape);
        rig.start();
        rig.press(93);
        EXPECT_THAT(bendsAt(rig.render(ms(800)), {250, 750}), areNear({1, lowest}, 0.02));
    }
}

TEST_F(Matrix, AFreeEnvelopeIsTimedByItsKnobTheTempoTheKeyAndTheVelocity) {
    struct Case {
        Param param;
        float value;
        double bendAfter100Ms;
    };
    // An attack of 400 ms to 12 semitones has reached 3 after 100 ms. Key 93 is three octaves
    // above 57, and a third of that doubles the speed, giving 6; the velocity setting halves it,
    // giving 1.5. With sync, 4/3 whole notes at 120 beats a minute last 2666.7 ms, giving 0.45.
    const Case cases[] = {{Param::None, 0, 3},
                          {Param::Env1KeyToSpeed, toUnipolar(1.0f / 3), 6},
                          {Param::Env1VelocityToSpeed, 0.25f, 1.5},
                          {Param::Env1Sync, 1, 12 * 100.0 / 2666.7}}; // the knob selects 4/3 whole notes
    for (const auto& [param, value, expected] : cases) {
        EngineRig rig;
        rig.choose(Param::Env1Destination, ModDest::MainPitch);
        rig.set(Param::Env1Amount, toUnipolar(kOctave));
        rig.set(Param::Env1Attack, timeSetting(400));
        rig.set(param, value);
        rig.start();
        rig.press(93, 64);
        EXPECT_NEAR(bendsAt(rig.render(ms(110)), {100})[0], expected, 0.1) << indexOf(param);
    }
}

TEST_F(SharedEnvelopes, ReleaseWhenNoVoiceIsGated) {
    set(Param::AmpRelease, 1);
    set(Param::Env1Release, 0);
    choose(Param::Env1Destination, ModDest::Volume);
    set(Param::Env1Amount, 1);
    start();
    pressAll({81, 84});
    render(ms(50));
    lift(81);
    render(ms(300));
    // A single sine peaks at 0.99, so a level above 1 shows that the lifted key still rings
    // through its long release and that the shared envelope stays open for it.
    EXPECT_GT(level(), 1);
    lift(84);
    render(ms(300));
    // The voices are still in their long release here; it is the closed envelope on the volume
    // that silences them, and the next key opens it for the old voices too.
    EXPECT_LT(level(), 0.001f);
    press(88);
    EXPECT_GT(level(), 1);
}

TEST_F(SharedEnvelopes, OpenAgainForEachNoteOfAnArpeggio) {
    choose(Param::PlayMode, PlayMode::Arp);
    set(Param::ArpNoteLength, 0.5f);
    set(Param::Env1Release, 0);
    choose(Param::Env1Destination, ModDest::Volume);
    set(Param::Env1Amount, 1);
    start();
    press(81);
    // The second key must arrive before the first step closes, so that the arpeggio goes on
    // without a moment in which no key is held.
    send(0x90, 84, 127, ms(20)); // while the first is gated
    render(ms(500));
    EXPECT_GT(level(), 0.5f);
}

} // namespace
} // namespace velmora::test
