#pragma once

#include "params/relaxed.h"

#include <array>
#include <cstdint>
#include <string>

namespace velmora {

/// The switches of the settings screen, named as they are stored.
enum class Option { NormalFont, NormalText, Key, Big, Capture, WarningLevel, PresetMidi, BankMidi, OldArpFix };

enum class Folder { Bank, Preset, Sample, Ecs, Arp, Fx, Tuning };

/// The user's settings, with their defaults and ranges applied.
///
/// The const operations read from memory, so the audio thread may call them. The options and the A4 reference are
/// one copy for all instances in the process; the folders are as they were when this instance was created.
class Settings {
public:
    static constexpr int kDefaultA4 = 440;

    /// Stores the defaults of the folders that have no value yet, so that a user finds them to edit.
    Settings();

    /// Takes up what was written to the store by others.
    void refresh();

    bool isOn(Option option) const;
    void set(Option option, bool on);

    /// In hertz. Outside 10..10000 it is 440.
    int a4Reference() const;
    void setA4Reference(int hertz);

    /// The stored receive channel: 1..16, or 0 for all. `APlugin::reloadMidiChannel` puts it to use.
    int readMidiChannel();
    void writeMidiChannel(int channel);

    /// Native paths.
    const std::string& folder(Folder kind) const { return folders[static_cast<int>(kind)]; }
    const std::string& helpFilePath() const { return helpFile; }

private:
    void loadDirectorySettings();

    std::array<std::string, static_cast<int>(Folder::Tuning) + 1> folders;
    std::string helpFile;
    Relaxed<std::uint64_t> revisionRead;
};

} // namespace velmora
