/*
 * Decodes, steps through and encodes UTF-8. Decoding and stepping both take their lengths from one
 * function, so they agree on where characters begin, even in malformed text.
 */
#include "platform/gui/utf8.h"

#include <algorithm>
#include <bit>

namespace velmora {
namespace {

constexpr int kPayloadBits = 6;
constexpr char32_t kPayloadMask = 0x3F;

bool isContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

std::size_t sequenceLength(std::string_view text) {
    // The leading one bits of the first byte give the length: 0xC3 is 11000011, so 2. ASCII gives
    // 0 and a stray continuation byte 1, and both are taken as single bytes.
    const std::size_t length = std::countl_one(static_cast<unsigned char>(text.front()));
    const bool valid = length >= 2 && length <= 4 && length <= text.size() &&
                       std::ranges::all_of(text.substr(1, length - 1), isContinuation);
    return valid ? length : 1;
}

} // namespace

char32_t takeCharacter(std::string_view& text) {
    const std::size_t length = sequenceLength(text);
    char32_t character = static_cast<unsigned char>(text.front());
    // The mask strips the length bits. For E2 82 AC it is 0x0F, which leaves 2; the loop then
    // makes 0x82 and finally 0x20AC.
    if (length > 1)
        character &= 0x7F >> length;
    for (const char byte : text.substr(1, length - 1))
        character = character << kPayloadBits | (byte & kPayloadMask);
    text.remove_prefix(length);
    return character;
}

std::size_t nextCharacter(std::string_view text, std::size_t position) {
    return position < text.size() ? position + sequenceLength(text.substr(position)) : text.size();
}

std::size_t previousCharacter(std::string_view text, std::size_t position) {
    std::size_t start = 0;
    // Boundaries are known only from the front, so this walks from the start of the text.
    while (nextCharacter(text, start) < std::min(position, text.size()))
        start = nextCharacter(text, start);
    return start;
}

std::string toUtf8(char32_t character) {
    if (character < 0x80)
        return {static_cast<char>(character)};
    const int length = character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
    std::string bytes(length, '\0');
    for (int index = length - 1; index > 0; --index, character >>= kPayloadBits)
        bytes[index] = static_cast<char>(0x80 | (character & kPayloadMask));
    // The shift puts `length` ones at the top of the low byte: for 2 it gives 0x3FC0, of which the
    // cast keeps 0xC0.
    bytes[0] = static_cast<char>(0xFF00 >> length | character);
    return bytes;
}

} // namespace velmora
