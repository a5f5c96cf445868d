/*
 * Opens the settings screen by a click and works its switches, menus and displays, then checks the
 * control, the stored value and, for the MIDI channel, the sound. SettingsScreen does the opening
 * in its constructor, so each test starts there, and the last one leaves it to look at the main
 * screen again.
 */
#include "editor_test.h"
#include "platform/os/settings_store.h"
#include "support/screenshot.h"
#include "support/temporary_folder.h"

#include <fstream>

namespace velmora::test {
namespace {

struct SettingsScreen : EditorTest {
    SettingsScreen() { click(at(kAboutButton)); }
};

TEST_F(SettingsScreen, EachSwitchShowsAndStoresItsSetting) {
    const std::tuple<LayoutEntry, std::string_view, bool> switches[] = {
        {kWhiteTextSwitch, "Normal Font", false},
        {kNormalTextSwitch, "Normal Text", false},
        {kBigScreenSwitch, "Big", false},
        {kKeyboardSwitch, "Key", false},
        {kBankWarningSwitch, "WarningLevel", false},
        {kProgramChangeSwitch, "PresetMidi", true},
        {kBankChangeSwitch, "BankMidi", true},
        {kOldArpSwitch, "OldArpFix", false},
        {kCaptureSwitch, "Capture", false},
    };
    for (const auto& [entry, name, startsOn] : switches) {
        EXPECT_EQ(controlAt(at(entry)).getValue(), startsOn) << name;
        click(at(entry));
        // A first click inverts the start value, so settings that start on must be stored as "N".
        EXPECT_EQ(regReadString(name), startsOn ? "N" : "Y") << name;
        EXPECT_EQ(controlAt(at(entry)).getValue(), !startsOn) << name;
        EXPECT_TRUE(repaintsCompletely(frame())) << name;
    }
    EXPECT_THAT(takeAutomation(), testing::ElementsAre(Automation{798, 1}, Automation{796, 1}, Automation{797, 1}));
    EXPECT_EQ(labelAt(at(kVersionDisplay)), " PC VST v1.6.5, 32Bits 7NX");
    // The big screen was switched on in the loop, yet it takes effect only for an editor created
    // afterwards.
    EXPECT_EQ(editor().getRect().right, 1000);
    EXPECT_EQ(uEditor(plugin.plugin()).getRect().right, 1500);
}

TEST_F(SettingsScreen, TheMidiChannelTakesEffectAtOnce) {
    // The status byte counts channels from 0, so channel 10 is sent as 0x90 + 10 - 1 = 0x99.
    const auto isHeard = [this](int channel) {
        plugin.sendMidi(0x90 + channel - 1, 60, 127);
        return std::ranges::max(plugin.render(20000).left) > 0.001f;
    };
    pick(at(kMidiChannelMenu), {"CH 10"});
    plugin.settle();
    EXPECT_EQ(labelAt(at(kMidiChannelMenu)), "CH 10");
    // The silent channel goes first, because a note still ringing from channel 10 would be taken
    // for one from channel 1.
    EXPECT_FALSE(isHeard(1));
    EXPECT_TRUE(isHeard(10));
}

TEST_F(SettingsScreen, A4IsStoredUnlessItsDialogIsCancelled) {
    click(at(kA4Display));
    enter("432");
    EXPECT_EQ(labelAt(at(kA4Display)), "432hz");

    click(at(kA4Display));
    user().clickButton("Cancel");
    pass();
    EXPECT_EQ(regReadDword("A4"), 432u);

    click(at(kA4Display));
    // This value is refused in favour of 440, not of the 432 stored before.
    enter("20000");
    EXPECT_EQ(labelAt(at(kA4Display)), "440hz");
}

TEST_F(SettingsScreen, ATuningIsLoadedAndReset) {
    const TemporaryFolder folder;
    std::ofstream(folder / "Stretched.tun") << "[Tuning]\nnote 60=6010\n";
    click(at(kTuningNameDisplay));
    enter(folder / "Stretched.tun");
    EXPECT_THAT(labelAt(at(kTuningNameDisplay)), testing::HasSubstr("Stretched"));
    click(at(kTuningResetButton));
    EXPECT_EQ(labelAt(at(kTuningNameDisplay)), "Default Tuning");
}

TEST_F(SettingsScreen, TheMainScreenIsUpToDateOnTheWayBack) {
    hostChooses(Param::FilterType, FilterType::Vocal);
    hostSets(Param::FilterDistortion, 1);
    click(background());
    EXPECT_EQ(labelAt(at(kVowelDisplay)), "U");
}

} // namespace
} // namespace velmora::test
