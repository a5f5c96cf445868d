/*
 * Keeps the settings as values of two registry keys, one for general settings and one below it for
 * the MIDI map. Each access opens its key through a temporary `RegistryKey` that closes it again
 * at once, so no handle is shared between threads. Writes also raise `ownWrites`, which
 * `settingsRevision` adds to the time stamps of both keys, so that a change can be noticed by
 * polling.
 */
#include "platform/os/settings_store.h"

#include <windows.h>

#include <array>
#include <atomic>

namespace velmora {
namespace {

constexpr const char* kSettingsKey = "SOFTWARE\\Kelvro\\Velmora-7NX";
constexpr const char* kControllerKey = "SOFTWARE\\Kelvro\\Velmora-7NX\\Midi";
// Without the terminator. A stored value that does not fit the buffer makes the query fail, and
// the text then reads as empty.
constexpr DWORD kLongestText = 255;

// A key's time stamp is too coarse to tell two quick writes apart.
std::atomic<std::uint32_t> ownWrites = 0;

/// A key of the current user, open for one access. If it cannot be opened, reads fail and writes are dropped.
class RegistryKey {
public:
    RegistryKey(const char* path, REGSAM access) {
        // Only writing creates a missing key; reading leaves the registry as it is.
        const LSTATUS status = access == KEY_WRITE
                                   ? RegCreateKeyExA(HKEY_CURRENT_USER, path, 0, nullptr, REG_OPTION_NON_VOLATILE,
                                                     access, nullptr, &key, nullptr)
                                   : RegOpenKeyExA(HKEY_CURRENT_USER, path, 0, access, &key);
        if (status != ERROR_SUCCESS)
            key = nullptr;
    }
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;
    ~RegistryKey() {
        if (key)
            RegCloseKey(key);
    }

    bool read(const std::string& name, void* data, DWORD capacity) const {
        return key && RegQueryValueExA(key, name.c_str(), nullptr, nullptr, static_cast<BYTE*>(data), &capacity) ==
                          ERROR_SUCCESS;
    }

    void write(const std::string& name, DWORD type, const void* data, std::size_t size) const {
        if (key)
            RegSetValueExA(key, name.c_str(), 0, type, static_cast<const BYTE*>(data), static_cast<DWORD>(size));
        // Counted after the write, so whoever sees the new count can also read the new value. A
        // failed write counts too and merely changes the revision for nothing.
        ++ownWrites;
    }

    std::uint64_t lastWritten() const {
        // Stays 0 if the key cannot be opened, for instance before anything was saved.
        FILETIME time{};
        if (key)
            RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                             nullptr, &time);
        return std::uint64_t{time.dwHighDateTime} << 32 | time.dwLowDateTime;
    }

private:
    HKEY key = nullptr;
};

std::uint32_t readDword(const char* path, const std::string& name) {
    std::uint32_t value = 0;
    // After a failed query the buffer's contents are not defined, hence the explicit 0.
    return RegistryKey(path, KEY_READ).read(name, &value, sizeof value) ? value : 0;
}

void writeDword(const char* path, const std::string& name, std::uint32_t value) {
    RegistryKey(path, KEY_WRITE).write(name, REG_DWORD, &value, sizeof value);
}

} // namespace

std::string regReadString(std::string_view name) {
    // The registry does not promise a terminator, so the last byte is never handed over.
    std::array<char, kLongestText + 2> text{};
    return RegistryKey(kSettingsKey, KEY_READ).read(std::string(name), text.data(), kLongestText + 1) ? text.data()
                                                                                                      : "";
}

void regWriteString(std::string_view name, std::string_view text) {
    // A view need not end in a zero byte, so the text is copied to get one, and the size includes
    // it. The copy lives until `write` has returned.
    RegistryKey(kSettingsKey, KEY_WRITE).write(std::string(name), REG_SZ, std::string(text).c_str(), text.size() + 1);
}

std::uint32_t regReadDword(std::string_view name) {
    return readDword(kSettingsKey, std::string(name));
}

void regWriteDword(std::string_view name, std::uint32_t value) {
    writeDword(kSettingsKey, std::string(name), value);
}

std::uint32_t regReadMidiMap(int controller) {
    return readDword(kControllerKey, std::to_string(controller));
}

void regWriteMidiMap(int controller, std::uint32_t parameterIndex) {
    writeDword(kControllerKey, std::to_string(controller), parameterIndex);
}

// A value written to the lower key leaves the upper key's stamp alone, so both are asked. Two
// quick writes from here may leave the stamps equal but still raise `ownWrites`, say from 5 to 7.
// Other processes show up through the stamps alone.
std::uint64_t settingsRevision() {
    return RegistryKey(kSettingsKey, KEY_READ).lastWritten() + RegistryKey(kControllerKey, KEY_READ).lastWritten() +
           ownWrites;
}

// Each value is written by itself, so there is nothing to collect.
SettingsBatch::SettingsBatch() = default;
SettingsBatch::~SettingsBatch() = default;

} // namespace velmora
