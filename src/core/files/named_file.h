#pragma once

#include "core/text_helpers.h"
#include "platform/os/files.h"

// Finding the files that a program names. It stores neither the folder nor the extension.

namespace velmora {

inline std::string withTrailingSeparator(const std::string& folder) {
    return folder.ends_with(kPathSeparator) ? folder : folder + kPathSeparator;
}

/// `path` with `extension`, in capitals if only that file exists: "KICK.WAV" is found on every system.
inline std::string withExtension(const std::string& path, std::string extension) {
    std::string usual = path + extension;
    toUpperInPlace(extension);
    return !isReadableFile(usual) && isReadableFile(path + extension) ? path + extension : usual;
}

} // namespace velmora
