/*
 * Cuts names and paths for display and file access. The path functions build on each other: the
 * directory is found first, the extension is searched in what follows it, and the title is what
 * remains between them. They return views, so the caller's text must outlive the results.
 */
#include "core/text_helpers.h"

#include <algorithm>

namespace velmora {

std::string_view sanitizeName(std::string_view name) {
    name = name.substr(0, kShownNameLength);
    const auto end = std::ranges::find_if(name, [](unsigned char code) { return code < 32 || code > 127; });
    return {name.begin(), end};
}

std::string formatNumberedName(int index, std::string_view name) {
    constexpr std::size_t kDigits = 3;
    const std::string number = std::to_string(index + 1);
    // Index 4 gives "5" and two zeros. The `min` stops the unsigned subtraction from wrapping once
    // a number has more than three digits.
    std::string label(kDigits - std::min(number.size(), kDigits), '0');
    return label.append(number).append(" ").append(name);
}

void toUpperInPlace(std::string& text) {
    for (char& character : text)
        if (character >= 'a' && character <= 'z')
            character = static_cast<char>(character - 'a' + 'A');
}

std::string_view fileDirectory(std::string_view path) {
    const std::size_t separator = path.find_last_of("/\\");
    return path.substr(0, separator == std::string_view::npos ? 0 : separator + 1);
}

std::string_view fileExtension(std::string_view path) {
    const std::string_view name = stripPrefix(fileDirectory(path), path);
    // Without a dot `rfind` gives `npos`, which `min` turns into the end, so the result is empty.
    return name.substr(std::min(name.rfind('.'), name.size()));
}

std::string_view pathWithoutExtension(std::string_view path) {
    return path.substr(0, path.size() - fileExtension(path).size());
}

std::string_view fileTitle(std::string_view path) {
    return stripPrefix(fileDirectory(path), pathWithoutExtension(path));
}

std::string_view stripPrefix(std::string_view prefix, std::string_view path) {
    return path.substr(std::min(prefix.size(), path.size()));
}

} // namespace velmora
