#include "abuse/normal_sound.h"

#include "support/audio_measures.h"

namespace velmora::test {
namespace {

constexpr float kRate = 48000;
constexpr float kSilence = 1e-4f;
constexpr double kTolerance = 0.01;

// A key for every voice. The program is a sine, so that they can be told apart.
constexpr int kKeys[] = {84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99};

void comeToRest(PluginInstance& synth) {
    synth.dispatch(EffectOpcode::SetSampleRate, 0, 0, nullptr, kRate);
    synth.setTransport(host::SongPosition{});
    synth.render(1024); // lets waiting events pass
    for (const int controller : {1, 2, 4, 11, 64})
        synth.sendMidi(0xB0, controller, 0);
    synth.sendMidi(0xB0, 7, 127);
    synth.sendMidi(0xE0, 0, 64);

    synth.setProgram(0); // which holds the number of the bank
    set(synth, Param::FactoryBank, 0);
    synth.setProgram(kDefaultProgram);
    set(synth, Param::AnalogDrift, 0);
    synth.render(40000); // the main volume glides
}

/// The level of each key's fundamental in a chord, left and right.
std::vector<double> chordLevels(PluginInstance& synth) {
    for (const int key : kKeys)
        synth.noteOn(key);
    const host::StereoAudio chord = synth.render(8192);
    std::vector<double> levels;
    for (const int key : kKeys) {
        synth.noteOff(key);
        for (const Samples channel : {Samples(chord.left), Samples(chord.right)})
            levels.push_back(amplitudeAt(channel, 440 * std::exp2((key - kKeyOfA4) / 12.0), kRate));
    }
    return levels;
}

bool isSilent(PluginInstance& synth) {
    const host::StereoAudio audio = synth.render(512);
    return peakOf(audio.left) < kSilence && peakOf(audio.right) < kSilence;
}

} // namespace

NormalSound::NormalSound(const host::PluginLibrary& library) {
    PluginInstance fresh(library);
    comeToRest(fresh);
    levels = chordLevels(fresh);
    EXPECT_GT(std::ranges::min(levels), 10 * kSilence);
}

testing::AssertionResult NormalSound::comesFrom(PluginInstance& synth) const {
    comeToRest(synth);
    if (!isSilent(synth))
        return testing::AssertionFailure() << "it sounds before a key is pressed";

    const std::vector<double> heard = chordLevels(synth);
    for (std::size_t i = 0; i < heard.size(); ++i)
        if (!(std::abs(heard[i] / levels[i] - 1) < kTolerance))
            return testing::AssertionFailure()
                   << "key " << kKeys[i / 2] << " is at " << heard[i] << ", not " << levels[i];

    synth.render(8192);
    return isSilent(synth) ? testing::AssertionSuccess() : testing::AssertionFailure() << "a note hangs";
}

} // namespace velmora::test
