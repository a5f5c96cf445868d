#pragma once

#include <string>
#include <string_view>

namespace velmora {

/// The longest program name that hosts and lists show.
inline constexpr std::size_t kShownNameLength = 24;

/// The start of `name`: at most 24 characters, up to the first that is not printable ASCII.
std::string_view sanitizeName(std::string_view name);

/// A list's label: index 4 gives "005 " and the name.
std::string formatNumberedName(int index, std::string_view name);

/// Changes ASCII letters only, whatever the locale.
void toUpperInPlace(std::string& text);

// The parts of a path with either separator, as views of it. For "C:\Drums\kick.wav":

std::string_view fileDirectory(std::string_view path);        // "C:\Drums\"
std::string_view fileTitle(std::string_view path);            // "kick"
std::string_view fileExtension(std::string_view path);        // ".wav"
std::string_view pathWithoutExtension(std::string_view path); // "C:\Drums\kick"

/// `path` without as many characters as `prefix` has; the caller has compared them.
std::string_view stripPrefix(std::string_view prefix, std::string_view path);

} // namespace velmora
