#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// The file types of a pattern such as "*.wav;*.aif", matched in any case.
class FileFilter {
public:
    explicit FileFilter(std::string_view pattern);

    bool accepts(std::string_view name) const;

    /// The name, with the first extension added unless it has one of them.
    std::string completed(const std::string& name) const;

private:
    std::vector<std::string> extensions; // none: every file
};

struct FolderEntry {
    static constexpr std::string_view kParent = "..";

    std::string name;
    bool isFolder = false;
};

/// The way up, the folders, then the files that the filter accepts, each sorted by name and without the hidden
/// ones; nothing when the folder cannot be read.
std::optional<std::vector<FolderEntry>> listFolder(const std::filesystem::path& folder, const FileFilter& filter);

} // namespace velmora
