/*
 * Checks the factory programs that belong together. Each entry of kPairs names two programs and
 * the parameters in which they may differ; the first test compares their values, then plays the
 * same phrase on both and demands an audible distance. The second test takes programs of the same
 * name from all banks and demands the same basic instrument.
 */
#include "banks/hearing.h"

#include <gtest/gtest.h>

#include <map>

namespace velmora::test {
namespace {

/// Two programs that teach by their difference.
struct Pair {
    int bank;
    int first;
    int second;
    const char* difference; // matches the names of the parameters; effect knobs and chord notes have none
};

// A pattern that ends in "|" also matches the empty name, and so lets the nameless effect knobs or
// chord notes differ. The dot in "Osc . Fine" stands for the number of any oscillator.
constexpr Pair kPairs[] = {
    {0, 16, 17, "FX 1 .*|"},
    {0, 60, 61, "Osc 1 Sub-Osc Vol"},
    {0, 69, 70, "Osc . Fine"},
    {0, 70, 72, "Osc 2 Semi"},
    {0, 74, 75, "Osc . Fine"},
    {0, 79, 80, "Osc . Free Running"},
    {0, 81, 82, "Osc . Free Running"},
    {0, 85, 86, "Filter Type"},
    {0, 87, 88, "Filter Type"},
    {0, 88, 89, "Filter Type"},
    {0, 90, 91, "Filter Type"},
    {1, 3, 4, "Osc . Fine"},
    {1, 8, 16, "Filter (Frequency|Envelope Amt)"},
    {1, 9, 10, "Filter (Frequency|Envelope .*)"},
    {1, 12, 27, "Free Envelope 1 .*"},
    {1, 19, 20, ".* Envelope Fade"},
    {1, 36, 37, "Osc 1 Type"},
    {1, 51, 52, "Volume Envelope Attack"},
    {1, 65, 66, "Osc . Fine|Free Envelope 1 Amount"},
    {1, 71, 72, "Play Mode"},
    {1, 71, 73, "Play Mode"},
    {1, 73, 76, "Chord Mode|"},
    {1, 89, 93, "Free LFO 1 Wave"},
    {1, 99, 100, "Filter LFO Mode"},
    {1, 100, 102, "Filter LFO Mode"},
    {2, 20, 21, "Filter Type"},
    {2, 20, 22, "Vel > Filter Frequency Amt"},
    {2, 75, 76, "Port Mode"},
    {2, 75, 77, "(Play|Port) Mode"},
    {2, 77, 78, "Port Mode"},
    {3, 113, 114, "Arp Vel / Keyboard *"},
    {3, 123, 124, "Tied Mode"},
};

/// A leap between overlapping keys and a detached key, so that play modes and glides show too.
Impression phraseOn(const FactoryProgram& program) {
    // Key 48 is held while 72 is played over it, and both are up before 55 comes. The pause of
    // 0.15 s between them is played but kept out of the impression.
    FactoryPlayer player(program);
    player.noteOn(48);
    Impression impression(player.play(0.7));
    impression.add(player.hold({72}, 120, 0.7));
    player.noteOff(48);
    player.play(0.15);
    impression.add(player.hold({55}, 80, 0.7));
    return impression;
}

TEST(FactoryPairs, DifferAudiblyAndInJustWhatTheyTeach) {
    for (const Pair& pair : kPairs) {
        const FactoryProgram first{pair.bank, pair.first};
        const FactoryProgram second{pair.bank, pair.second};
        SCOPED_TRACE(first.label() + " and " + second.label());

        // "Main Volume" may differ in every pair. regex_match wants the whole name, so "Filter
        // Type" would not excuse a longer name that contains it.
        const std::regex allowed(std::string("Main Volume|") + pair.difference);
        const ProgramValues firstSound = first.sound();
        const ProgramValues secondSound = second.sound();
        for (const Param param : kAllParams) {
            const std::string name(paramInfo(param).name);
            // An allowed parameter does not have to differ; that the pair is not simply the same
            // is left to the distance below.
            EXPECT_TRUE(firstSound[indexOf(param)] == secondSound[indexOf(param)] || std::regex_match(name, allowed))
                << name;
        }
        EXPECT_GT(phraseOn(first).distanceTo(phraseOn(second)), 1);
    }
}

TEST(FactoryPairs, OfOneNameAreOneInstrument) {
    using enum Param;
    std::map<std::string, ProgramValues> firstOfName;
    // The empty pattern is found in every name, so this gives all the designed programs, bank by
    // bank.
    for (const FactoryProgram& program : designedProgramsNamed("")) {
        const ProgramValues sound = program.sound();
        // The first program of a name is stored and compared with itself; later ones get the
        // stored sound back and are compared with that.
        const ProgramValues& first = firstOfName.emplace(program.name(), sound).first->second;
        for (const Param param : {PlayMode, Osc1Type, Osc1Semi, Osc2On, Osc2Type})
            EXPECT_EQ(sound[indexOf(param)], first[indexOf(param)]) << program.label() << ": " << paramInfo(param).name;
    }
}

} // namespace
} // namespace velmora::test
