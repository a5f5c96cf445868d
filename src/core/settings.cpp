/*
 * Keeps the user's settings in step with the platform's store. The options and the A4 reference
 * live in a copy that all instances share: the constructor and `refresh()` fill it from the store,
 * and the setters write the store first and then the copy. The folders and the help path are read
 * once, at construction. The MIDI channel bypasses the copy and goes to the store at each call.
 */
#include "core/settings.h"

#include "platform/os/files.h"
#include "platform/os/settings_store.h"

namespace velmora {
namespace {

struct OptionInfo {
    std::string_view name;
    bool onByDefault;
};

/// In the order of `Option`.
constexpr std::array<OptionInfo, static_cast<int>(Option::OldArpFix) + 1> kOptions{{
    {"Normal Font", false},
    {"Normal Text", false},
    {"Key", false},
    {"Big", false},
    {"Capture", false},
    {"WarningLevel", false},
    {"PresetMidi", true},
    {"BankMidi", true},
    {"OldArpFix", false},
}};

struct PathInfo {
    std::string_view name;
    std::size_t maxLength;
};

/// In the order of `Folder`.
constexpr std::array<PathInfo, static_cast<int>(Folder::Tuning) + 1> kFolders{{
    {"BankDir", 255},
    {"PresetDir", 255},
    {"SampleDir", 127},
    {"ECSDir", 127},
    {"ArpDir", 127},
    {"FxDir", 127},
    {"Tuning", 255},
}};
constexpr PathInfo kHelpFile{"Help", 127};

constexpr std::string_view kDefaultFolder = "C:";
constexpr std::string_view kA4Name = "A4";
constexpr std::string_view kMidiChannelName = "Midi Channel";
constexpr std::uint32_t kMidiChannelCount = 16;

// The copy that all instances share.
std::array<Relaxed<bool>, kOptions.size()> options;
Relaxed<int> a4 = Settings::kDefaultA4;

const OptionInfo& infoOf(Option option) {
    return kOptions[static_cast<int>(option)];
}

bool readOption(const OptionInfo& option) {
    const std::string text = regReadString(option.name);
    // Text other than the one that flips the option gives its default, so an empty value or a
    // lower-case "n" leaves `PresetMidi` on.
    return option.onByDefault ? text != "N" : text == "Y";
}

int validA4(std::int64_t hertz) {
    // The 64-bit parameter takes a 32-bit number, signed or not, without wrapping before the test.
    // Both ends are allowed: 10000 stays, 10001 becomes 440.
    return hertz >= 10 && hertz <= 10000 ? static_cast<int>(hertz) : Settings::kDefaultA4;
}

/// Empty if there is none, or if it is longer than the setting may be.
std::string readPath(const PathInfo& info) {
    std::string stored = regReadString(info.name);
    return stored.size() <= info.maxLength ? stored : "";
}

/// A folder without a usable value gets the default, which is stored for the user to find and edit.
std::string readFolder(const PathInfo& info) {
    std::string stored = readPath(info);
    // A path that was too long arrives here as empty too, so the default replaces it in the store.
    if (stored.empty()) {
        stored = kDefaultFolder;
        regWriteString(info.name, stored);
    }
    return nativePath(stored);
}

void storeIfEmpty(std::string_view name, std::string_view text) {
    if (regReadString(name).empty())
        regWriteString(name, text);
}

void readSharedCopy() {
    for (std::size_t i = 0; i < kOptions.size(); ++i)
        options[i] = readOption(kOptions[i]);
    a4 = validA4(regReadDword(kA4Name));
}

} // namespace

Settings::Settings() {
    loadDirectorySettings();
    // Taken before the values are read: a change that lands in between then shows as a new
    // revision at the next `refresh()` instead of being missed.
    revisionRead = settingsRevision();
    readSharedCopy();
}

void Settings::loadDirectorySettings() {
    const SettingsBatch batch;
    for (std::size_t i = 0; i < kFolders.size(); ++i)
        folders[i] = readFolder(kFolders[i]);
    // Unlike a folder, a missing help path gets no default, and nothing is stored for it.
    helpFile = nativePath(readPath(kHelpFile));
    storeIfEmpty(infoOf(Option::WarningLevel).name, "N");
}

void Settings::refresh() {
    const std::uint64_t revision = settingsRevision();
    if (revision == revisionRead)
        return;
    revisionRead = revision;
    readSharedCopy();
}

bool Settings::isOn(Option option) const {
    return options[static_cast<int>(option)];
}

void Settings::set(Option option, bool on) {
    regWriteString(infoOf(option).name, on ? "Y" : "N");
    options[static_cast<int>(option)] = on;
}

int Settings::a4Reference() const {
    return a4;
}

void Settings::setA4Reference(int hertz) {
    regWriteDword(kA4Name, validA4(hertz));
    a4 = validA4(hertz);
}

int Settings::readMidiChannel() {
    const std::uint32_t channel = regReadDword(kMidiChannelName);
    // The number is unsigned, so one stored as negative is far above 16 and also gives 0.
    return channel <= kMidiChannelCount ? static_cast<int>(channel) : 0;
}

void Settings::writeMidiChannel(int channel) {
    regWriteDword(kMidiChannelName, channel);
}

} // namespace velmora
