#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::banks {

/// Something wrong in a bank's text. The compiler adds the file and the line.
struct Mistake : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string_view trimmed(std::string_view text);
std::string quoted(std::string_view text);

/// The non-empty parts between the separators, trimmed.
std::vector<std::string_view> split(std::string_view text, char separator);

/// The form in which names and values are compared: lower case, without blanks and plus signs.
std::string simplified(std::string_view text);

/// The whole text as a number from `lowest` to `highest`.
int integerIn(std::string_view text, int lowest, int highest);

} // namespace velmora::banks
