/*
 * Turns a pattern into a list of extensions and reads a folder into sorted entries that pass it.
 * Letters are compared with A to Z folded to lower case, both for matching and for sorting.
 * Failures to read come back as an empty optional, not as exceptions from the directory iterator.
 */
#include "platform/gui/modal/folder_listing.h"

#include <algorithm>

namespace velmora {
namespace {

char lowerCase(char character) {
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
}

bool hasExtension(std::string_view name, std::string_view extension) {
    // The name must be longer than the extension, so a bare ".wav" does not match.
    return name.size() > extension.size() &&
           std::ranges::equal(name.substr(name.size() - extension.size()), extension, {}, lowerCase, lowerCase);
}

bool isListedBefore(const FolderEntry& a, const FolderEntry& b) {
    if (a.isFolder != b.isFolder)
        return a.isFolder;
    return std::ranges::lexicographical_compare(a.name, b.name, {}, lowerCase, lowerCase);
}

} // namespace

FileFilter::FileFilter(std::string_view pattern) {
    while (!pattern.empty()) {
        const std::string_view part = pattern.substr(0, pattern.find(';'));
        // The star is dropped and the dot kept: "*.wav;*.aif" gives ".wav" and ".aif". A "*.*"
        // part adds nothing.
        if (part.starts_with("*.") && part != "*.*")
            extensions.emplace_back(part.substr(1));
        // Skips the semicolon too; the last part has none, hence the limit.
        pattern.remove_prefix(std::min(part.size() + 1, pattern.size()));
    }
}

bool FileFilter::accepts(std::string_view name) const {
    return extensions.empty() ||
           std::ranges::any_of(extensions, [&](const std::string& extension) { return hasExtension(name, extension); });
}

std::string FileFilter::completed(const std::string& name) const {
    // `front` is reached only with a non-empty list, since an empty one accepts every name. With
    // ".wav" first, an unlisted "take.mp3" becomes "take.mp3.wav".
    return accepts(name) ? name : name + extensions.front();
}

std::optional<std::vector<FolderEntry>> listFolder(const std::filesystem::path& folder, const FileFilter& filter) {
    std::vector<FolderEntry> entries;
    std::error_code error;
    for (std::filesystem::directory_iterator item(folder, error), end; !error && item != end; item.increment(error)) {
        // Kept apart from `error`, so a link that leads nowhere is treated as a file instead of
        // ending the listing.
        std::error_code brokenLink;
        FolderEntry entry{item->path().filename().string(), item->is_directory(brokenLink)};
        if (!entry.name.starts_with('.') && (entry.isFolder || filter.accepts(entry.name)))
            entries.push_back(std::move(entry));
    }
    // An error halfway also ends the loop, and the entries read so far are dropped.
    if (error)
        return std::nullopt;

    std::ranges::sort(entries, isListedBefore);
    // Added after sorting so that it stays first. The root has no relative part and so gets no way
    // up.
    if (folder.has_relative_path())
        entries.insert(entries.begin(), {std::string(FolderEntry::kParent), true});
    return entries;
}

} // namespace velmora
