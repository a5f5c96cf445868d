#pragma once

#include <string>
#include <string_view>

namespace velmora {

/// Removes the first character from a text that is not empty. A byte that starts no UTF-8 sequence is read as
/// Latin-1, so every file name has something to show.
char32_t takeCharacter(std::string_view& text);

/// Where the character after or before the one at `position` begins; both stop at the ends of the text.
std::size_t nextCharacter(std::string_view text, std::size_t position);
std::size_t previousCharacter(std::string_view text, std::size_t position);

std::string toUtf8(char32_t character);

} // namespace velmora
