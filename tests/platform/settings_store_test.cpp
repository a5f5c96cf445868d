/*
 * Tests the settings file through the functions that read and write it: its exact text, several
 * processes writing at once, damaged content, and a file that cannot be written. Some tests go
 * around the store and change the file directly, so the store has to notice what others did.
 */
#include "platform/os/files.h"
#include "platform/os/settings_store.h"
#include "support/temporary_settings.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velmora {
namespace {

using test::TemporarySettings;

// The child leaves through _exit, so it does not run the parent's exit handlers or go on with the
// tests.
template <typename Work>
pid_t startProcess(Work work) {
    const pid_t child = fork();
    if (child == 0) {
        work();
        _exit(0);
    }
    return child;
}

TEST(SettingsStore, KeepsNamesAndTypesInATextFile) {
    {
        const SettingsBatch batch;
        regWriteString("BankDir", " /a=b ");
        // The largest unsigned 32-bit number, which a signed conversion would turn into -1.
        regWriteDword("Midi Channel", 4294967295);
        regWriteMidiMap(7, 61);
    }
    EXPECT_EQ(readFile(TemporarySettings::filePath(), 1000),
              "BankDir=\" /a=b \"\nMidi Channel=4294967295\nMidi\\7=61\n");
    EXPECT_EQ(regReadString("BankDir"), " /a=b ");
    EXPECT_EQ(regReadDword("Midi Channel"), 4294967295);
    EXPECT_EQ(regReadMidiMap(7), 61);
    EXPECT_EQ(regReadMidiMap(70), 0);
}

TEST(SettingsStore, ProcessesThatWriteAtOnceLoseNothing) {
    constexpr int kWriters = 3;
    constexpr int kValues = 30;
    const std::uint64_t revision = settingsRevision();
    std::vector<pid_t> writers;
    for (int writer = 0; writer < kWriters; ++writer)
        writers.push_back(startProcess([=] {
            // The writers interleave: writer 1 takes 1, 4, 7 up to 28. One that saved an outdated
            // copy of the file would drop the others' values.
            for (int controller = writer; controller < kValues; controller += kWriters)
                regWriteMidiMap(controller, controller + 1);
        }));
    for (const pid_t writer : writers)
        waitpid(writer, nullptr, 0);

    EXPECT_NE(settingsRevision(), revision);
    for (int controller = 0; controller < kValues; ++controller)
        EXPECT_EQ(regReadMidiMap(controller), controller + 1);
}

TEST(SettingsStore, ADamagedFileGivesWhatCanStillBeRead) {
    using namespace std::literals;
    regWriteDword("A4", 432);
    // The sv suffix keeps the zero bytes. Numbers with trailing letters or too many digits read as
    // 0, while blanks and the carriage return around a name or value are dropped.
    replaceFile(TemporarySettings::filePath(), "\xff\0=\0\n=\nA4=44x\nMidi\\1=99999999999\n Big = Y\r\nKey=\""sv);
    EXPECT_EQ(regReadDword("A4"), 0);
    EXPECT_EQ(regReadMidiMap(1), 0);
    EXPECT_EQ(regReadString("Big"), "Y");

    // The line break inside the value must not turn its second half into a setting of its own.
    regWriteString("Help", "one\nA4=100");
    EXPECT_EQ(regReadDword("A4"), 0);
    EXPECT_EQ(regReadString("Big"), "Y");
}

TEST(SettingsStore, AValueThatCannotBeSavedStillHoldsInThisProcess) {
    // A folder in the file's place makes both reading and writing fail.
    std::filesystem::create_directories(TemporarySettings::filePath());
    EXPECT_EQ(regReadString("Big"), "");
    regWriteString("Big", "Y");
    EXPECT_EQ(regReadString("Big"), "Y");
}

} // namespace
} // namespace velmora
