/*
 * Saves a plugin's state and restores it into a second instance, in the ways a host may do it: as
 * a bank chunk, as a chunk followed by a program number, or as a list of parameters. A chunk holds
 * an entry per program, with its values first and its name behind them. Restored instances play
 * for a second before they are compared, so that pending changes are applied. The last tests patch
 * or shorten chunks to see what the plugin accepts.
 */
#include "support/test_plugin.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>

namespace velmora {
namespace {

using test::TestPlugin;

constexpr Param kKnob = Param::FilterFrequency;
// 1024 floats of 4 bytes make 4096, where the name starts; its 32 bytes bring the entry to 4128.
constexpr std::size_t kEntrySize = 4128;
constexpr std::size_t kNameOffset = 4096;

void playForASecond(TestPlugin& synth) {
    synth.render(static_cast<std::size_t>(synth.settings().sampleRate));
}

// Touches a knob, a switch, an effect type, a chord note and the name, so that each kind has to
// survive the trip.
void edit(TestPlugin& synth) {
    synth.set(kKnob, 0.123f);
    synth.set(Param::Osc2On, 1);
    synth.set(Param::FxType, choiceValue(Param::FxType, 1));
    synth.set(Param::ChordNotes + 3, 0.3f);
    synth->setProgramName("Mine");
}

// Writes past the setter, so values that it would limit or snap can get into a chunk. The index
// may go up to 1023, the last float before the name.
void writeValue(std::vector<std::byte>& chunk, int program, int index, float value) {
    std::memcpy(&chunk[program * kEntrySize + index * sizeof value], &value, sizeof value);
}

TEST(SavedState, ComesBackFromAChunk) {
    TestPlugin saved("REAPER");
    edit(saved);

    TestPlugin restored("REAPER");
    ASSERT_TRUE(restored.setChunk(saved.getChunk()));
    playForASecond(restored);
    EXPECT_EQ(restored->params().all(), saved->params().all());
    EXPECT_EQ(restored->programName(0), "Mine");
    EXPECT_EQ(restored.getChunk(), saved.getChunk());
}

TEST(SavedState, ComesBackFromAChunkAndAProgramNumberUntilAFactoryBankIsLoaded) {
    TestPlugin saved("REAPER");
    saved->loadFactoryBank(3);
    saved.setProgram(7);
    edit(saved);

    TestPlugin restored("REAPER");
    restored.setChunk(saved.getChunk());
    // Selecting a program normally drops its edits. After a chunk it has to return to what the
    // chunk holds, as a host may send the program number last.
    restored.setProgram(7);
    playForASecond(restored);
    EXPECT_EQ(restored->params().all(), saved->params().all());
    EXPECT_EQ(restored->getFactoryBankIndex(), 3);
    EXPECT_TRUE(restored->hasEditedPrograms());

    restored.set(kKnob, 0.9f);
    // Reloading also goes back to the chunk's value of 0.123, not to the factory's.
    restored.set(Param::ReloadProgram, 1);
    EXPECT_EQ(restored.get(kKnob), 0.123f);

    // Loading a bank ends the chunk's hold on the programs, even when it is the same bank.
    restored->loadFactoryBank(3);
    restored.setProgram(7);
    EXPECT_NE(restored.get(kKnob), 0.123f);
}

TEST(SavedState, ComesBackFromParameters) {
    const struct {
        int bank, program;
        float reloadCommand; // keeps the value with which it was last given
    } cases[] = {{0, 7, 0}, {3, 0, 0}, {3, 7, 0}, {0, 7, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        TestPlugin saved;
        saved->loadFactoryBank(c.bank);
        saved.setProgram(c.program);
        // Given before the edits, which a reload would drop. With a value of 1 the command is also
        // among the parameters sent to the other instance, where it must not undo them.
        saved.set(Param::ReloadProgram, c.reloadCommand);
        edit(saved);

        // The parameters arrive before the plugin is resumed, and the bank is known just from the
        // FactoryBank parameter among them.
        TestPlugin restored(host::HostSettings{.resumed = false});
        restored.setProgram(c.program);
        restored.setParametersFrom(saved);
        restored.resume();
        playForASecond(restored);
        for (const Param param : kAllParams)
            ASSERT_EQ(restored.get(param), snapped(param, saved.get(param))) << indexOf(param);
    }
}

TEST(SavedState, BringsTheProgramsOfItsBankAlongWithItsParameters) {
    TestPlugin saved;
    saved->loadFactoryBank(3);
    saved.setProgram(7);

    TestPlugin restored;
    restored.setProgram(2);
    restored->setProgramName("Mine");
    restored.setProgram(0);
    restored.setParametersFrom(saved);
    // The name given by the user outlives the change of bank; the other programs take the names of
    // bank 3.
    for (int program = 0; program < kProgramCount; ++program)
        ASSERT_EQ(restored->programName(program).view(), program == 2 ? "Mine" : saved->programName(program).view());

    restored.setProgram(0);
    restored.setProgram(2);
    // With the bank's own name back, nothing counts as edited, so program 2 had already taken its
    // values from bank 3.
    restored->setProgramName(saved->programName(2));
    EXPECT_FALSE(restored->hasEditedPrograms());
}

TEST(BankChunk, IsOfferedToTheKnownHostsOnly) {
    // Upper and lower case make no difference, but a known name with more characters behind it
    // need not match.
    for (const auto& [product, offered] : {std::pair{"kore player", true},
                                           {"Reaper", true},
                                           {"Maschine Host", true},
                                           {"KV-Lumina", true},
                                           {"REAPER64", false},
                                           {"", false}}) {
        SCOPED_TRACE(product);
        const TestPlugin synth(product);
        EXPECT_EQ((synth.effect().flags & effFlagsProgramChunks) != 0, offered);
        // 128 programs of 4128 bytes make 528384.
        EXPECT_EQ(synth.getChunk().size(), offered ? 528384 : 0);
        EXPECT_TRUE(synth.getChunk(true).empty());
    }
}

TEST(BankChunk, AShortOneIsRefused) {
    TestPlugin synth("REAPER");
    const std::vector<std::byte> before = synth.getChunk();
    EXPECT_FALSE(synth.setChunk(std::vector<std::byte>(kBankChunkSize - 1)));
    // The size is right this time, but there is no data behind it.
    EXPECT_EQ(synth.dispatch(EffectOpcode::SetChunk, 0, kBankChunkSize, nullptr), 0);
    EXPECT_EQ(synth.getChunk(), before);
}

TEST(BankChunk, ItsValuesAndNamesAreLimited) {
    TestPlugin synth("REAPER");
    std::vector<std::byte> chunk = synth.getChunk();
    // Infinity and NaN give way to a usable value, here 0.75 and 0.5, whereas finite values are
    // limited to the range: 1e30 becomes 1 and -2 becomes 0.
    writeValue(chunk, 3, indexOf(Param::MainVolume), NAN);
    writeValue(chunk, 3, indexOf(Param::MainPanning), INFINITY);
    writeValue(chunk, 3, indexOf(Param::FilterType), 1e30f);
    writeValue(chunk, 3, indexOf(kKnob), -2);
    writeValue(chunk, 3, 1023, 0.5f);
    // Fills the whole name field and leaves no terminator. 31 characters are kept, of which the
    // host is shown 24.
    std::memset(&chunk[3 * kEntrySize + kNameOffset], 'x', 32);

    ASSERT_TRUE(synth.setChunk(chunk));
    synth.setProgram(3);
    EXPECT_EQ(synth.get(Param::MainVolume), 0.75f);
    EXPECT_EQ(synth.get(Param::MainPanning), 0.5f);
    EXPECT_EQ(synth.get(Param::FilterType), 1);
    EXPECT_EQ(synth.get(kKnob), 0);
    EXPECT_EQ(synth->programName(3), std::string(31, 'x'));
    EXPECT_EQ(synth.text(EffectOpcode::GetProgramName), std::string(24, 'x'));

    // Float 1023 lies beyond the 800 parameters, yet it has to come back in the next chunk bit for
    // bit.
    const std::size_t carried = 3 * kEntrySize + 1023 * sizeof(float);
    EXPECT_EQ(std::memcmp(&synth.getChunk()[carried], &chunk[carried], sizeof(float)), 0);
}

} // namespace
} // namespace velmora
