#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The user's settings, shared by all instances and hosts: the registry on Windows, a text file elsewhere.
// Any thread but the audio thread may call these. Failures are silent: what cannot be read is empty or 0.

namespace velmora {

std::string regReadString(std::string_view name);
void regWriteString(std::string_view name, std::string_view text);

std::uint32_t regReadDword(std::string_view name);
void regWriteDword(std::string_view name, std::uint32_t value);

/// The index of the parameter that a MIDI controller drives; 0 for none.
std::uint32_t regReadMidiMap(int controller);
void regWriteMidiMap(int controller, std::uint32_t parameterIndex);

/// Differs from its last answer when a value may have been written since, by any process. Cheap enough to poll.
std::uint64_t settingsRevision();

/// While one lives, the store may collect writes and save them together when it ends.
class SettingsBatch {
public:
    SettingsBatch();
    SettingsBatch(const SettingsBatch&) = delete;
    SettingsBatch& operator=(const SettingsBatch&) = delete;
    ~SettingsBatch();
};

} // namespace velmora
