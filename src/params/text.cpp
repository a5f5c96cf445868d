/*
 * Prints numbers into fixed-size texts and reads typed texts back, through `to_chars` and
 * `from_chars`, which ignore the locale. Reading stops at the first character that cannot belong
 * to the number, so "12 ms" gives 12.
 */
#include "params/text.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace velmora {
namespace {

/// `from_chars` takes neither white space nor a plus sign.
std::string_view fromFirstDigitOrMinus(std::string_view text) {
    // A blank text finds nothing and yields `npos`; the minimum cuts that to the text's length,
    // which `remove_prefix` must not exceed.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    // "+-5" keeps its plus sign and so reads as 0, not as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    return text;
}

} // namespace

ValueText numberText(double number, int decimals) {
    std::array<char, 31> digits;
    const auto [end, error] =
        std::to_chars(digits.data(), digits.data() + digits.size(), number, std::chars_format::fixed, decimals);
    return error == std::errc{} ? ValueText(std::string_view(digits.data(), end)) : ValueText();
}

ValueText signedNumberText(double number, int decimals) {
    // Tests the sign bit, so a negative zero does not become "+-0".
    return ValueText(std::signbit(number) ? "" : "+") + numberText(number, decimals);
}

int leadingInteger(std::string_view text) {
    text = fromFirstDigitOrMinus(text);
    int number = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc::result_out_of_range)
        return text.starts_with('-') ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
    return number;
}

double leadingNumber(std::string_view text) {
    text = fromFirstDigitOrMinus(text);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Out of range can also mean too small: "1e-999" has a minus after its first character and
    // stays 0, while "1e999" becomes infinite.
    const bool hasNegativeExponent = std::string_view(text.data(), end).find('-', 1) != std::string_view::npos;
    if (error == std::errc::result_out_of_range && !hasNegativeExponent)
        return text.starts_with('-') ? -HUGE_VAL : HUGE_VAL;
    return number;
}

} // namespace velmora
