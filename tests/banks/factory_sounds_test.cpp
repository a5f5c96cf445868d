/*
 * Plays factory programs picked by a pattern on their names and checks that each sounds the way
 * its name promises. A FactoryPlayer renders the audio, levelOf, contourOf and bandOf turn it into
 * decibels, and an Impression stands in where two whole takes are compared. A player carries on
 * from where its last call stopped, so the order of noteOn, play and noteOff is the time line of a
 * test. The limits are differences between two measurements of one program, not absolute levels.
 */
#include "banks/hearing.h"
#include "engine/wave_tables.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

constexpr int kKey = 60;
// Half of the 261.6 Hz that standard tuning gives key 60. The bass test looks a further octave
// down, at 65.4 Hz, for all but one program.
constexpr double kKeyHertz = 130.8;

double loudestMomentOf(const host::StereoAudio& audio) {
    // The contour holds whole twentieths of a second only, and the maximum of an empty range is
    // undefined, so the audio must last at least 0.05 s.
    return std::max(std::ranges::max(contourOf(audio.left)), std::ranges::max(contourOf(audio.right)));
}

/// The level of what the two sides do not share, against that of what they do.
double widthOf(const host::StereoAudio& audio) {
    std::vector<float> middle(audio.left.size());
    std::vector<float> side(audio.left.size());
    std::ranges::transform(audio.left, audio.right, middle.begin(), std::plus());
    std::ranges::transform(audio.left, audio.right, side.begin(), std::minus());
    // Sum and difference are left unhalved because the same factor on both cancels when the levels
    // are subtracted. 0 dB means as much difference as common sound, and a negative result a
    // narrower one.
    return levelOf(side) - levelOf(middle);
}

TEST(FactorySounds, PadsAreSlowAndWide) {
    for (const FactoryProgram& program : designedProgramsNamed("\\bpad\\b")) {
        SCOPED_TRACE(program.label());
        FactoryPlayer player(program);
        player.noteOn(kKey);
        // This is exactly one step of the contour, so the onset is the level of the first 50 ms
        // alone.
        const double onset = loudestMomentOf(player.play(0.05));
        const host::StereoAudio held = player.play(2);
        player.noteOff(kKey);
        player.play(0.3);

        EXPECT_LT(onset, loudestMomentOf(held) - 10);
        // The 0.3 s rendered just before were thrown away, so this hears the release from 0.3 to
        // 0.6 s after the key came up. It may have fallen by at most 25 dB.
        EXPECT_GT(loudestMomentOf(player.play(0.3)), loudestMomentOf(held) - 25);
        EXPECT_GT(widthOf(held), -15);
    }
}

TEST(FactorySounds, BassesAreLowAndTight) {
    for (const FactoryProgram& program : designedProgramsNamed("^sub:|^(?!arp).*bass(\\b|\\d)")) {
        SCOPED_TRACE(program.label());
        FactoryPlayer player(program);
        const host::StereoAudio held = player.hold({kKey}, 100, 1);
        player.play(0.3);

        // One bass is there to show what the next gains from a sub-oscillator.
        const double fundamental = program.nameHas("classic10$") ? kKeyHertz : kKeyHertz / 2;
        // At 9 dB below the whole, the band around the fundamental still carries about an eighth
        // of the energy (10^-0.9 = 0.126).
        EXPECT_GT(levelOf(bandOf(held.left, fundamental)), levelOf(held.left) - 9);
        // A quick attack: the first 50 ms already come within 12 dB of the loudest moment.
        EXPECT_GT(contourOf(held.left).front(), loudestMomentOf(held) - 12);
        EXPECT_LT(loudestMomentOf(player.play(0.1)), loudestMomentOf(held) - 15);
        EXPECT_LT(widthOf(held), -6);
    }
}

TEST(FactorySounds, DrumsStrikeAndDieWhileTheKeyIsHeld) {
    for (const FactoryProgram& program : designedProgramsNamed("drum|snare|timpani|percus|perscus")) {
        FactoryPlayer player(program);
        player.noteOn(kKey);
        const double stroke = loudestMomentOf(player.play(0.1));
        EXPECT_LT(loudestMomentOf(player.play(1.4)), stroke + 1) << program.label();
        // The key is never released here. This span runs from 1.5 to 2 s after the stroke, so a
        // fall of 15 dB must come from the sound's own decay.
        EXPECT_LT(loudestMomentOf(player.play(0.5)), stroke - 15) << program.label();
    }
}

/// The program's filters, with or without those that are called a notch, on a moment of plain noise.
std::vector<float> filteredNoise(const FactoryProgram& program, bool withNotches) {
    FactoryPlayer player(program);
    for (const Param type : {Param::FilterType, Param::Filter2Type}) {
        const ParamInfo& info = paramInfo(type);
        // The stored value is turned into an entry index to find the type's name. A filter of
        // another type stays as it is in both takes, so it cancels when NotchesCut subtracts them.
        if (!withNotches && info.entries[info.selector.index(player.get(type))].find("Notch") != std::string::npos)
            player.set(type, 0);
    }
    player.set(Param::Osc1Type, choiceValue(Param::Osc1Type, kWhiteNoiseWave));
    // Other oscillators would fill the notch with sound of their own, and distortion would add
    // partials that the filter did not let through.
    for (const Param off : {Param::Osc2On, Param::Osc3On, Param::FilterDistortion})
        player.set(off, 0);
    player.set(Param::FxBypass, 1);
    player.settle();
    return player.hold({kKey}, 100, 0.2).left;
}

// Of the filter types that are called a notch, some give a peak.
TEST(FactorySounds, NotchesCut) {
    for (const FactoryProgram& program : designedProgramsNamed("notch|obie|WoB 2|distorator")) {
        const std::vector<float> notched = filteredNoise(program, true);
        const std::vector<float> plain = filteredNoise(program, false);
        std::vector<double> gains;
        // Steps of 10% give 51 bands, the last near 11.7 kHz. They lie closer together than bandOf
        // is wide, so a narrow notch cannot fall between two of them.
        for (double hertz = 100; hertz < 12000; hertz *= 1.1)
            gains.push_back(levelOf(bandOf(notched, hertz)) - levelOf(bandOf(plain, hertz)));
        // One band that is 4 dB lower is enough, since a notch cuts in one place and leaves the
        // rest alone.
        EXPECT_LT(std::ranges::min(gains), -4) << program.label();
    }
}

TEST(FactorySounds, ModulatorsAreClearlyHeardWhereANameSpeaksOfThem) {
    using enum Param;
    // Each pattern goes with the amounts that could carry the modulation it speaks of. The
    // lookahead after LFO passes over names where " sp", " modulation" or the end of the name
    // follows.
    const std::pair<const char*, std::vector<Param>> amountsByName[] = {
        {"LFO(?! sp| modulation|$)", {FilterLfoAmount, Lfo1Amount, Lfo2Amount}},
        {"Filter ?Env|Reverse Env|Env Brass|Brass env", {FilterEnvAmount}},
        {"Pitch ?Env|Symmetry.*Env|Dynamic Res|symmetry modulated", {Env1Amount, Env2Amount}},
        {"^keyb|Modulation Noise|ResoModulate", {Mod1Amount, Mod1Amount + 1, Mod1Amount + 2}},
    };
    for (const auto& [names, amounts] : amountsByName) {
        for (const FactoryProgram& program : designedProgramsNamed(names)) {
            FactoryPlayer with(program);
            FactoryPlayer without(program);
            // All the amounts go back to their defaults together, because a name does not tell
            // which of them the program uses.
            for (const Param amount : amounts)
                without.set(amount, paramInfo(amount).defaultValue);
            const auto highKeyOn = [](FactoryPlayer& player) { return Impression(player.hold({84}, 100, 1.5)); };
            EXPECT_GT(highKeyOn(with).distanceTo(highKeyOn(without)), 2) << program.label();
        }
    }
}

/// A controller that names speak of, and how to play a key with it at `value`.
struct Controller {
    const char* label;
    const char* names;
    // A plain function pointer is enough because the lambdas below capture nothing, and it lets
    // the table be constexpr.
    void (*play)(FactoryPlayer&, int value);

    // PrintToStringParamName takes the test's name from this, so labels must be unique and made of
    // letters, digits and underscores.
    friend void PrintTo(const Controller& controller, std::ostream* out) { *out << controller.label; }
};

// The controller is moved and settled before the key goes down, so the note starts with the new
// position and not with a glide towards it.
void moveAndPlay(FactoryPlayer& player, int status, int data1, int data2) {
    player.sendMidi(status, data1, data2);
    player.settle();
    player.noteOn(kKey);
}

// Pitch bend gets the value as both data bytes, so 0 and 127 are the two ends of its range (127 *
// 128 + 127 = 16383). A note-on with velocity 0 means note-off in MIDI, so the soft end of the
// velocity row is 30.
constexpr Controller kControllers[] = {
    {"Wheel", "(mod|m)\\.?wh(ee)?l", [](FactoryPlayer& player, int value) { moveAndPlay(player, 0xB0, 1, value); }},
    {"Aftertouch", "aftertouch", [](FactoryPlayer& player, int value) { moveAndPlay(player, 0xD0, value, 0); }},
    {"PitchBend", "\\bp[.-] ?(bend|whl)",
     [](FactoryPlayer& player, int value) { moveAndPlay(player, 0xE0, value, value); }},
    // An arpeggio's velocities are those of its steps.
    {"Velocity", "^(?!arp vel|.* fx$|.* arp\\.$).*(velocity|\\bvel\\b)",
     [](FactoryPlayer& player, int value) { player.noteOn(kKey, std::max(value, 30)); }},
};

class FactoryController : public testing::TestWithParam<Controller> {};
INSTANTIATE_TEST_SUITE_P(Each, FactoryController, testing::ValuesIn(kControllers), testing::PrintToStringParamName());

TEST_P(FactoryController, IsClearlyHeardWhereANameSpeaksOfIt) {
    for (const FactoryProgram& program : designedProgramsNamed(GetParam().names)) {
        // Loudness and the bend's own pitch would hide a routing that does nothing.
        const auto impressionAt = [&](int value) {
            // A fresh player for each value keeps the tail and controller position of one take out
            // of the other.
            FactoryPlayer player(program);
            // Where the name promises an effect on volume, loudness is the very thing to be heard,
            // so it stays.
            if (!program.nameHas("to volume"))
                player.set(Param::VelocityToVolume, 0);
            player.set(Param::PitchBendDown, 0);
            player.set(Param::PitchBendUp, 0);
            player.settle();
            GetParam().play(player, value);
            return Impression(player.play(1.5));
        };
        // Vibrato and the pace of pulse-width modulation move little from one band to the next.
        const double clearly = program.nameHas("vibrat|sym osc1 spe") ? 1 : 4;
        EXPECT_GT(impressionAt(0).distanceTo(impressionAt(127)), clearly) << program.label();
    }
}

} // namespace
} // namespace velmora::test
