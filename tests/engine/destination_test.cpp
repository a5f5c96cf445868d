/*
 * Checks modulation destinations by comparing whole renders. For a destination with an equivalent
 * knob, three renders are made: plain, modulated, and with the knob turned by hand; the last two
 * must nearly agree. The twin lists depend on the layout of the destination enum, since they reach
 * later oscillators, envelopes and effect slots by adding fixed strides. The second test uses the
 * same lists to find the destinations without a knob, which just have to change the sound.
 */
#include "engine_rig.h"

#include <set>

namespace velmora::test {
namespace {

constexpr float kAmount = 0.2f;

/// A destination, and the knobs that do the same when they are turned by `turn`.
struct Twin {
    ModDest dest;
    std::vector<Param> knobs;
    // How far to turn the knobs so that they match a modulation of kAmount. Several knobs are
    // turned together when one destination moves them all.
    float turn = kAmount;
};

// These knobs cover twice the range in a full turn, so 0.2 of modulation equals 0.1 of a turn.
constexpr float kBipolarTurn = kAmount / 2;
constexpr float kLfoSpeedTurn = 2 * kAmount / 10;

void addOscillatorTwins(std::vector<Twin>& twins) {
    using enum ModDest;
    for (int index = 0; index < kOscillatorCount; ++index) {
        const OscillatorParams& ids = kOscillatorParams[index];
        // The destinations of one oscillator lie 8 apart from those of the next. The Wave
        // destinations are the exception: they follow one another directly and are reached with
        // the bare index.
        const int stride = 8 * index;
        twins.insert(twins.end(), {{Volume1 + stride, {ids.volume}},
                                   {Fine1 + stride, {ids.fine}, kBipolarTurn + 0.001f},
                                   {Symmetry1 + stride, {ids.symmetry}},
                                   {Sub1 + stride, {ids.subVolume}},
                                   {Pwm1 + stride, {ids.pwm}},
                                   {Pwm1Speed + stride, {ids.pwmSpeed}, kLfoSpeedTurn},
                                   {Wave1 + index, {ids.type}}});
        // The first oscillator has nothing to be modulated by, so it gets no FM twin.
        if (index > 0)
            twins.push_back({Fm1 + stride, {ids.fmAmount}});
    }
}

void addEnvelopeTwins(std::vector<Twin>& twins) {
    using enum ModDest;
    // In the order of kEnvelopeParams, which the index relies on.
    const ModDest speeds[] = {AmpEnvSpeed, FilterEnvSpeed, Env1Speed, Env2Speed};
    for (int index = 0; index < kEnvelopeCount; ++index) {
        const EnvelopeParams& ids = kEnvelopeParams[index];
        ModDest dest = AmpAttack + 5 * index;
        // The knobs must be listed in the order of the destinations, as dest moves on by one for
        // each. The second envelope starts 5 after the first.
        for (const Param knob : {ids.attack, ids.decay, ids.sustain, ids.fade, ids.release}) {
            twins.push_back({dest, {knob}});
            dest = dest + 1;
        }
        // More speed means shorter times, so the knobs turn down, by 0.4 / 14 or about 0.029 each.
        twins.push_back({speeds[index], {ids.attack, ids.decay, ids.release}, -2 * kAmount / 14});
    }
}

void addEffectTwins(std::vector<Twin>& twins) {
    for (int slot = 0; slot < kFxSlotCount; ++slot) {
        // A slot takes ten destinations: mix, pan and eight knobs. Knob 0 of the second slot is
        // Fx1Mix + 12.
        const ModDest mix = ModDest::Fx1Mix + 10 * slot;
        twins.insert(twins.end(), {{mix, {Param::FxMix + slot}}, {mix + 1, {Param::FxPan + slot}}});
        for (int knob = 0; knob < 8; ++knob)
            twins.push_back({mix + 2 + knob, {fxKnob(slot, knob)}});
    }
}

std::vector<Twin> allTwins() {
    std::vector<Twin> twins{{ModDest::Portamento, {Param::PortSpeed}},
                            {ModDest::Volume, {Param::MainVolume}},
                            {ModDest::Panning, {Param::MainPanning}},
                            {ModDest::FilterFrequency, {Param::FilterFrequency}},
                            {ModDest::FilterResonance, {Param::FilterResonance}},
                            {ModDest::FilterDistortion, {Param::FilterDistortion}},
                            {ModDest::FilterEnvAmount, {Param::FilterEnvAmount}},
                            {ModDest::FilterPan, {Param::FilterPan}},
                            {ModDest::Filter2Frequency, {Param::Filter2Frequency}},
                            {ModDest::Filter2Resonance, {Param::Filter2Resonance}},
                            {ModDest::PitchLfoAmount, {Param::PitchLfoAmount}},
                            {ModDest::PitchLfoSpeed, {Param::PitchLfoSpeed}, kLfoSpeedTurn},
                            {ModDest::FilterLfoSpeed, {Param::FilterLfoSpeed}, kLfoSpeedTurn},
                            {ModDest::Lfo1Speed, {Param::Lfo1Speed}, kLfoSpeedTurn},
                            {ModDest::Lfo2Speed, {Param::Lfo2Speed}, kLfoSpeedTurn},
                            {ModDest::Lfo1Amount, {Param::Lfo1Amount}, kBipolarTurn},
                            {ModDest::Lfo2Amount, {Param::Lfo2Amount}, kBipolarTurn},
                            {ModDest::Env1Amount, {Param::Env1Amount}, kBipolarTurn},
                            {ModDest::Env2Amount, {Param::Env2Amount}, kBipolarTurn}};
    addOscillatorTwins(twins);
    addEnvelopeTwins(twins);
    addEffectTwins(twins);
    return twins;
}

/// A program in which every section is heard, with room to turn each knob up.
void useEverything(EngineRig& rig) {
    using enum Param;
    // The values stay at or below 0.8, so that adding a turn of 0.2 cannot pass 1. A knob stopped
    // at its end would no longer match its modulation.
    const auto setAll = [&](std::initializer_list<Param> params, float value) {
        for (const Param param : params)
            rig.set(param, value);
    };
    for (const OscillatorParams& ids : kOscillatorParams) {
        setAll({ids.volume, ids.subVolume, ids.pwmSpeed}, 0.7f);
        setAll({ids.pwm, ids.symmetry}, 0.2f);
        rig.set(ids.on, 1);
    }
    for (const Param mode : {Osc2FmMode, Osc3FmMode})
        rig.choose(mode, OscModMode::Ring1);
    for (const EnvelopeParams& ids : kEnvelopeParams)
        setAll({ids.attack, ids.decay, ids.sustain, ids.release}, 0.4f);
    for (const LfoParams& ids : kLfoParams)
        rig.set(ids.speed, 0.8f);
    for (const Param type : {FilterType, Filter2Type})
        rig.choose(type, FilterType::LowPass12);
    setAll({Osc2FmAmount, Osc3FmAmount, FilterFrequency, Filter2Frequency, FilterPan, PortSpeed, PitchLfoAmount}, 0.4f);
    setAll({MainVolume, FilterEnvAmount, FilterLfoAmount, Env1Amount, Env2Amount, Lfo1Amount, Lfo2Amount}, 0.6f);
    // Without a destination of their own the envelopes and LFOs would be inaudible, and so would
    // changes to their amounts and speeds.
    for (const Param dest : {Env1Destination, Env2Destination, Lfo1Destination, Lfo2Destination})
        rig.choose(dest, ModDest::Filter2Frequency);
    rig.choose(FilterLfoMode, LfoMode::Poly);
    rig.choose(PlayMode, PlayMode::Mono3);
    rig.choose(PortMode, PortMode::ConstTime);
}

/// Two short notes on the program as `dest` needs it, after `adjust`. Both channels, one after the other.
std::vector<float> play(ModDest dest, auto adjust) {
    EngineRig rig;
    useEverything(rig);
    if (dest == ModDest::FilterPan)
        rig.choose(Param::Filter2Type, kFilterTypeCount + 1);
    if (dest >= ModDest::Fx1Mix && dest < ModDest::Env1Amount) {
        // The remainder by 10 is the place within a slot, where 9 is the last knob. An offset of
        // 19 is slot 1 with remainder 9, so that slot gets the effect chosen for its eighth knob.
        const int offset = static_cast<int>(dest) - static_cast<int>(ModDest::Fx1Mix);
        const int slot = offset / 10;
        const bool needsEighthKnob = offset % 10 == 9;
        rig.choose(Param::FxType + slot, needsEighthKnob ? FxType::MultiDistort : FxType::Phaser);
        rig.set(Param::FxMix + slot, 0.4f);
        for (int knob = 0; knob < 8; ++knob)
            rig.set(fxKnob(slot, knob), 0.4f);
    }
    // Must follow the settings above, since a turn is added to the value it finds, and precede
    // start, so that the sound has the change from its beginning.
    adjust(rig);
    rig.start();
    // Brings the modulation source to its full value. It is sent in the plain and turned renders
    // as well, so that the route alone makes the difference.
    rig.control(2, 127);
    rig.send(0x90, 57, 127, 250);
    rig.render(ms(100));
    // The first note is still held here, which gives the portamento a pitch to glide from.
    rig.press(64);
    rig.send(0x80, 64, 0, ms(150));
    Audio audio = rig.render(ms(200));
    // With both channels in one list, a change of panning counts in the distance too.
    audio.left.insert(audio.left.end(), audio.right.begin(), audio.right.end());
    return audio.left;
}

std::vector<float> playPlain(ModDest dest) {
    return play(dest, [](EngineRig&) {});
}

std::vector<float> playModulated(ModDest dest) {
    return play(dest, [=](EngineRig& rig) { rig.route(ModSource::Breath, dest, kAmount); });
}

double distance(const std::vector<float>& one, const std::vector<float>& other) {
    double sum = 0;
    for (std::size_t n = 0; n < one.size(); ++n)
        sum += (one[n] - other[n]) * (one[n] - other[n]);
    return std::sqrt(sum);
}

TEST(Destinations, DoWhatTheirKnobsDo) {
    for (const Twin& twin : allTwins()) {
        const auto turned = play(twin.dest, [&](EngineRig& rig) {
            for (const Param knob : twin.knobs)
                rig.set(knob, rig.params[knob] + twin.turn);
        });
        // The error is measured against the effect of the knob itself, so weak and strong
        // destinations are held to the same 15 percent. A knob that changes nothing fails as well,
        // because 0 is not less than 0.
        EXPECT_LT(distance(playModulated(twin.dest), turned), 0.15 * distance(playPlain(twin.dest), turned))
            << static_cast<int>(twin.dest);
    }
}

TEST(Destinations, ThoseWithoutAKnobAreHeardToo) {
    std::set<ModDest> covered{ModDest::Fm1}; // nothing modulates oscillator 1
    for (const Twin& twin : allTwins())
        covered.insert(twin.dest);
    // Rendered with the common setup. FilterPan and the effect slots get a different one in play,
    // which alone would make them differ, but their twins already count them as covered.
    const auto plain = playPlain(ModDest::None);
    for (ModDest dest = ModDest::MainPitch; dest < ModDest::Unused; dest = dest + 1)
        EXPECT_TRUE(covered.contains(dest) || playModulated(dest) != plain) << static_cast<int>(dest);
}

} // namespace
} // namespace velmora::test
