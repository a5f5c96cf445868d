/*
 * Reads and replaces whole files. Probing, reading and writing all open their file through
 * `openRegularFile`, whose holder closes the handle on every way out. `replaceFile` does not write
 * to the target itself: `writeNewFile` fills a temporary file beside it, which is then moved over
 * the old one, so a failed write leaves the old contents alone.
 */
#include "platform/os/files.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace velmora {
namespace {

// Windows takes a 32-bit count, so big blocks go in steps of 16 MiB: 40 MiB take 16, 16 and 8.
constexpr std::size_t kLargestTransfer = 1 << 24;

struct HandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using HandleHolder = std::unique_ptr<void, HandleCloser>;

/// Empty for anything but a file on a disk: a name such as "COM1" or "CON" opens a device in any folder.
HandleHolder openRegularFile(const std::string& path, DWORD access, DWORD disposition) {
    constexpr DWORD sharing = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
    const HANDLE handle =
        CreateFileA(path.c_str(), access, sharing, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    // `CreateFileA` reports failure as -1, which the holder would take for a handle to close.
    HandleHolder file(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
    if (file && GetFileType(file.get()) != FILE_TYPE_DISK)
        file.reset();
    return file;
}

DWORD transferSize(std::size_t wanted) {
    return static_cast<DWORD>(std::min(wanted, kLargestTransfer));
}

bool writeNewFile(const std::string& path, std::string_view bytes) {
    const HandleHolder file = openRegularFile(path, GENERIC_WRITE, CREATE_NEW);
    if (!file)
        return false;
    // Each turn drops what was written. A success with 0 bytes would repeat forever, so it counts
    // as a failure.
    for (DWORD written = 0; !bytes.empty(); bytes.remove_prefix(written))
        if (!WriteFile(file.get(), bytes.data(), transferSize(bytes.size()), &written, nullptr) || written == 0)
            return false;
    // The bytes must reach the disk before the move puts them in place of the old ones.
    return FlushFileBuffers(file.get());
}

} // namespace

const char kPathSeparator = '\\';

std::string nativePath(std::string_view stored) {
    return std::string(stored);
}

bool isReadableFile(const std::string& path) {
    return openRegularFile(path, GENERIC_READ, OPEN_EXISTING) != nullptr;
}

std::optional<std::string> readFile(const std::string& path, std::size_t maxSize) {
    const HandleHolder file = openRegularFile(path, GENERIC_READ, OPEN_EXISTING);
    LARGE_INTEGER size{};
    if (!file || !GetFileSizeEx(file.get(), &size))
        return std::nullopt;

    // A longer file is cut to `maxSize`, not refused.
    std::string bytes(static_cast<std::size_t>(std::min<std::uintmax_t>(size.QuadPart, maxSize)), '\0');
    std::size_t filled = 0;
    // A count of 0 means that the file has shrunk since its size was read.
    for (DWORD count = 1; count > 0 && filled < bytes.size(); filled += count)
        if (!ReadFile(file.get(), bytes.data() + filled, transferSize(bytes.size() - filled), &count, nullptr))
            return std::nullopt;
    bytes.resize(filled);
    return bytes;
}

bool replaceFile(const std::string& path, std::string_view bytes) {
    const std::string temporary =
        path + '.' + std::to_string(GetCurrentThreadId()) + '-' + std::to_string(GetTickCount()) + ".tmp";
    const bool replaced =
        writeNewFile(temporary, bytes) &&
        MoveFileExA(temporary.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    if (!replaced)
        DeleteFileA(temporary.c_str());
    return replaced;
}

} // namespace velmora
