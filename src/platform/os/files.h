#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Paths are plain strings in the system's own encoding.

namespace velmora {

extern const char kPathSeparator;

/// A folder or file name as the settings and the programs store it, in the form that this system opens.
/// Away from Windows a backslash stands for the separator, and a leading "C:" for the home folder.
std::string nativePath(std::string_view stored);

bool isReadableFile(const std::string& path);

/// The first `maxSize` bytes of a regular file, or all of a shorter one. Nothing for a file that cannot be read, and
/// for a device or a pipe, which is never waited for. Throws only when memory runs out.
std::optional<std::string> readFile(const std::string& path, std::size_t maxSize);

/// Creates or replaces a file so that it is never seen half written. After a failure the old file is as it was.
bool replaceFile(const std::string& path, std::string_view bytes);

} // namespace velmora
