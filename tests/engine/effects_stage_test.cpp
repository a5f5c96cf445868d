/*
 * Plays notes through effect slots that hold a delay, a gate, a vocoder or a low-fi effect and
 * measures what comes out. Settings go into the rig's parameters, `start` applies the program, and
 * time then passes as frames are rendered. Tempo, song position and the vocoder's sample reach the
 * engine through the rig's host callbacks. The timing tests look for the first loud frame after a
 * key press, the others compare levels, keys or the strength of single frequencies.
 */
#include "engine_rig.h"

namespace velmora::test {
namespace {

class Effects : public EngineTest {
protected:
    /// A single echo, an eighth note late, with nothing of the dry signal.
    void useDelay() {
        choose(Param::FxType, FxType::MonoDelay);
        set(Param::FxMix, 1);
        set(fxKnob(0, 0), 7.5f / 15);
        set(fxKnob(0, 1), 0.5f);
        set(fxKnob(0, 2), 1);
    }

    /// A vocoder that passes the sample on, in so far as voices sound. The sample is half a second of 440 Hz.
    void useVocoder(int slot) {
        choose(Param::FxType + slot, FxType::Vocoder);
        set(Param::FxMix + slot, 1);
        for (const auto& [knob, value] : {std::pair{0, 1.0f}, {3, 1.0f}, {6, 0.5f}, {7, 0.5f}})
            set(fxKnob(slot, knob), value);
        // The rig hands the sample over at `kRate / 2`, so `kRate / 4` values last half a second.
        // The sine must be computed for that same rate to come out at 440 Hz.
        sample.resize(kRate / 4);
        for (std::size_t n = 0; n < sample.size(); ++n)
            sample[n] = static_cast<std::int16_t>(16000 * std::sin(kTwoPi * 440 * n / (kRate / 2)));
    }

    int echoTime() {
        // Lets the echoes of an earlier call die away, as a remnant above 0.05 would count as the
        // onset.
        render(ms(1500));
        press(81);
        send(0x80, 81, 0, 500);
        return onsetOf(render(ms(600)).left, 0.05f);
    }
};

TEST_F(Effects, FollowTheProgramTheTempoAndTheBypass) {
    useDelay();
    start();
    EXPECT_NEAR(echoTime(), ms(250), ms(3));
    song->tempo = 80;
    render(ms(1000)); // the delay glides to its new length
    EXPECT_NEAR(echoTime(), ms(375), ms(3));
    set(Param::FxBypass, 1);
    EXPECT_LT(echoTime(), ms(3));
}

TEST_F(Effects, FollowTheirKnobsWithoutTimeInformation) {
    song.reset();
    start();
    useDelay();
    EXPECT_NEAR(echoTime(), ms(250), ms(3));
    set(Param::FxMix, 0);
    EXPECT_LT(echoTime(), ms(3));
}

TEST_F(Effects, TheirModulationSlotsCountFromTheFirstMix) {
    useDelay();
    choose(Param::FxMod1Source, ModSource::Offset);
    set(Param::FxMod1Amount, 0);
    start();
    // Amount 0 is the negative end, so the offset pulls its destination from 1 down to 0. Entry 1
    // must hit the first slot's mix, which leaves the dry note at once; the other entries must
    // leave the echo in place.
    for (const auto& [entry, dry] : {std::pair{1, true}, {11, false}, {69, false}, {113, false}}) {
        choose(Param::FxMod1Destination, entry);
        EXPECT_EQ(echoTime() < ms(3), dry) << entry;
    }
}

TEST_F(Effects, AModulationSlotWithoutDestinationLeavesTheLfosAlone) {
    const auto play = [](float amount) {
        EngineRig rig;
        rig.choose(Param::Lfo2Mode, LfoMode::Free);
        rig.set(Param::Lfo2Speed, 0.8f);
        rig.route(ModSource::Lfo2, ModDest::Fine1, 1);
        rig.choose(Param::FxMod1Source, ModSource::Offset);
        rig.set(Param::FxMod1Amount, amount);
        rig.start();
        rig.press(81);
        return rig.settled().left;
    };
    EXPECT_TRUE(play(1) == play(0.5f));
}

TEST_F(Effects, TheGateOpensOnTheHostsSixteenthWhateverTheBlockSize) {
    for (const auto& [sync, blockSize] : {std::pair{0.5f, 7}, {0.5f, 2048}, {1.0f, 7}, {1.0f, 2048}}) {
        EngineRig rig;
        rig.choose(Param::FxType, FxType::Trelk);
        rig.set(Param::FxMix, 1);
        for (const auto& [knob, value] :
             {std::pair{0, 14.5f / 31}, {1, 0}, {2, 0}, {3, sync}, {4, 4.5f / 65536}, {6, 0}})
            rig.set(fxKnob(0, knob), value); // sixteenths, of which the third is open
        rig.start();
        // Position 4.25 starts the second sixteenth of the bar and the third starts at 4.5, which
        // is 125 ms later. The key is pressed after 2048 frames (43 ms) at most, so it already
        // sounds when the gate opens.
        rig.song->ppqPos = 4.25;
        rig.song->playing = rig.song->changed = true;
        rig.render(blockSize, blockSize);
        rig.song->changed = false;
        rig.press(117);
        EXPECT_NEAR(blockSize + onsetOf(rig.render(ms(200), blockSize).left, 0.01f), ms(125), 2) << sync;
    }
}

TEST_F(Effects, ASecondVocoderIsOffAndCutsNoNotes) {
    useVocoder(0);
    // The sample's 440 Hz is key 81 on the rig's scale, so this vocoder, at full mix, would show
    // up as 81 if it ran.
    useVocoder(2);
    set(Param::FxMix, 0);
    start();
    press(88);
    render(3 * 4096);
    EXPECT_EQ(soundingKeys(), Keys{88});
    EXPECT_EQ(samplesLoaded, 1);
}

TEST_F(Effects, TheAudioInputOpensTheVocoderWithoutASample) {
    useVocoder(0);
    sample.clear();
    set(fxKnob(0, 0), 0);
    set(fxKnob(0, 1), 0.5f);
    set(fxKnob(0, 2), 0.5f);
    set(Param::VocoderSource, 1);
    start();
    press(93);
    EXPECT_LT(level(), 1e-6f);

    std::vector<float> audio(ms(200));
    for (std::size_t n = 0; n < audio.size(); ++n)
        audio[n] = 0.5f * std::sin(kTwoPi * hertzOfKey(93) * n / kRate);
    float* const channels[] = {audio.data(), audio.data()};
    // Called directly because `render` can feed just a constant input. Both channels are one
    // buffer, and the output replaces the sine in it.
    engine->processReplacing(channels, channels, ms(200));
    EXPECT_GT(amplitudeAt(audio, hertzOfKey(93), kRate), 0.1);
}

TEST_F(Effects, TheWheelOpensTheFilterOfLowFi) {
    choose(Param::FxType, FxType::LowFi);
    set(Param::FxMix, 1);
    set(fxKnob(0, 2), 0.2f);
    set(fxKnob(0, 3), 1);
    start();
    press(93);
    render(ms(1500));
    const float closed = level();
    control(1, 127);
    render(ms(200));
    EXPECT_GT(level(), 20 * closed);
}

TEST_F(Effects, TheSamplePlaysAtItsOwnRateOnceOrInALoop) {
    useVocoder(1);
    start();
    render(ms(1000));
    send(0x90, 60, 127, 9);
    const Audio audio = settled();
    EXPECT_NEAR(hertzOf(audio.left, kRate), 440, 2);
    // A level that moved in steps of 16 frames would put a sideband 48000 / 16 = 3000 Hz above the
    // tone.
    EXPECT_LT(amplitudeAt(audio.left, kRate / 16 + 440, kRate), 0.001) << "the voices' level does not chop it";
    // With the 150 ms of `settled`, this takes the sample past its half second, so it must have
    // ended.
    render(ms(400));
    EXPECT_LT(level(), 0.001f);

    set(Param::SampleReset, 1);
    press(64);
    EXPECT_GT(level(), 0.1f);
    set(Param::SampleLooping, 1);
    render(ms(1000));
    EXPECT_GT(level(), 0.1f);
}

} // namespace
} // namespace velmora::test
