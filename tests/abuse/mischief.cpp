/*
 * Plays an unruly host that can be repeated: parameters, MIDI, transport and audio are drawn from
 * the dice, and the output must stay finite. All chance comes from the Dice passed in, so a seed
 * replays the same run only while the order and number of draws stay the same. One more draw
 * anywhere shifts all that follow.
 */
#include "abuse/mischief.h"

#include "support/audio_measures.h"

namespace velmora::test {
namespace {

float randomValue(Param param, Dice& dice) {
    // The last of these, 1e-42f, lies within the range but is a denormal number.
    if (dice.oneIn(100))
        return dice.among({NAN, INFINITY, -INFINITY, -1.0f, 2.0f, 1e-42f});
    // Many selectors have a long tail of values that all mean the same.
    if (const Selector& selector = paramInfo(param).selector; selector.factor > 0 && !dice.oneIn(8))
        return selector.value(dice.below(selector.last + 1));
    // Half of these are the ends of the range. Both units are drawn whichever entry is chosen, and
    // braces fix their order from left to right.
    return dice.among({0.0f, 1.0f, dice.unit(), dice.unit()});
}

/// Left to chance, most sounds would be muted in one way or another, and silence hides faults.
void makeAudible(PluginInstance& synth) {
    for (const Param param : {Param::MainVolume, Param::Osc1On, Param::Osc1Volume, Param::AmpSustain})
        set(synth, param, 1);
    for (const Param param : {Param::AmpAttack, Param::ArpKeyEntry, Param::FxBypass})
        set(synth, param, 0);
    for (int slot = 0; slot < kFxSlotCount; ++slot)
        set(synth, Param::FxSlotBypass + slot, 0);
}

std::vector<float> randomInput(Dice& dice, int frames) {
    // Silence and full level come up one time in four each. 1e-40f makes denormal samples, and
    // 3e38f is so near the largest float, about 3.4e38, that adding two samples can overflow.
    const float level = dice.among({0.0f, 0.0f, 1.0f, 1.0f, 1e-40f, 3e38f, INFINITY, NAN});
    std::vector<float> samples(static_cast<std::size_t>(frames));
    for (float& sample : samples)
        sample = level * (2 * dice.unit() - 1);
    return samples;
}

} // namespace

void setAtRandom(PluginInstance& synth, Param param, Dice& dice) {
    set(synth, param, randomValue(param, dice));
}

void scramble(PluginInstance& synth, Dice& dice) {
    // The last parameter reloads the program, so it goes first.
    for (int index = kParameterCount - 1; index >= 0; --index)
        setAtRandom(synth, static_cast<Param>(index), dice);
    // One time in four the sound stays as drawn, even if it is mute.
    if (!dice.oneIn(4))
        makeAudible(synth);
    // The names come after the loop, which would overwrite them.
    if (dice.oneIn(2))
        nameTheSample(synth);
    if (dice.oneIn(2))
        nameTheTuning(synth);
}

void sendRandomMidi(PluginInstance& synth, Dice& dice, int count) {
    for (int event = 0; event < count; ++event) {
        // The low four bits are free for the channel: 0x90 + 5 = 0x95. 0xF0 gives system messages,
        // and 0x00 gives bytes that are no status at all.
        const int status = dice.among({0x90, 0x90, 0x90, 0x80, 0x80, 0xA0, 0xB0, 0xB0, 0xD0, 0xE0, 0xF0, 0x00});
        const int channel = dice.below(16);
        // The last choice reaches 255, although a MIDI data byte ends at 127.
        const int data1 = dice.among({0, 1, 60, 64, 127, dice.below(128), dice.below(256)});
        const int data2 = dice.among({0, 127, dice.below(128), dice.below(256)});
        // Offsets run from -50 to 549, so some lie before the block and some may lie past its end.
        synth.sendMidi(status + channel, data1, data2, dice.below(600) - 50);
    }
}

void setRandomTransport(PluginInstance& synth, Dice& dice) {
    const host::SongPosition position{
        .tempo = dice.among<double>({120, 20 + 280 * dice.unit(), 0, -60, 1e300, NAN}),
        .ppqPos = dice.among<double>({0, 1000 * dice.unit(), -8, 1e12, 1.7e308, -1e300, NAN}),
        .playing = !dice.oneIn(3),
    };
    // One time in four the position is dropped, and the host has no time to tell.
    synth.setTransport(dice.oneIn(4) ? std::nullopt : std::optional(position));
}

testing::AssertionResult processesFinitely(PluginInstance& synth, Dice& dice, int frames) {
    std::vector<float> leftIn = randomInput(dice, frames);
    std::vector<float> rightIn = randomInput(dice, frames);
    std::vector<float> leftOut(leftIn.size(), NAN); // shows a frame that is not written
    std::vector<float> rightOut(leftOut);
    // In place, a frame that is not written keeps its input, so it shows only if that input is not
    // finite.
    const bool inPlace = dice.oneIn(2);
    std::vector<float>& left = inPlace ? leftIn : leftOut;
    std::vector<float>& right = inPlace ? rightIn : rightOut;

    float* inputs[] = {leftIn.data(), rightIn.data()};
    float* outputs[] = {left.data(), right.data()};
    synth.process(inputs, outputs, frames);
    if (std::isfinite(peakOf(left)) && std::isfinite(peakOf(right)))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "a block of " << frames << " frames has a sample that is not finite";
}

testing::AssertionResult playsFinitely(PluginInstance& synth, Dice& dice) {
    // One time in thirty a flood of 400 events, otherwise 0 to 7.
    sendRandomMidi(synth, dice, dice.oneIn(30) ? 400 : dice.below(8));
    // The sizes are 0, 1, an odd number from 1 to 255, 256, or 256 to 1755.
    return processesFinitely(synth, dice, dice.among({0, 1, 2 * dice.below(128) + 1, 256, 256 + dice.below(1500)}));
}

} // namespace velmora::test
