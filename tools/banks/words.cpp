/*
 * Text helpers for reading the banks: trimming, splitting, a common form for comparison and strict
 * whole numbers. trimmed and split return views into the caller's text, which must outlive them.
 */
#include "words.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace velmora::banks {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r";
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    // For blank text the search finds nothing, npos + 1 wraps to 0, and the result is empty.
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

std::string quoted(std::string_view text) {
    return '"' + std::string(text) + '"';
}

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (const auto part = trimmed(text.substr(start, end - start)); !part.empty())
            parts.push_back(part);
        start = end + 1;
    }
    return parts;
}

std::string simplified(std::string_view text) {
    std::string simple;
    // tolower is undefined for negative values other than EOF, which a plain char can hold for
    // bytes above 127.
    for (const unsigned char character : text)
        if (character != ' ' && character != '+')
            simple += static_cast<char>(std::tolower(character));
    return simple;
}

int integerIn(std::string_view text, int lowest, int highest) {
    const std::string digits = simplified(text);
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // from_chars stops at the first character that does not fit, so the end is checked as well and
    // "12a" is refused. "+5" passes, since simplified drops the sign that from_chars would reject.
    if (error != std::errc{} || end != digits.data() + digits.size() || number < lowest || number > highest)
        throw Mistake(quoted(text) + " is not a number from " + std::to_string(lowest) + " to " +
                      std::to_string(highest));
    return number;
}

} // namespace velmora::banks
