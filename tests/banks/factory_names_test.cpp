/*
 * Checks that the factory programs do what their names say. For the promises about modulation,
 * routingsOf turns the parameters into a flat list of source, destination and depth, and
 * expectNamedRoutings looks there for the words that the two tables find in a name. The other
 * tests check the stored values themselves, and that no two names share a sound and no two
 * arpeggios a pattern.
 */
#include "banks/factory_program.h"
#include "params/param_groups.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace velmora::test {
namespace {

// One way by which a source reaches a destination. It does not tell whether the source acts
// directly or by scaling another source's amount.
struct Routing {
    ModSource source;
    ModDest destination;
    float depth; // how far its knob stands from the default
};

/// The matrix and the fixed routings alike. The pitch LFO has no number as a source, and stands here as LFO 1.
std::vector<Routing> routingsOf(const ParamValues& params) {
    using enum Param;
    // Measured from the default and without sign, so a knob turned down counts as much as one
    // turned up.
    const auto depth = [&](Param amount) { return std::abs(params[amount] - paramInfo(amount).defaultValue); };
    const auto source = [&](Param param) { return params.choice<ModSource>(param); };
    const auto destination = [&](Param param) { return params.choice<ModDest>(param); };

    // A source that controls the amount of another routing is listed with the destination of that
    // routing, as its movement is heard there. The pitch LFO differs: its control is listed under
    // PitchLfoAmount, which the word for vibrato accepts beside MainPitch.
    std::vector<Routing> routings{
        {ModSource::Velocity, ModDest::Volume, depth(VelocityToVolume)},
        {ModSource::Velocity, ModDest::FilterFrequency, depth(FilterVelocityAmount)},
        {ModSource::Note, ModDest::FilterFrequency, depth(FilterKeyTracking)},
        {ModSource::ModWheel, ModDest::FilterFrequency, depth(FilterModWheelAmount)},
        {ModSource::FilterEnv, ModDest::FilterFrequency, depth(FilterEnvAmount)},
        {ModSource::FilterLfo, ModDest::FilterFrequency, depth(FilterLfoAmount)},
        {source(FilterLfoModSource), ModDest::FilterFrequency, depth(FilterLfoAmountControl)},
        {ModSource::Lfo1, ModDest::MainPitch, depth(PitchLfoAmount)},
        {source(PitchLfoModSource), ModDest::PitchLfoAmount, depth(PitchLfoAmountControl)},
        {source(EnvModSource), destination(Env1Destination), depth(EnvAmountControl)},
        {source(LfoModSource), destination(Lfo1Destination), depth(LfoAmountControl)},
    };
    for (const int i : {0, 1}) {
        routings.push_back({ModSource::Env1 + i, destination(Env1Destination + i), depth(Env1Amount + i)});
        routings.push_back({ModSource::Lfo1 + i, destination(Lfo1Destination + i), depth(Lfo1Amount + i)});
    }
    // Each slot gives two entries with the same destination: one for its source, one for the
    // source that controls its amount.
    for (int slot = 0; slot < kModSlotCount; ++slot) {
        const ModSlotParams ids = modSlotParams(slot);
        routings.push_back({source(ids.source), destination(ids.destination), depth(ids.amount)});
        routings.push_back({source(ids.modSource), destination(ids.destination), depth(ids.amountControl)});
    }
    // A knob that has hardly left its default is no evidence, and neither is a source that leads
    // nowhere.
    std::erase_if(routings,
                  [](const Routing& routing) { return routing.depth < 0.01f || routing.destination == ModDest::None; });
    return routings;
}

/// A word in a name, and what it may stand for.
template <typename Meaning>
struct Word {
    // A regular expression that is searched for anywhere in the name, without regard to case.
    const char* pattern;
    // One of these is enough to keep the promise.
    std::vector<Meaning> meanings;

    bool covers(Meaning meaning) const { return std::ranges::find(meanings, meaning) != meanings.end(); }
};

using Source = ModSource;
// The patterns are bounded where a shorter word would turn up inside others: "vel" has to stand
// alone, or every "level" would promise velocity. ModOrAftertouch serves both the wheel and
// aftertouch.
const Word<ModSource> kSourceWords[] = {
    {"velocity|\\bvel\\b", {Source::Velocity, Source::ArpVelocity}},
    {"(mod|m)\\.?wh(ee)?l", {Source::ModWheel, Source::ModOrAftertouch}},
    {"aftertouch", {Source::ChannelAftertouch, Source::ModOrAftertouch}},
    {"\\bp[.-] ?(bend|whl)", {Source::PitchBend}},
    {"^keyb", {Source::Note}},
    {"LFO at|^(Random|Tempo|Pitch) LFO|^LFO (pan|FX|mono|Poly|Free)", {Source::Lfo1, Source::Lfo2, Source::FilterLfo}},
    {"Pitch ?Env|Filter ?Env|Symmetry.*Env", {Source::Env1, Source::Env2, Source::FilterEnv}},
};

using Dest = ModDest;
// An attack or a decay may be changed by its own destination or by the speed of the whole
// envelope. The decay has no name of its own here and is reached as the attack plus 1, so this
// depends on the order of ModDest.
const Word<ModDest> kDestinationWords[] = {
    {"cutoff|\\bfil(ter)?( ?env| and|$)", {Dest::FilterFrequency}},
    {"\\bres(o|$)", {Dest::FilterResonance}},
    {"panning", {Dest::Panning}},
    {"volume", {Dest::Volume, Dest::Volume1, Dest::Volume2, Dest::Volume3}},
    {"\\bsym", {Dest::Symmetry1}},
    {"\\bsync", {Dest::Semi2, Dest::Semi3}},
    {"pitch", {Dest::MainPitch, Dest::Semi1, Dest::Semi2}},
    {"vibrat", {Dest::PitchLfoAmount, Dest::MainPitch}},
    {"attack", {Dest::AmpAttack, Dest::FilterAttack, Dest::AmpEnvSpeed, Dest::FilterEnvSpeed}},
    {"decay", {Dest::AmpAttack + 1, Dest::FilterAttack + 1, Dest::AmpEnvSpeed, Dest::FilterEnvSpeed}},
    {"\\bsp(ee)?d", {Dest::PitchLfoSpeed, Dest::FilterLfoSpeed, Dest::Lfo1Speed, Dest::Lfo2Speed}},
};

// A name makes a promise only if it has a source word; a destination word alone is not checked.
// With "velocity" and "cutoff" in a name, some routing from Velocity or ArpVelocity must arrive at
// FilterFrequency. If there are two source words, each has to reach every destination that is
// named.
void expectNamedRoutings(const FactoryProgram& program, const ParamValues& params) {
    for (const auto& source : kSourceWords) {
        if (!program.nameHas(source.pattern))
            continue;
        // Built anew for each source word, because the next statement strips it down to that
        // source.
        auto routings = routingsOf(params);
        std::erase_if(routings, [&](const Routing& routing) { return !source.covers(routing.source); });
        EXPECT_FALSE(routings.empty()) << source.pattern;

        for (const auto& destination : kDestinationWords) {
            const auto arrives = [&](const Routing& routing) { return destination.covers(routing.destination); };
            // Reads as "if the name has the word, a routing arrives"; the checks of play modes
            // further down have the same form.
            EXPECT_TRUE(!program.nameHas(destination.pattern) || std::ranges::any_of(routings, arrives))
                << source.pattern << " to " << destination.pattern;
        }
    }
}

// Takes everything from the first ArpStepTie to the last ArpStepFree as one range, so the
// pattern's parameters must stay together in Param, in this order.
std::vector<float> patternOf(const ProgramValues& sound) {
    return {sound.begin() + indexOf(Param::ArpStepTie), sound.begin() + indexOf(Param::ArpStepFree) + kArpStepCount};
}

class FactoryBank : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(Each, FactoryBank, testing::Range(0, kFactoryBankCount));

TEST_P(FactoryBank, KeepsWhatItsReadersRelyOn) {
    for (int number = 0; number < kProgramCount; ++number) {
        const FactoryProgram program{GetParam(), number};
        SCOPED_TRACE(program.label());
        const auto values = factoryProgramValues(program.bank, number);
        // NaN fails here too, as it compares false with both bounds.
        EXPECT_TRUE(std::ranges::all_of(values, [](float value) { return value >= 0 && value <= 1; }));
        EXPECT_EQ(values[0], 0.045f);
        // The half puts the value in the middle of its step: bank 3 is stored as 3.5 / 19.99, and
        // scaling it back gives 3.5, which truncates to 3.
        EXPECT_EQ(values[indexOf(Param::FactoryBank)], (program.bank + 0.5f) / 19.99f);
        // Works both ways: a designed program must differ from the default, and a heading or empty
        // place must equal it.
        EXPECT_EQ(program.sound() != defaultProgramValues(), program.isDesigned());
    }
}

TEST_P(FactoryBank, GivesEachNameItsOwnSoundAndEachArpeggioItsOwnPattern) {
    std::map<ProgramValues, std::string> sounds;
    // The default pattern has an owner from the start, so an arpeggio that leaves it untouched is
    // reported as well.
    std::map<std::vector<float>, std::string> patterns{{patternOf(defaultProgramValues()), "Default"}};
    // The earlier banks are gone through only to find out who came first. A clash is reported by
    // the later of the two banks, and so just once.
    for (int bank = 0; bank <= GetParam(); ++bank) {
        for (const FactoryProgram& program : designedPrograms(bank)) {
            const std::string name = program.name();
            // emplace keeps the first owner and returns it, so a sound may come back under its own
            // name but not under another.
            const std::string soundOwner = sounds.emplace(program.sound(), name).first->second;
            const std::string patternOwner = program.nameHas("^arp(-seq)?:")
                                                 ? patterns.emplace(patternOf(program.sound()), name).first->second
                                                 : name;
            if (bank == GetParam()) {
                EXPECT_EQ(soundOwner, name) << program.label();
                EXPECT_EQ(patternOwner, name) << program.label();
            }
        }
    }
}

TEST_P(FactoryBank, KeepsThePromisesOfItsNames) {
    for (const FactoryProgram& program : designedPrograms(GetParam())) {
        SCOPED_TRACE(program.label());
        ParamValues params;
        params.storeAll(program.sound());
        const auto playMode = params.choice<PlayMode>(Param::PlayMode);

        expectNamedRoutings(program, params);
        EXPECT_TRUE(!program.nameHas("^arp(-seq)?:") || playMode == PlayMode::Arp);
        EXPECT_TRUE(!program.nameHas("^(chord|cluster)") ||
                    params.choice<ChordMode>(Param::ChordMode) == ChordMode::Play);
        // Every play mode from Unison2 on counts as unison, which relies on the order of the
        // enumeration.
        EXPECT_TRUE(!program.nameHas("unison") || playMode >= PlayMode::Unison2);
        EXPECT_TRUE(!program.nameHas("glide") || params.choice<PortMode>(Param::PortMode) != PortMode::Off);
    }
}

} // namespace
} // namespace velmora::test
