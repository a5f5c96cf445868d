/*
 * Measures rendered audio to check how a voice gets its pitch, envelope, oscillator signal and
 * filtering. Many tests change a few knobs, hold one key, let the sound settle and compare a
 * frequency or a level with a value worked out by hand. Two facts run through those values: a key
 * sounds an octave below its usual MIDI pitch, so key 81 is 440 Hz and 105 is 1760 Hz, and a plain
 * note peaks near 0.99. Tests with several cases use a new rig for each, so that settings do not
 * mix.
 */
#include "engine_rig.h"

namespace velmora::test {
namespace {

using Pitch = EngineTest;
using Envelopes = EngineTest;
using Filters = EngineTest;
using Oscillators = EngineTest;

/// The frames until the level of a high note first passes `level`, upwards or downwards.
int framesUntil(const Audio& audio, float level, bool rising) {
    // The window must hold a whole period, or a quiet stretch of the wave would pass for a low
    // level. At 48 kHz a 1760 Hz note has a period of about 27 frames, which fits; a much lower
    // note would not.
    constexpr int kWindow = 32;
    // A rising level is first met at the end of a window and a falling one is last seen at its
    // start, so the result is taken from that end. Steps of 4 frames limit the precision.
    for (int start = 0; start + kWindow < std::ssize(audio.left); start += 4)
        if ((peakOf(audio.from(start, kWindow)) > level) == rising)
            return rising ? start + kWindow : start;
    // The level was not passed. The tests expect positive times, so this value fails them.
    return -1;
}

TEST_F(Pitch, FollowsTheKeyAndTheKnobs) {
    struct Case {
        Param param;
        float value;
        double pitch;
    };
    // The first case sets nothing and gives the pitch to compare with. Without tracking, key 81
    // sounds like key 57, and the oversampling cases must leave the pitch alone.
    const Case cases[] = {
        {Param::None, 0, 81},           {Param::Osc1Semi, choiceValue(Param::Osc1Semi, kSemiCentre + 7), 88},
        {Param::Osc1Fine, 0.75f, 81.5}, {Param::GlobalTuning, 0, 80},
        {Param::Osc1Tracking, 0, 57},   {Param::Oversampling, 0.4f, 81},
        {Param::Oversampling, 1, 81}};
    for (const auto& [param, value, expected] : cases) {
        EngineRig rig;
        rig.set(param, value);
        rig.start();
        rig.press(81);
        EXPECT_NEAR(rig.pitch(), expected, 0.03) << indexOf(param);
    }
}

TEST_F(Pitch, FollowsTheRateTheReferenceAndALoadedTuning) {
    engine->setSampleRate(96000);
    engine->setA4Reference(432);
    TuningTable table = equalTemperament();
    // Key 57 is tuned an octave up, to 69. Its usual 110 Hz becomes 110 * 432 / 440 = 108 Hz with
    // the new reference, and 216 Hz once the table counts.
    table[57] = 69;
    engine->setTuning(table);
    start();
    press(57);
    EXPECT_NEAR(hertzOf(settled().left, 96000), 108, 0.05);
    set(Param::TuningLoaded, 1);
    // The key is struck again, so the test does not say whether a held note would follow the
    // change.
    lift(57);
    press(57);
    EXPECT_NEAR(hertzOf(settled().left, 96000), 216, 0.05);
}

TEST_F(Pitch, GlidesAtAConstantRateOrInAConstantTime) {
    struct Case {
        PortMode mode;
        bool overlapping;
        double pitchAfter512Ticks;
    };
    // At this speed an octave, or the whole way, takes 1024 ticks.
    const Case cases[] = {{PortMode::Off, true, 117},        {PortMode::ConstRate, false, 99},
                          {PortMode::ConstTime, false, 105}, {PortMode::HeldRate, true, 99},
                          {PortMode::HeldTime, true, 105},   {PortMode::HeldTime, false, 117}};
    // From 93 to 117 is two octaves. After 512 of 1024 ticks a constant rate has covered half an
    // octave, giving 99, and a constant time half the way, giving 105. The held modes glide only
    // if the keys overlap; otherwise the pitch is 117 at once.
    for (const auto& [mode, overlapping, expected] : cases) {
        EngineRig rig;
        rig.choose(Param::PlayMode, PlayMode::Mono);
        rig.choose(Param::PortMode, mode);
        rig.set(Param::PortSpeed, 10.0f / 12);
        rig.start();
        rig.press(93);
        EXPECT_NEAR(rig.pitch(), 93, 0.01) << "the first note has nowhere to glide from";
        if (!overlapping)
            rig.lift(93);
        rig.render(ms(20));
        rig.press(117);
        // A tick is 16 frames. The window runs from tick 504 to 520, so its average pitch is that
        // of tick 512.
        EXPECT_NEAR(pitchOf(rig.render(520 * 16).from(504 * 16, 16 * 16)), expected, 0.1) << static_cast<int>(mode);
        // Two octaves at the constant rate need 2048 ticks, and 520 + 1600 is just past that.
        rig.render(1600 * 16);
        EXPECT_NEAR(rig.pitch(), 117, 0.01);
    }
}

TEST_F(Pitch, GlidesOnWhenTheEarlierKeyOfALegatoIsLifted) {
    choose(Param::PlayMode, PlayMode::Legato);
    choose(Param::PortMode, PortMode::HeldTime);
    set(Param::PortSpeed, 10.0f / 12); // 1024 ticks
    start();
    press(93);
    render(ms(20));
    press(117);
    render(100 * 16);
    lift(93);
    // With the 100 ticks before the lift, the window is again centred on tick 512, halfway to 117.
    // A glide cut short by the lift would already be at its end.
    EXPECT_NEAR(pitchOf(render(420 * 16).from(404 * 16, 16 * 16)), 105, 0.1);
}

TEST_F(Pitch, DriftsByAFewCents) {
    set(Param::AnalogDrift, 1);
    start();
    press(93);
    render(ms(4650)); // a quarter of the first cycle
    EXPECT_NEAR(pitch(), 93.045, 0.003);
}

TEST_F(Envelopes, EachStageTakesItsTime) {
    set(Param::AmpAttack, timeSetting(100));
    set(Param::AmpDecay, timeSetting(200));
    set(Param::AmpSustain, 0.5f);
    set(Param::AmpRelease, timeSetting(400));
    start();
    press(105);
    // Attack, decay and release times are for the full range from 0 to 1. A decay of 200 ms thus
    // falls by 0.25 in 50 ms, and a release of 400 ms falls from 0.495 to 0.245 in 100 ms and is
    // silent before 200 ms.
    EXPECT_NEAR(framesUntil(render(ms(101)), 0.5f, true), ms(50), ms(2));
    EXPECT_NEAR(framesUntil(render(ms(200)), 0.75f, false), ms(50), ms(2));
    EXPECT_NEAR(level(), 0.495, 0.002);
    lift(105);
    EXPECT_NEAR(framesUntil(render(ms(250)), 0.245f, false), ms(100), ms(2));
    EXPECT_EQ(level(), 0);
}

TEST_F(Envelopes, AReleaseGoesOnFromTheCurvedLevelWithItsOwnCurve) {
    set(Param::AmpAttack, timeSetting(400));
    set(Param::AmpRelease, timeSetting(400));
    set(Param::AttackShape, 0.375f); // squares
    set(Param::DecayReleaseShape, 0.375f);
    start();
    press(105);
    // Halfway through the attack the straight level is 0.5, and its square is 0.25.
    EXPECT_NEAR(peakOf(render(ms(200)).left), 0.25, 0.01);
    lift(105);
    const Audio release = render(ms(100));
    EXPECT_NEAR(peakOf(release.left), 0.25, 0.01);
    // At 400 ms for the full range, a release from 0.25 lasts 100 ms. After 50 ms half of it is
    // left, which the curve squares to a quarter of the starting level.
    EXPECT_NEAR(framesUntil(release, 0.25f / 4, false), ms(50), ms(3));
}

TEST_F(Envelopes, TheSustainFadesEitherWay) {
    set(Param::AmpDecay, 0);
    set(Param::AmpSustain, 0.5f);
    const float fadeIn512Ms = 0.25f;
    set(Param::AmpFade, 0.5f + fadeIn512Ms);
    start();
    press(105);
    // The fade adds 128 / 512 = 0.25 to the sustain of 0.5, and 0.75 * 0.99 is about 0.74.
    EXPECT_NEAR(peakOf(render(ms(128)).from(ms(127), ms(1))), 0.74, 0.01);
    set(Param::AmpFade, 0.5f - fadeIn512Ms);
    // The way down starts from the faded level and not from the sustain: 0.74 to 0.24 is half the
    // range, or 256 ms.
    EXPECT_NEAR(framesUntil(render(ms(500)), 0.24f, false), ms(256), ms(8));
    EXPECT_EQ(level(), 0);
}

TEST_F(Envelopes, ANoteTooShortToSoundDoesNotReplayTheLevelOfTheOneBefore) {
    set(Param::AmpRelease, timeSetting(20));
    start();
    press(81);
    render(1000);
    lift(81);
    render(4010);
    press(81);
    // The note-off comes 16 frames, one tick, after the press. The voice's earlier note has long
    // faded, and any sound here would be its leftover level.
    send(0x80, 81, 0, 16);
    EXPECT_EQ(peakOf(render(2000).left), 0);
}

TEST_F(Envelopes, VelocityVolumeAndPanScaleTheLevel) {
    set(Param::VelocityToVolume, 0.5f);
    set(Param::MainVolume, 0.9f);
    set(Param::Osc1Volume, 0.8f);
    set(Param::MainPanning, 0.75f);
    start();
    press(81, 64);
    render(ms(300));
    const Audio audio = settled();
    // The velocity gives 0.5 + 0.252 and the two volume knobs together -18 dB, so the right side
    // peaks near 0.094. The panning leaves that side whole and halves the left.
    const double expected = 0.99 * (0.5 + 0.5 * 64 / 127) * std::pow(10, -18.0 / 20);
    EXPECT_NEAR(peakOf(audio.right), expected, 0.001);
    EXPECT_NEAR(peakOf(audio.left), expected / 2, 0.001);
}

TEST_F(Oscillators, PhaseAndFrequencyModulationStartAtTheirAmount) {
    for (const OscModMode mode : {OscModMode::Pm1, OscModMode::Fm1}) {
        EngineRig rig;
        rig.set(Param::Osc1Output, 0);
        rig.set(Param::Osc2On, 1);
        rig.choose(Param::Osc2FmMode, mode);
        rig.set(Param::Osc2FmAmount, 0.3f);
        rig.start();
        rig.press(45);
        const Audio audio = rig.render(ms(200));
        // A plain 55 Hz sine moves by less than 0.01 a frame, so the limit leaves room for
        // modulation but not for a jump at the start.
        for (int frame = 1; frame < 64; ++frame)
            ASSERT_LT(std::abs(audio.left[frame] - audio.left[frame - 1]), 0.05f) << frame;
        EXPECT_GT(peakOf(audio.left), 0.9f);
        EXPECT_LT(amplitudeAt(audio.left, 55, kRate), 0.9) << "it is modulated";
    }
}

TEST_F(Oscillators, SyncGivesOscillator2ThePeriodOfOscillator1EvenIfThatIsOff) {
    set(Param::Osc1On, 0);
    set(Param::Osc2On, 1);
    set(Param::Osc2Sync, 1);
    choose(Param::Osc2Semi, kSemiCentre + 7);
    start();
    press(69);
    const Audio audio = settled();
    // Key 69 gives oscillator 1 a pitch of 220 Hz. A wave restarted at that rate has partials only
    // at its multiples, so nothing may remain at oscillator 2's own pitch, a fifth higher.
    EXPECT_LT(amplitudeAt(audio.left, hertzOfKey(76), kRate), 0.02);
    EXPECT_GT(amplitudeAt(audio.left, 220, kRate), 0.3);
    EXPECT_GT(amplitudeAt(audio.left, 440, kRate), 0.3);
}

TEST_F(Oscillators, SubSpreadAndPulseWidthAddTheirPartials) {
    struct Case {
        Param param;
        double hertz;
    };
    const Case cases[] = {{Param::Osc1SubVolume, 880},
                          {Param::Osc1Spread, 1760 * std::exp2(1.0 / 30)},
                          {Param::Osc1Symmetry, 3520},
                          {Param::Osc1Pwm, 3520}};
    for (const auto& [param, hertz] : cases) {
        // The run without the knob shows that the partial is absent by default, so the knob must
        // be what adds it.
        for (const bool used : {false, true}) {
            EngineRig rig;
            rig.set(Param::Osc1PwmSpeed, 0.75f);
            if (used)
                rig.set(param, 1);
            rig.start();
            rig.press(105);
            const double amplitude = amplitudeAt(rig.settled().left, hertz, kRate);
            EXPECT_EQ(amplitude > 0.05, used) << indexOf(param) << ": " << amplitude;
        }
    }
}

TEST_F(Oscillators, ThePulseWidthSwingsAtTheRateOfItsKnob) {
    const auto positiveShare = [](Samples samples) {
        return static_cast<double>(std::ranges::count_if(samples, [](float sample) { return sample > 0; })) /
               static_cast<double>(samples.size());
    };
    set(Param::Osc1PwmSpeed, std::log2(1 / 0.02685546875f) / 10); // 1 Hz, which its text shows as 0.5 Hz
    set(Param::Osc1Pwm, 0.5f);                                    // the symmetry swings by 0.245
    start();
    press(81);
    // At 1 Hz the swing peaks after 250 ms at 0.5 + 0.245 and is lowest after 750 and 1750 ms.
    // Each 20 ms window holds almost nine periods of 440 Hz, enough for a steady share.
    const Audio audio = render(ms(1800));
    for (const auto& [time, share] : {std::pair{250, 0.745}, {750, 0.255}, {1000, 0.5}, {1750, 0.255}})
        EXPECT_NEAR(positiveShare(audio.from(ms(time - 10), ms(20))), share, 0.03) << time;
}

TEST_F(Oscillators, EachVoiceSwitchesItsOwnSubOscillator) {
    route(ModSource::Velocity, ModDest::Sub1, 1);
    start();
    press(105, 127);
    press(100, 1);
    // Key 93 is the sub-oscillator of 105. The later, soft key wants almost none, and would
    // silence this one if the two voices shared a switch.
    EXPECT_GT(amplitudeAt(settled().left, hertzOfKey(93), kRate), 0.9);
}

TEST_F(Oscillators, OnlyFreeRunningOnesStartEachNoteDifferently) {
    start();
    const auto attack = [&] {
        press(69);
        const Audio audio = render(1024);
        lift(69);
        render(1024);
        return audio.left[1000];
    };
    const float first = attack();
    EXPECT_NEAR(attack(), first, 1e-4);
    set(Param::Osc1FreeRunning, 1);
    // The two calls may run in either order, which the absolute value makes irrelevant.
    EXPECT_GT(std::abs(attack() - attack()), 1e-3);
}

/// The level of a sine at 1760 Hz through a low-pass whose cutoff knob is at `cutoff`.
float lowPassedLevel(float cutoff, auto adjust) {
    EngineRig rig;
    rig.choose(Param::FilterType, FilterType::LowPass12);
    rig.set(Param::FilterFrequency, cutoff);
    // The adjustment comes after the basic settings, so it may replace them, and before the start
    // and the key press.
    adjust(rig);
    rig.start();
    rig.press(105);
    rig.render(ms(300));
    return rig.level();
}

TEST_F(Filters, EveryCutoffControlMovesItByItsAmount) {
    const float closed = lowPassedLevel(0.3f, [](EngineRig&) {});
    const float twoOctavesUp = lowPassedLevel(0.5f, [](EngineRig&) {});
    // Two octaves at 12 dB each are a factor of 4 * 4 = 16 in level.
    ASSERT_NEAR(twoOctavesUp / closed, 16, 4);

    const std::function<void(EngineRig&)> ways[] = {
        [](EngineRig& rig) { rig.set(Param::FilterEnvAmount, toUnipolar(0.2f / 0.99f)); },
        [](EngineRig& rig) { rig.set(Param::FilterVelocityAmount, toUnipolar(0.4f)); },
        [](EngineRig& rig) { rig.set(Param::FilterKeyTracking, toUnipolar(0.5f)); },
        [](EngineRig& rig) { rig.route(ModSource::Offset, ModDest::FilterFrequency, 0.2f); },
        [](EngineRig& rig) {
            rig.set(Param::FilterModWheelAmount, toUnipolar(0.2f));
            rig.control(1, 127);
        }};
    for (const auto& way : ways)
        EXPECT_NEAR(lowPassedLevel(0.3f, way), twoOctavesUp, 0.002) << &way - ways;

    for (const LfoMode mode : {LfoMode::Poly, LfoMode::Free}) {
        const auto slowSquare = [=](EngineRig& rig) {
            rig.choose(Param::FilterLfoMode, mode);
            rig.choose(Param::FilterLfoWave, LfoShape::SquareDown);
            rig.set(Param::FilterLfoAmount, toUnipolar(0.2f));
        };
        // The square has to stay in its upper half until the level is read, more than 300 ms after
        // the start.
        EXPECT_NEAR(lowPassedLevel(0.3f, slowSquare), twoOctavesUp, 0.002);
    }
}

TEST_F(Filters, AnAttackEndsAsSoonAsTheFilterIsFullyOpen) {
    choose(Param::FilterType, FilterType::LowPass12);
    set(Param::FilterFrequency, 0.9f);
    set(Param::FilterEnvAmount, 1);
    set(Param::FilterAttack, timeSetting(1000));
    set(Param::FilterDecay, 0);
    set(Param::FilterSustain, 0);
    // The pitch makes the envelope visible: 36 semitones at full level, so 0.08 of the attack
    // after 80 ms raises it by 2.88. When the attack ends early, the zero decay and sustain bring
    // the pitch back to 93.
    route(ModSource::FilterEnv, ModDest::MainPitch, 1);
    start();
    press(93);
    const Audio audio = render(ms(150)); // it is open after 91 ms
    EXPECT_NEAR(pitchOf(audio.from(ms(78), ms(4))), 93 + 36 * 0.08, 0.1);
    EXPECT_NEAR(pitchOf(audio.from(ms(100), ms(50))), 93, 0.01);
}

TEST_F(Filters, TheSecondFollowsTheFirstInSeries) {
    const float one = lowPassedLevel(0.5f, [](EngineRig&) {});
    const float both = lowPassedLevel(0.5f, [](EngineRig& rig) {
        rig.choose(Param::Filter2Type, FilterType::LowPass12);
        rig.set(Param::Filter2Frequency, 0.5f);
    });
    // Each filter scales the level by the same gain. Squaring one result counts the 0.99 of the
    // plain note twice, so it is divided out once.
    EXPECT_NEAR(both, one * one / 0.99f, 0.003);
}

TEST_F(Filters, TheSplitRoutingsPutAFilterOnEachSide) {
    set(Param::Osc2On, 1);
    choose(Param::Osc2Semi, kSemiCentre + 7);
    choose(Param::FilterType, FilterType::LowPass12);
    set(Param::Filter2Frequency, 1);
    set(Param::FilterPan, 1);
    // The choices after the real filter types are the split routings. This one sends oscillator 1
    // through to the left and oscillator 2 to the right.
    choose(Param::Filter2Type, kFilterTypeCount + 1);
    start();
    press(81);
    Audio audio = settled();
    EXPECT_EQ(keysIn(audio.left), Keys{81});
    EXPECT_EQ(keysIn(audio.right), Keys{88});

    choose(Param::Filter2Type, kFilterTypeCount);
    set(Param::Filter2Frequency, 0);
    render(ms(200));
    audio = settled();
    EXPECT_EQ(keysIn(audio.left), (Keys{81, 88}));
    // Here both oscillators feed both filters, and the closed second filter silences the right
    // side alone.
    EXPECT_EQ(keysIn(audio.right), Keys{});

    set(Param::FilterPan, 0);
    audio = settled();
    EXPECT_EQ(audio.left, audio.right);
}

TEST_F(Filters, WithoutOscillatorsAResonantFilterSingsAtItsCutoff) {
    set(Param::Osc1On, 0);
    choose(Param::FilterType, FilterType::LowPass12);
    set(Param::FilterFrequency, 0.5f);
    set(Param::FilterResonance, 0.9f);
    start();
    press(60);
    EXPECT_EQ(level(), 0);
    set(Param::FilterResonance, 1);
    render(ms(200));
    const Audio audio = settled();
    EXPECT_GT(peakOf(audio.left), 0.1f);
    EXPECT_NEAR(hertzOf(audio.left, kRate), 640, 30);
}

TEST_F(Filters, DistortionAddsOddPartials) {
    set(Param::FilterDistortion, 0.8f);
    start();
    press(81);
    EXPECT_GT(amplitudeAt(settled().left, 3 * 440, kRate), 0.2);
}

} // namespace
} // namespace velmora::test
