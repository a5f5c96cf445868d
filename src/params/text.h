#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

// Texts that need no heap, and numbers that read and print the same in every locale.

namespace velmora {

/// A zero-terminated text of at most `Capacity` characters; what does not fit is cut off.
template <std::size_t Capacity>
class FixedString {
public:
    constexpr FixedString() = default;
    constexpr FixedString(std::string_view text) { *this += text; }
    constexpr FixedString(const char* text) : FixedString(std::string_view(text)) {}

    constexpr FixedString& operator+=(std::string_view text) {
        const std::size_t count = std::min(text.size(), Capacity - length);
        std::copy_n(text.data(), count, characters.data() + length);
        length += count;
        return *this;
    }
    constexpr FixedString& operator+=(char character) { return *this += std::string_view(&character, 1); }
    friend constexpr FixedString operator+(FixedString left, std::string_view right) { return left += right; }

    constexpr std::string_view view() const { return {characters.data(), length}; }
    constexpr operator std::string_view() const { return view(); }
    constexpr const char* c_str() const { return characters.data(); }
    constexpr bool empty() const { return length == 0; }
    constexpr bool operator==(std::string_view other) const { return view() == other; }

private:
    std::array<char, Capacity + 1> characters{};
    std::size_t length = 0;
};

using ValueText = FixedString<31>;

/// Prints like "%.Nf".
ValueText numberText(double number, int decimals = 0);

/// Prints like "%+.Nf".
ValueText signedNumberText(double number, int decimals = 0);

/// The number that a text begins with after any white space, or 0. Integers beyond the type's range saturate.
int leadingInteger(std::string_view text);
double leadingNumber(std::string_view text);

} // namespace velmora
