#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <streambuf>
#include <string_view>

namespace velmora {

/// Reads the fields of a binary file. Bytes beyond its end read as zero, so callers check sizes and not each field.
class ByteReader {
public:
    ByteReader(std::streambuf& file, std::endian order);

    std::uint64_t size() const { return fileSize; }
    std::uint64_t position() const { return offset; }
    std::uint64_t remaining() const { return fileSize - offset; }

    /// Both stop at the end of the file.
    void seek(std::uint64_t to);
    void skip(std::uint64_t count) { seek(offset + count); }

    /// False if the file gave fewer bytes than were asked for.
    bool read(std::span<char> bytes);

    std::uint16_t uint16() { return static_cast<std::uint16_t>(number(2)); }
    std::uint32_t uint32() { return static_cast<std::uint32_t>(number(4)); }
    std::uint64_t uint64() { return number(8); }

    /// Reads four bytes and tells whether they are `tag`.
    bool readsTag(std::string_view tag);

    /// Goes on byte by byte to just after the next occurrence of the four-letter `tag`; false if there is none.
    bool scanFor(std::string_view tag);

private:
    std::uint64_t number(std::size_t byteCount);

    std::streambuf& source;
    std::endian byteOrder;
    std::uint64_t fileSize;
    std::uint64_t offset = 0;
};

} // namespace velmora
