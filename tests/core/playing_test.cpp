// What the core hands over to the engine, judged by the sound.

#include "support/test_plugin.h"

#include <cmath>
#include <gtest/gtest.h>

namespace velmora {
namespace {

// Standard tuning puts MIDI note 69 at 440 Hz; the initial preset sounds it an octave lower.
constexpr int kNoteOf220Hertz = 69;

class Playing : public testing::Test {
protected:
    Playing() {
        synth->initPreset();
        // Without a release, notes that have ended fall silent quickly enough for sounds() to
        // notice. Without drift the pitch holds still for frequency().
        synth.set(Param::AmpRelease, 0);
        synth.set(Param::AnalogDrift, 0);
        synth.settle();
    }

    bool sounds() {
        synth.settle();
        return std::ranges::any_of(synth.render(1024).left, [](float sample) { return std::abs(sample) > 0.01f; });
    }

    /// Of the default program's sine wave.
    int frequency() {
        // Renders one second, so the number of upward zero crossings is the frequency in hertz.
        // Where the wave starts can shift the count by one.
        synth.settle();
        const std::vector<float> wave = synth.render(static_cast<std::size_t>(synth.settings().sampleRate)).left;
        int periods = 0;
        for (std::size_t i = 1; i < wave.size(); ++i)
            periods += wave[i - 1] < 0 && wave[i] >= 0;
        return periods;
    }

    test::TestPlugin synth;
};

TEST_F(Playing, EventsOfOtherTypesAreSkippedAndANegativeOffsetIsNow) {
    // Read as MIDI, these bytes would select program 9; the program number checked at the end
    // shows that they were skipped.
    const VstMidiEvent otherType{.type = 6, .midiData = {0xC0, 9}};
    const VstMidiEvent early{.deltaFrames = -99, .midiData = {0x90, 60, 100}};
    VstEventList<3> list{{.numEvents = 3}, {&otherType, nullptr, &early}};
    EXPECT_EQ(synth.dispatch(EffectOpcode::ProcessEvents, 0, 0, &list), 1);
    EXPECT_TRUE(sounds());
    EXPECT_EQ(synth.getProgram(), 0);
}

TEST_F(Playing, SuspendingEndsTheNotes) {
    synth.noteOn(60);
    ASSERT_TRUE(sounds());
    synth.suspend();
    synth.resume();
    EXPECT_FALSE(sounds());
}

TEST_F(Playing, TheTestNoteFollowsTheButtonsLastState) {
    // A note-off with no note before it must not swallow the note-on that follows.
    synth->auditionNoteOff();
    synth->auditionNoteOn();
    EXPECT_TRUE(sounds());
    synth->auditionNoteOn();
    synth->auditionNoteOff();
    EXPECT_FALSE(sounds());
}

TEST_F(Playing, ANewMidiChannelEndsTheNotesAndKeepsTheEdits) {
    synth.set(Param::MainPanning, 0.4f);
    synth.noteOn(60);
    ASSERT_TRUE(sounds());

    // The setting counts channels from 1, the status byte from 0, so channel 16 is 0x9F. The new
    // channel takes effect with the reload.
    synth->settings().writeMidiChannel(16);
    synth->reloadMidiChannel();
    synth.noteOn(62);
    EXPECT_FALSE(sounds());
    synth.sendMidi(0x9F, 62, 100);
    EXPECT_TRUE(sounds());
    EXPECT_EQ(synth.get(Param::MainPanning), 0.4f);
}

TEST_F(Playing, TheArpeggiatorRunsOnUnusableTimeInformation) {
    synth.set(Param::PlayMode, choiceValue(Param::PlayMode, PlayMode::Arp));
    synth.setTransport(host::SongPosition{.tempo = NAN, .ppqPos = INFINITY, .playing = true});
    synth.settle();
    synth.noteOn(60);
    EXPECT_GT(frequency(), 50);
}

TEST_F(Playing, ThePitchFollowsA4AndSurvivesAnUnusableRate) {
    for (const float rate : {NAN, INFINITY})
        synth.dispatch(EffectOpcode::SetSampleRate, 0, 0, nullptr, rate);
    synth.noteOn(kNoteOf220Hertz);
    EXPECT_NEAR(frequency(), 220, 1);

    // The held note follows without a new note-on: 220 * 400 / 440 = 200.
    Settings().setA4Reference(400);
    EXPECT_NEAR(frequency(), 200, 1);
}

} // namespace
} // namespace velmora
