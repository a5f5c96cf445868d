/*
 * Checks what a settings object reads from the stored values, what it writes back for missing or
 * unusable ones, and when a plug-in notices a change. The tests write raw values first and then
 * build or refresh a settings object, since values written behind its back count only from then
 * on. The last test replaces the whole settings file, as another process would.
 */
#include "platform/os/files.h"
#include "platform/os/settings_store.h"
#include "support/temporary_settings.h"
#include "support/test_plugin.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(Settings, TheFirstInstanceStoresTheDefaultFolders) {
    setenv("HOME", "/home/me", 1);
    regWriteString("SampleDir", "C:\\Samples");
    // The lengths are 255 and 128 characters. The first is accepted as the bank folder, while the
    // second is too long for the arp folder and gives way to the default.
    const std::string longest = "/" + std::string(254, 'b'), tooLong = "/" + std::string(127, 'a');
    regWriteString("BankDir", longest);
    regWriteString("ArpDir", tooLong);
    const Settings settings;
    for (const char* name : {"PresetDir", "ECSDir", "ArpDir", "FxDir", "Tuning"})
        EXPECT_EQ(regReadString(name), "C:") << name;
    EXPECT_EQ(regReadString("WarningLevel"), "N");
    EXPECT_EQ(settings.folder(Folder::Tuning), "/home/me");
    // A stored "C:" stands for the home folder and backslashes become slashes, so "C:\Samples"
    // reads as "/home/me/Samples".
    EXPECT_EQ(settings.folder(Folder::Sample), "/home/me/Samples");
    EXPECT_EQ(settings.folder(Folder::Bank), longest);
    EXPECT_EQ(settings.folder(Folder::Arp), "/home/me");
    EXPECT_EQ(settings.helpFilePath(), "");
}

TEST(Settings, OnlyTheExactLetterOverridesADefault) {
    Settings settings;
    // Capture is off by default and PresetMidi on, so a text such as "y" or "Yes" must leave the
    // two options in different states.
    for (const std::string_view text : {"", "y", "n", "Yes", "Y", "N"}) {
        regWriteString("Capture", text);
        regWriteString("PresetMidi", text);
        settings.refresh();
        EXPECT_EQ(settings.isOn(Option::Capture), text == "Y") << text;
        EXPECT_EQ(settings.isOn(Option::PresetMidi), text != "N") << text;
    }
}

TEST(Settings, NumbersOutOfRangeGiveTheirDefaults) {
    struct Case {
        std::uint32_t stored;
        int a4, channel;
    };
    Settings settings;
    // The A4 reference accepts 10 to 10000 and otherwise falls back to 440. The MIDI channel
    // accepts up to 16 and otherwise becomes 0.
    for (const Case& c : {Case{9, 440, 9},
                          {10, 10, 10},
                          {16, 16, 16},
                          {17, 17, 0},
                          {10000, 10000, 0},
                          {10001, 440, 0},
                          {0xFFFFFFFF, 440, 0}}) {
        regWriteDword("A4", c.stored);
        regWriteDword("Midi Channel", c.stored);
        settings.refresh();
        EXPECT_EQ(settings.a4Reference(), c.a4);
        EXPECT_EQ(settings.readMidiChannel(), c.channel);
    }
}

TEST(Settings, ChangesArriveAtOnceFromThisProcessAndAtResumeOrIdleFromAnother) {
    test::TestPlugin one;
    test::TestPlugin other;
    one->setOldArpFix(true);
    EXPECT_TRUE(other->settings().isOn(Option::OldArpFix));

    replaceFile(test::TemporarySettings::filePath(), "Big=\"Y\"\n");
    other.resume();
    EXPECT_TRUE(other->settings().isOn(Option::Big));

    replaceFile(test::TemporarySettings::filePath(), "A4=432\n");
    other.idleEditor();
    EXPECT_EQ(other->settings().a4Reference(), 432);
}

} // namespace
} // namespace velmora
