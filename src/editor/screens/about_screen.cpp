/*
 * Builds the screen for the version line, the option switches, the MIDI channel and the tuning.
 * Its controls read and write the plugin's settings instead of going through the usual parameter
 * binding. A change is written to the settings first, and the plugin is then told to take it up
 * where it needs to. Refreshing runs the other way and copies the stored state back into the
 * controls.
 */
#include "editor/screens/about_screen.h"

#include "editor/layout/about_screen.h"
#include "params/names.h"

namespace velmora {

using namespace layout;

namespace {

constexpr auto MidiChannelNames =
    namesOf("Omni", "CH 01", "CH 02", "CH 03", "CH 04", "CH 05", "CH 06", "CH 07", "CH 08", "CH 09", "CH 10", "CH 11",
            "CH 12", "CH 13", "CH 14", "CH 15", "CH 16");

// The constructor creates one switch for each pair, so a further option needs only its layout
// entry and a line here.
constexpr std::pair<LayoutEntry, Option> kOptionSwitches[] = {
    {kWhiteTextSwitch, Option::NormalFont},
    {kNormalTextSwitch, Option::NormalText},
    {kBigScreenSwitch, Option::Big},
    {kKeyboardSwitch, Option::Key},
    {kBankWarningSwitch, Option::WarningLevel},
    {kProgramChangeSwitch, Option::PresetMidi},
    {kBankChangeSwitch, Option::BankMidi},
    {kOldArpSwitch, Option::OldArpFix},
    {kCaptureSwitch, Option::Capture},
};

constexpr int kVersionFontSize = 14;

// Takes one byte for each part of the number, the highest first: 0x020103 reads as 2.1.3. Bits
// above the lowest 24 are not shown.
std::string versionLine(int version) {
    const auto part = [version](int shift) { return std::to_string(version >> shift & 0xFF); };
    return " PC VST v" + part(16) + "." + part(8) + "." + part(0) + ", 32Bits 7NX";
}

} // namespace

AboutScreen::AboutScreen(const SectionContext& context, CFrame& frame, Navigation& navigation)
    : ScreenPanel(context, frame, navigation, Screen::About, SkinImage::AboutBackground) {
    // Created before the other controls and so beneath them: it gets the clicks that they leave
    // over.
    create<CKickButton>(rectOf(kAboutBackButton), &host, kAboutBackButton.tag).onPress([&navigation] {
        navigation.showMainScreen();
    });
    createTextButton(kVersionDisplay, {.systemFont = true, .ink = TextInk::Grey, .fontSize = kVersionFontSize})
        ->setLabel(versionLine(plugin.getVendorVersion()));
    for (const auto& [entry, option] : kOptionSwitches)
        createOptionSwitch(entry, option);
    createMidiChannelMenu();
    createTuningControls();
}

void AboutScreen::createOptionSwitch(const LayoutEntry& entry, Option option) {
    createOnOffButton(entry)
        .onChange([this, option](CControl& light) {
            // The setting is stored for every switch. Only a switch whose tag is also a parameter
            // index goes on to report an edit to the host.
            plugin.settings().set(option, light.getValue() > 0.5f);
            if (isParameterIndex(light.getTag()))
                automate(paramOf(light), light.getValue());
        })
        .onRefresh([this, option](CControl& light) { light.setValue(plugin.settings().isOn(option)); })
        .unlisted();
}

void AboutScreen::createMidiChannelMenu() {
    createMenu(kMidiChannelMenu, MidiChannelNames)
        .onChange([this](COptionMenu& menu) {
            // The setting has to be written before the plugin reloads it. The menu index is stored
            // as it is, so 0 is Omni and 1 is CH 01.
            plugin.settings().writeMidiChannel(menu.getCurrent());
            plugin.reloadMidiChannel();
        })
        .onRefresh(
            [this](COptionMenu& menu) { menu.setValue(static_cast<float>(plugin.settings().readMidiChannel())); });
}

void AboutScreen::createTuningControls() {
    const TextButtonStyle style{.systemFont = true};
    createKickButton(kTuningResetButton).onPress([this] { plugin.resetTuning(); });
    createTextButton(kTuningNameDisplay, style)
        .onPress([this] { plugin.loadTuningFile(dialogs()); })
        .onRefresh([this](zephTextButton& display) { display.setLabel(plugin.getTuningName()); });
    createTextButton(kA4Display, style).onPress([this] { askForA4(); }).onRefresh([this](zephTextButton& display) {
        display.setLabel(std::to_string(plugin.settings().a4Reference()) + "hz");
    });
}

void AboutScreen::askForA4() {
    dialogs().textInputDialog("A4 Tuning", "HZ", "440", [this](const std::string& answer) {
        plugin.settings().setA4Reference(leadingInteger(answer));
        plugin.updateA4Reference();
        // The answer arrives in a callback, after the press has been dealt with, so the display is
        // brought up to date here.
        refresh();
    });
}

} // namespace velmora
