/*
 * Holds settings in two maps: `saved` is what the last reading found, and `unsaved` is what was
 * set here and not yet written. Lookups try `unsaved` first. Saving locks the folder, reads the
 * file again, lays the unsaved values over it and replaces the whole file. Nothing here guards the
 * maps between threads, so callers must take turns.
 */
#include "platform/os/linux/settings_file.h"

#include "platform/os/files.h"
#include "platform/os/linux/file_descriptor.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>

namespace velmora {
namespace {

constexpr std::size_t kMaxFileSize = 1 << 20;

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r";
    // For text of blanks only, the search finds nothing and the minimum removes everything. The
    // last line then yields npos + 1, which is 0, and so an empty result.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

/// Waits for the other writers, but not for ever: one of them may have been stopped. The lock ends with `folder`.
bool takeTurn(const FileDescriptor& folder) {
    // 2000 pauses of 1000 microseconds make a wait of at least two seconds before giving up.
    constexpr int kAttempts = 2000;
    constexpr useconds_t kPause = 1000;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        // On a file system without locks, writing is still better than not.
        if (::flock(folder.get(), LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK)
            return true;
        ::usleep(kPause);
    }
    return false;
}

} // namespace

void SettingsFile::refresh(const std::string& newPath) {
    if (newPath != path) {
        path = newPath;
        // Values not yet saved under the old path are dropped, not carried over to the new one.
        unsaved.clear();
        read();
    } else if (stampOf(path) != stamp) {
        read();
    }
}

std::string SettingsFile::get(std::string_view name) const {
    for (const Values* values : {&unsaved, &saved})
        if (const auto found = values->find(name); found != values->end())
            return found->second;
    return {};
}

void SettingsFile::set(std::string_view name, std::string value) {
    unsaved.insert_or_assign(std::string(name), std::move(value));
    ++changeCount;
}

void SettingsFile::save() {
    if (unsaved.empty())
        return;
    const auto folderPath = std::filesystem::path(path).parent_path();
    std::error_code ignored;
    std::filesystem::create_directories(folderPath, ignored);
    // The folder is locked, not the file: each replacement puts a new file under the name, and a
    // lock on the old one would no longer hold others back.
    const FileDescriptor folder(::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.isOpen() || !takeTurn(folder))
        return;

    // Read under the lock, so that values which other processes saved meanwhile are kept.
    read();
    Values merged = unsaved;
    // Inserting skips names that are already there, so values set here win over those in the file.
    merged.insert(saved.begin(), saved.end());
    std::string text;
    for (const auto& [name, value] : merged)
        text += name + '=' + value + '\n';

    // After a failure the values stay in `unsaved` for a later save. After success, reading again
    // also updates the stamp, so the process's own write is not taken for a foreign change.
    if (replaceFile(path, text)) {
        unsaved.clear();
        read();
    }
}

SettingsFile::Stamp SettingsFile::stampOf(const std::string& path) {
    struct stat status {};
    // A missing file has a stamp of zeros, so its appearance shows as a change.
    if (::stat(path.c_str(), &status) != 0)
        return {};
    return {status.st_ino, status.st_size, status.st_ctim.tv_sec, status.st_ctim.tv_nsec};
}

SettingsFile::Values SettingsFile::parse(std::string_view text) {
    Values values;
    while (!text.empty()) {
        const std::string_view line = text.substr(0, text.find('\n'));
        // The last line may lack its newline, hence the minimum.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        const std::size_t equals = line.find('=');
        // The first equals sign divides the line: "a=b=c" gives "a" the value "b=c". Of duplicate
        // names the last one counts.
        if (equals != std::string_view::npos && line.find('\0') == std::string_view::npos)
            values[std::string(trimmed(line.substr(0, equals)))] = trimmed(line.substr(equals + 1));
    }
    return values;
}

void SettingsFile::read() {
    stamp = stampOf(path); // first, so that a change during the reading is noticed next time
    saved = parse(readFile(path, kMaxFileSize).value_or(""));
    ++changeCount;
}

} // namespace velmora
