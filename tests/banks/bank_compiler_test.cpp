/*
 * Compiles short bank texts from memory and checks both what the compiler stores and how it
 * complains. The helper `compiled` fills a text up to a whole bank, so a test writes only the
 * lines it is about. Good values are read back from the table through ParamValues, and mistakes
 * are caught as exceptions that name file and line.
 */
#include "bank_compiler.h"
#include "words.h"

#include <gmock/gmock.h>

#include <cmath>
#include <sstream>

namespace velmora::banks {
namespace {

/// Compiles a bank that begins with `text` and is filled up with plain programs.
BankCompiler compiled(std::string text) {
    // Every '[' counts as the heading of a program, so a text with [0] and [1] is continued from
    // [2]. A bracket anywhere else would leave a gap in the numbers.
    for (auto program = std::ranges::count(text, '['); program < kProgramCount; ++program)
        text += "\n[" + std::to_string(program) + "] \"Default\"";
    std::istringstream stream(text);
    BankCompiler compiler;
    compiler.compileBank(stream, "bank.txt");
    return compiler;
}

TEST(BankCompiler, ReadsValuesAsTheInstrumentShowsThem) {
    const BankCompiler compiler = compiled(R"([0] " Base: one "
        Osc 2: Type = Saw; Semi = -12 semi; Volume = -30 dB  # a remark
        Filter: Type = Vocal; Frequency = 1280 Hz; Distortion / Vowel = U
        Free LFO 1: Sync = OFF; Speed = Off
        Mod 5: Destination = Semi 1; Amt = +18 semi
        FX 2: Type = AutoPan; Mix = 50D/100W
        FX 2 Knobs: Amount = 100 %; Speed = 1/4
        FX Mod 1 Destination = 2 Speed
        FX 3 Gate Right = x x . .
        Step Tune = -36 7
        Chord = 0 3 10
        [1] "Derived" from 0
        Osc 2 Volume = 0 dB)");
    ParamValues params;
    // Program 1 is read, so whatever it does not set itself must have come over from program 0.
    params.storeAll(compiler.table().factoryBanks[0][1]);

    EXPECT_STREQ(compiler.table().factoryProgramNames[0][0].data(), " Base: one ");
    // The base keeps its -30 dB, stored as 0.5, although the derived program sets 0 dB, stored as
    // 1.
    EXPECT_EQ(compiler.table().factoryBanks[0][0][indexOf(Param::Osc2Volume)], 0.5f);
    EXPECT_EQ(params[Param::Osc2Volume], 1);
    EXPECT_EQ(params.choice(Param::Osc2Type), 1);
    EXPECT_EQ(params.choice(Param::Osc2Semi), kSemiCentre - 12);
    // 1280 Hz is 20 Hz times 2 to the 6th, so the stored value is about 0.6.
    EXPECT_NEAR(20 * std::exp2(10 * params[Param::FilterFrequency]), 1280, 2);
    // The value lies just above the edge of its step: scaled it is between 4.0 and 4.001, which
    // truncates to 4, the place of U among the vowels.
    EXPECT_NEAR(params[Param::FilterDistortion] * 4.99f, 4.0005f, 0.0005f);
    EXPECT_EQ(params[Param::Lfo1Speed], 0);
    EXPECT_NEAR(params[Param::Mod5Amount], 0.75f, 1e-4);
    EXPECT_NEAR(params[Param::FxMix + 1], 0.75f, 1e-3);
    EXPECT_EQ(selectorOf(31).index(params[fxKnob(1, 1)]), 23);
    EXPECT_EQ(params.choice(Param::FxMod1Destination), 14);
    // Four steps are repeated over sixteen, the first in the lowest bit: "x x . ." is binary 0011,
    // or 3, in each digit.
    EXPECT_EQ(static_cast<int>(params[fxKnob(2, 5)] * 65535.9f), 0x3333);
    // Two values are repeated over all the steps, so the even offset 14 has the first and the odd
    // offset 15 the second.
    EXPECT_EQ(static_cast<int>(params[Param::ArpStepTranspose + 14] * 72.99f - 36), -36);
    EXPECT_EQ(static_cast<int>(params[Param::ArpStepTranspose + 15] * 72.99f - 36), 7);
    // Chord notes are stored as keys counted from 60, so the interval 10 becomes 70.
    EXPECT_EQ(static_cast<int>(params[Param::ChordNotes + 2] * 255), 70);
    EXPECT_EQ(params.choice(Param::ChordLastIndex), 2);
}

TEST(BankCompiler, NamesTheLineOfAMistake) {
    const std::pair<std::string, std::string> cases[] = {
        {"Osc 4 Type = Saw", "nothing is called"},
        {"Osc 1 Type = Sawtooth", "not in the list"},
        {"Main Volume = +3 dB", "not on the scale"},
        {"Main Volume = -3 Hz", "not on the scale"},
        {"Main Volume", "name = value"},
        {"Step Velocity = 128", "not a number from 0 to 127"},
        {"FX 1 Type = Reverb\nFX 1 Knobs Pre = 5 ms", "knob \"Size\""},
        {"Volume Envelope Fade = down 2 sec\nVolume Envelope Sustain = 50 %", "changes the unit"},
        {"[2] \"Gap\"", "program 1 is due"},
        {"[1] \"Ahead\" from 1", "not a number from 0 to 0"},
    };
    for (const auto& [text, message] : cases) {
        using namespace testing;
        EXPECT_THAT([text = text] { compiled("[0] \"First\"\n" + text); },
                    ThrowsMessage<Mistake>(AllOf(StartsWith("bank.txt:2: "), HasSubstr(message))));
    }
}

} // namespace
} // namespace velmora::banks
