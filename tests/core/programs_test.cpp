/*
 * Checks which values, name and flags a program has after it is selected, renamed, initialised,
 * recalled or replaced by a factory bank. Expected values are read straight from the factory
 * banks, so they do not depend on the plugin under test. Edits stay with a program when another is
 * selected and are dropped when it is selected again. The recalls switch between the program as
 * loaded and the state that was left.
 */
#include "core/factory_banks.h"
#include "support/test_plugin.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::TestPlugin;

constexpr Param kKnob = Param::FilterFrequency;

float factoryValue(int bank, int program, Param param) {
    return factoryProgramValues(bank, program)[indexOf(param)];
}

TEST(Programs, SelectingDropsEditsButKeepsTheName) {
    TestPlugin synth;
    EXPECT_EQ(synth.text(EffectOpcode::GetProgramName), "ELEMENT-1");
    synth.setProgram(5);
    EXPECT_FALSE(synth->hasEditedPrograms());
    synth.set(kKnob, 0.123f);
    // Leaving program 5 keeps its edit, which is why the plugin now counts it as edited. Coming
    // back is what drops it.
    synth.setProgram(6);
    EXPECT_TRUE(synth->hasEditedPrograms());

    synth.setProgram(5);
    EXPECT_FALSE(synth->hasEditedPrograms());
    synth->setProgramName("Mine");
    // Selecting the current program again loads its values but spares the new name; -1 and 128 are
    // out of range and ignored.
    for (const int program : {5, -1, 128})
        synth->setProgram(program);
    EXPECT_EQ(synth.get(kKnob), factoryValue(0, 5, kKnob));
    EXPECT_EQ(synth.text(EffectOpcode::GetProgramName), "Mine");
    EXPECT_FALSE(synth->isPresetModified());
    // The name alone makes the program count as edited, although the preset is not marked as
    // modified.
    EXPECT_TRUE(synth->hasEditedPrograms());
}

TEST(Programs, NamesAreCutAndNeverEmpty) {
    TestPlugin synth;
    // A name ends at the first control or non-ASCII character, or after 24 characters. The last
    // case leaves nothing over and so keeps the name from the case before it, which makes the
    // order matter.
    for (const auto& [given, kept] : {std::pair{"123456789012345678901234567890", "123456789012345678901234"},
                                      {"Gr\xfcn", "Gr"},
                                      {"Short\tname", "Short"},
                                      {"\n", "Short"}}) {
        synth.dispatch(EffectOpcode::SetProgramName, 0, 0, const_cast<char*>(given));
        EXPECT_EQ(synth.text(EffectOpcode::GetProgramNameIndexed, 0), kept);
    }

    std::vector<char> unterminated(255, 'a'); // read no further than the host's buffer
    synth.dispatch(EffectOpcode::SetProgramName, 0, 0, unterminated.data());
    EXPECT_EQ(synth.text(EffectOpcode::GetProgramNameIndexed, 0), std::string(24, 'a'));
}

TEST(Programs, AFactoryBankReplacesAllProgramsAndIdentifiesItself) {
    TestPlugin synth;
    synth.setProgram(9);
    synth->loadFactoryBank(2);
    EXPECT_EQ(synth.getProgram(), 0);
    EXPECT_EQ(synth->programName(98), "Default");
    synth.setProgram(7);
    // The bank number is still known after a program change, because each program carries it in
    // its FactoryBank parameter.
    EXPECT_EQ(synth->getFactoryBankIndex(), 2);
    EXPECT_EQ(synth.get(Param::FactoryBank), factoryValue(2, 7, Param::FactoryBank));
}

TEST(Programs, InitAndTheTwoRecallsSwitchBetweenStates) {
    constexpr auto kKeptByInit = static_cast<Param>(640);
    TestPlugin synth;
    synth->loadFactoryBank(3);
    synth.settle();
    const ProgramName loadedName = synth->programName(0);
    synth.set(Param::MainPanning, 0.9f);
    synth.set(kKeptByInit, 0.6f);

    // Init replaces values and name but leaves the bank and parameter 640 alone, and it counts as
    // a modification.
    synth->initPreset();
    EXPECT_EQ(synth.get(Param::MainPanning), 0.5f);
    EXPECT_EQ(synth.get(kKeptByInit), 0.6f);
    EXPECT_EQ(synth->programName(0), "Default");
    EXPECT_EQ(synth->getFactoryBankIndex(), 3);
    EXPECT_TRUE(synth->isPresetModified());

    // An edit on top of the initialised state, to tell it from a fresh init when it is recalled
    // below.
    synth.set(kKnob, 0.123f);
    synth->recallOriginalPreset();
    EXPECT_EQ(synth.get(kKnob), factoryValue(3, 0, kKnob));
    EXPECT_EQ(synth.get(kKeptByInit), 0.6f);
    EXPECT_EQ(synth->programName(0), loadedName.view());
    EXPECT_FALSE(synth->isPresetModified());

    synth->recallGeneratedPreset();
    EXPECT_EQ(synth.get(kKnob), 0.123f);
    EXPECT_EQ(synth->programName(0), "Default");
    EXPECT_EQ(synth->getFactoryBankIndex(), 3);
    EXPECT_TRUE(synth->isPresetModified());
}

TEST(Programs, ARecallNeverBringsTheNameOfTheProgramBefore) {
    TestPlugin synth;
    synth.settle();
    synth.setProgram(2);
    // There is no earlier state of program 2 to go back to, so its own name has to stay.
    synth->recallGeneratedPreset();
    EXPECT_EQ(synth->programName(2), "Sinus waveform");
}

TEST(Programs, AMidiProgramChangeIsAppliedAtOnceUnlessSwitchedOff) {
    TestPlugin synth;
    synth.sendMidi(0xC0, 11);
    // A single frame is enough to hand the event over.
    synth.render(1);
    EXPECT_EQ(synth.getProgram(), 11);
    EXPECT_FALSE(synth->isProgramChangePending());

    synth->settings().set(Option::PresetMidi, false);
    synth.sendMidi(0xC0, 12);
    synth.render(1);
    EXPECT_EQ(synth.getProgram(), 11);
}

} // namespace
} // namespace velmora
