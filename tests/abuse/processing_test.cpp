/*
 * Upsets plug-in instances with random settings and awkward block sizes, and checks that what they
 * play stays finite. AtRate takes a sample rate as its parameter and RandomState a seed; both hand
 * it to their dice, which ties a failure to the test's parameter. In RandomState a test first
 * spoils the instance, then lets playForAWhile render it block by block, and at last holds it
 * against normalSound.
 */
#include "abuse/mischief.h"
#include "abuse/normal_sound.h"
#include "support/audio_measures.h"

namespace velmora::test {
namespace {

class AtRate : public AbuseTest, public testing::WithParamInterface<int> {
protected:
    const float rate = static_cast<float>(GetParam());
    Dice dice{GetParam()};
};

TEST_P(AtRate, PlaysInTuneBeforeResumeWithoutTimeAndInBlocksOfAnySize) {
    PluginInstance synth(library, {.sampleRate = rate, .blockSize = 64, .resumed = false});
    synth.setTransport(std::nullopt);
    synth.setProgram(kDefaultProgram);
    settle(synth);
    synth.noteOn(kKeyOfA4);

    std::vector<float> heard;
    // The sizes go from nothing to far beyond the announced 64. They add up to 21213 frames, which
    // at 384 kHz is 55 ms and still some 24 periods of 440 Hz.
    for (const int frames : {0, 1, 1, 0, 7, 63, 64, 65, 1001, 20011}) {
        // The extra frame keeps its 0.5 unless process writes too far. It is left out of `heard`,
        // so a block of 0 frames adds nothing there.
        std::vector<float> left(frames + 1, 0.5f);
        std::vector<float> right(left);
        float* buffers[] = {left.data(), right.data()};
        synth.process(buffers, buffers, frames);
        EXPECT_EQ(left.back(), 0.5f) << "written beyond " << frames << " frames";
        heard.insert(heard.end(), left.begin(), left.end() - 1);
    }
    EXPECT_GT(amplitudeAt(heard, 440, rate), 0.25 * peakOf(heard));
}

TEST_P(AtRate, EveryEffectStaysFinite) {
    PluginInstance synth(library, {.sampleRate = rate});
    // Each pass gives the slots neighbouring types: with three slots, 0, 1 and 2 come first, then
    // 3, 4 and 5.
    for (int type = 0; type < kFxTypeCount; type += kFxSlotCount) {
        synth.setProgram(kDefaultProgram);
        for (int slot = 0; slot < kFxSlotCount; ++slot) {
            choose(synth, Param::FxType + slot, type + slot);
            for (int knob = 0; knob < kFxKnobCount; ++knob)
                setAtRandom(synth, fxKnob(slot, knob), dice);
        }
        settle(synth);
        synth.noteOn(60);
        for (int block = 0; block < 10; ++block)
            ASSERT_TRUE(playsFinitely(synth, dice)) << "types from " << type;
    }
}

INSTANTIATE_TEST_SUITE_P(Abuse, AtRate, testing::Values(8000, 11025, 22050, 44100, 48000, 96000, 192000, 384000),
                         testing::PrintToStringParamName());

class RandomState : public SeededAbuseTest {
protected:
    // A failed assertion in here only returns from this helper, so callers must wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void playForAWhile(PluginInstance& synth) {
        const float rate = dice.among({8000, 11025, 44100, 48000, 96000, 192000, 384000});
        synth.dispatch(EffectOpcode::SetSampleRate, 0, 0, nullptr, rate);
        const int blocks = dice.oneIn(8) ? 200 : 20; // feedback takes its time to run away
        for (int block = 0; block < blocks; ++block) {
            if (dice.oneIn(8))
                setRandomTransport(synth, dice);
            if (dice.oneIn(15))
                dice.oneIn(2) ? synth.suspend() : synth.resume();
            // The number of changes is drawn once, in the initialiser. The sample name and the
            // parameters after it are out of reach.
            for (int change = dice.below(10); change > 0; --change)
                setAtRandom(synth, static_cast<Param>(dice.below(indexOf(Param::SampleName))), dice);
            ASSERT_TRUE(playsFinitely(synth, dice)) << "block " << block << " at " << rate << " Hz";
        }
    }

    const NormalSound normalSound{library};
    Dice dice{GetParam()};
};

TEST_P(RandomState, OfAllParametersStaysFiniteAndEndsWithTheProgram) {
    PluginInstance synth(library);
    for (int round = 0; round < 4; ++round) {
        if (dice.oneIn(2))
            synth.setProgram(dice.below(kProgramCount));
        scramble(synth, dice);
        ASSERT_NO_FATAL_FAILURE(playForAWhile(synth)) << "round " << round;
    }
    EXPECT_TRUE(normalSound.comesFrom(synth));
}

TEST_P(RandomState, FromAChunkOfNoiseStaysFiniteAndEndsWithTheNextChunk) {
    PluginInstance synth(library, kChunkHost);
    const std::vector<std::byte> saved = synth.getChunk();
    // As long as a real chunk, so that setChunk has only the content to object to, and it must
    // accept that.
    std::vector<std::byte> noise(saved.size());
    std::ranges::generate(noise, [this] { return static_cast<std::byte>(dice.below(256)); });
    ASSERT_TRUE(synth.setChunk(noise));
    for (int round = 0; round < 2; ++round) {
        synth.sendMidi(0xC0, dice.below(kProgramCount));
        ASSERT_NO_FATAL_FAILURE(playForAWhile(synth)) << "round " << round;
    }
    synth.setChunk(saved);
    EXPECT_TRUE(normalSound.comesFrom(synth));
}

INSTANTIATE_TEST_SUITE_P(Abuse, RandomState, seeds(12));

} // namespace
} // namespace velmora::test
