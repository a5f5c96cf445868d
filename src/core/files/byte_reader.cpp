/*
 * Reads tags and numbers of either byte order from a stream buffer, while `offset` follows the
 * buffer's own position. The size is measured once, on construction, and bounds each seek and
 * read, so `offset` stays within it and `remaining()` cannot wrap below zero.
 */
#include "core/files/byte_reader.h"

#include <algorithm>
#include <array>
#include <ios>

namespace velmora {
namespace {

using Tag = std::array<char, 4>;

std::uint64_t sizeOf(std::streambuf& file) {
    // A failed seek answers -1, which is then taken as an empty file.
    const std::streamoff end = file.pubseekoff(0, std::ios::end, std::ios::in);
    return static_cast<std::uint64_t>(std::max<std::streamoff>(end, 0));
}

} // namespace

ByteReader::ByteReader(std::streambuf& file, std::endian order)
    : source(file), byteOrder(order), fileSize(sizeOf(file)) {
    seek(0);
}

void ByteReader::seek(std::uint64_t to) {
    offset = std::min(to, fileSize);
    source.pubseekpos(static_cast<std::streamoff>(offset), std::ios::in);
}

bool ByteReader::read(std::span<char> bytes) {
    const auto wanted = static_cast<std::streamsize>(std::min<std::uint64_t>(bytes.size(), remaining()));
    const auto count = static_cast<std::size_t>(source.sgetn(bytes.data(), wanted));
    // Clears what the file did not supply, so that a number cut off by the end is not built from
    // uninitialised bytes.
    std::ranges::fill(bytes.subspan(count), '\0');
    offset += count;
    return count == bytes.size();
}

bool ByteReader::readsTag(std::string_view tag) {
    Tag bytes;
    return read(bytes) && std::ranges::equal(bytes, tag);
}

bool ByteReader::scanFor(std::string_view tag) {
    // A window on the last four bytes read. Moving it by one finds a tag at any offset.
    Tag lastBytes{};
    while (!std::ranges::equal(lastBytes, tag)) {
        std::shift_left(lastBytes.begin(), lastBytes.end(), 1);
        if (!read(std::span(lastBytes).last(1)))
            return false;
    }
    return true;
}

std::uint64_t ByteReader::number(std::size_t byteCount) {
    std::array<char, 8> storage;
    const auto bytes = std::span(storage).first(byteCount);
    read(bytes);
    // The loop below takes the highest byte first, so little-endian 34 12 is turned round to give
    // 0x1234.
    if (byteOrder == std::endian::little)
        std::ranges::reverse(bytes);

    std::uint64_t value = 0;
    for (const char byte : bytes)
        value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

} // namespace velmora
