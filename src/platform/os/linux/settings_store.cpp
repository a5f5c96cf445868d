/*
 * Offers typed settings on top of one SettingsFile for the whole process. Reads and writes take
 * the mutex and refresh the file first, so changes by other processes are seen. A write is saved
 * at once unless its thread has a SettingsBatch open; the outermost batch then saves when it ends.
 */
#include "platform/os/settings_store.h"

#include "platform/os/linux/settings_file.h"

#include <charconv>
#include <cstdlib>
#include <mutex>

// In the file a string is in double quotes and a number is decimal:
//
//   A4=432
//   Capture="Y"
//   Midi\74=61

namespace velmora {
namespace {

// Guards `file`. It is not recursive, so code that holds it must not call readValue or writeValue.
std::mutex mutex;
SettingsFile file;
// Counted per thread, so a batch does not hold up saves by other threads. Such a save also writes
// the batch's values so far, as they share one file object.
thread_local int openBatches = 0;

/// Empty for a process without a home, whose settings then last as long as it does.
std::string settingsPath() {
    constexpr const char* kFile = "/Kelvro/Velmora-7NX/settings.txt";
    // A relative folder is passed over, since it would change with the working directory.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config == '/')
        return std::string(config) + kFile;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.config" + kFile;
    return {};
}

std::string readValue(std::string_view name) {
    const std::scoped_lock lock(mutex);
    file.refresh(settingsPath());
    std::string value = file.get(name);
    // A lone quote mark is both front and back, so the length test leaves it as it is. Unquoted
    // values are returned unchanged.
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

void writeValue(std::string_view name, std::string value) {
    const std::scoped_lock lock(mutex);
    file.refresh(settingsPath());
    file.set(name, std::move(value));
    if (openBatches == 0)
        file.save();
}

std::string controllerName(int controller) {
    return "Midi\\" + std::to_string(controller);
}

} // namespace

std::string regReadString(std::string_view name) {
    return readValue(name);
}

void regWriteString(std::string_view name, std::string_view text) {
    // A line break would end the entry in the file, so the text is cut there. Inner quotes need no
    // escape, as reading strips only the outer pair.
    const std::string firstLine(text.substr(0, text.find('\n')));
    writeValue(name, '"' + firstLine + '"');
}

std::uint32_t regReadDword(std::string_view name) {
    const std::string text = readValue(name);
    const char* const end = text.data() + text.size();
    std::uint32_t value = 0;
    // The whole text must be a number: "12x" and an empty text give 0. One too large for 32 bits
    // also gives 0, because from_chars then leaves `value` untouched.
    return std::from_chars(text.data(), end, value).ptr == end ? value : 0;
}

void regWriteDword(std::string_view name, std::uint32_t value) {
    writeValue(name, std::to_string(value));
}

std::uint32_t regReadMidiMap(int controller) {
    return regReadDword(controllerName(controller));
}

void regWriteMidiMap(int controller, std::uint32_t parameterIndex) {
    regWriteDword(controllerName(controller), parameterIndex);
}

std::uint64_t settingsRevision() {
    const std::scoped_lock lock(mutex);
    // Without this, changes by other processes would not be counted until the next read or write.
    file.refresh(settingsPath());
    return file.revision();
}

SettingsBatch::SettingsBatch() {
    ++openBatches;
}

SettingsBatch::~SettingsBatch() {
    // An inner batch leaves the saving to the outermost one.
    if (--openBatches > 0)
        return;
    // An exception that left a destructor would end the program.
    try {
        const std::scoped_lock lock(mutex);
        file.save();
    } catch (const std::exception&) {
        // Out of memory: the values wait for the next write.
    }
}

} // namespace velmora
