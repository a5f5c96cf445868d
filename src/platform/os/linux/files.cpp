/*
 * Translates stored paths, reads files up to a limit and replaces them, all with POSIX calls. A
 * replacement is written to a temporary file beside the target and renamed over it, so a reader
 * finds either the old content or the new. Failed system calls are reported as false or an empty
 * optional.
 */
#include "platform/os/files.h"

#include "platform/os/linux/file_descriptor.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>

namespace velmora {
namespace {

constexpr std::string_view kHomeDrive = "C:";

bool isRegularFile(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool writeAll(const FileDescriptor& file, std::string_view bytes) {
    // A write may take fewer bytes than offered, so the rest is offered again. Zero counts as
    // failure, or the loop might never end.
    while (!bytes.empty()) {
        const ssize_t written = TEMP_FAILURE_RETRY(::write(file.get(), bytes.data(), bytes.size()));
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// The file that a symbolic link leads to, so that replacing it leaves the link in place.
std::string followLinks(const std::string& path) {
    // This fails for a file that does not exist yet, and the path is then used as given.
    std::error_code error;
    const auto target = std::filesystem::canonical(path, error);
    return error ? path : target.string();
}

std::string temporaryNameBeside(const std::string& path) {
    // The process id separates processes, and the atomic counter separates calls within one. The
    // name stays in the target's folder because a rename cannot cross file systems.
    static std::atomic<int> count = 0;
    return path + '.' + std::to_string(::getpid()) + '-' + std::to_string(++count) + ".tmp";
}

} // namespace

const char kPathSeparator = '/';

std::string nativePath(std::string_view stored) {
    std::string path(stored);
    std::ranges::replace(path, '\\', kPathSeparator);
    // With HOME=/h, "C:\Kits\a.wav" becomes "/h/Kits/a.wav". "C:a.wav" has no separator after the
    // colon and keeps its prefix.
    if (path.starts_with(kHomeDrive) && (path == kHomeDrive || path[kHomeDrive.size()] == kPathSeparator)) {
        const char* home = std::getenv("HOME");
        path.replace(0, kHomeDrive.size(), home && *home ? home : "/");
    }
    return path;
}

bool isReadableFile(const std::string& path) {
    return isRegularFile(path) && ::access(path.c_str(), R_OK) == 0;
}

std::optional<std::string> readFile(const std::string& path, std::size_t maxSize) {
    // Merely opening a device can act on it, so look before opening as well as after.
    if (!isRegularFile(path))
        return std::nullopt;
    // If a pipe has taken the file's place since the check, O_NONBLOCK keeps the opening from
    // waiting for a writer. O_NOCTTY keeps a terminal from becoming the controlling one.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    struct stat status {};
    if (!file.isOpen() || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;

    // The size is only a forecast. If the file shrinks meanwhile, the read returns 0 and the
    // unfilled tail is cut off below.
    std::string bytes(static_cast<std::size_t>(std::min<std::uintmax_t>(status.st_size, maxSize)), '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t count = TEMP_FAILURE_RETRY(::read(file.get(), bytes.data() + filled, bytes.size() - filled));
        if (count < 0)
            return std::nullopt;
        if (count == 0)
            break;
        filled += static_cast<std::size_t>(count);
    }
    bytes.resize(filled);
    return bytes;
}

bool replaceFile(const std::string& path, std::string_view bytes) {
    const std::string target = followLinks(path);
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    // A rename asks for rights to the folder, not the file, so a write-protected file would be
    // replaced without this test.
    if (exists && (!S_ISREG(old.st_mode) || ::access(target.c_str(), W_OK) != 0))
        return false;

    const std::string temporary = temporaryNameBeside(target);
    const FileDescriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, DEFFILEMODE));
    if (!file.isOpen())
        return false;
    // The new file takes over the old one's permissions, which the umask may have narrowed on
    // creation.
    if (exists)
        ::fchmod(file.get(), old.st_mode & ACCESSPERMS);

    // The order matters: the data must be on disk before the name points to it, or a crash could
    // leave an incomplete file there. The first failing step skips the rest, and the temporary
    // file is removed.
    const bool replaced =
        writeAll(file, bytes) && ::fsync(file.get()) == 0 && std::rename(temporary.c_str(), target.c_str()) == 0;
    if (!replaced)
        ::unlink(temporary.c_str());
    return replaced;
}

} // namespace velmora
