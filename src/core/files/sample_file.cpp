/*
 * Loads WAV and AIFF samples as 16-bit frames of the first channel. Each loader finds and checks
 * the format first, because the size of a frame depends on it, then moves to the sound data and
 * lets `readFrames` decode it block by block with the converter for that file type. Each chunk
 * search starts again near the front of the file, so the format may stand before or after the
 * data. Of 24-bit samples the lowest byte is dropped.
 */
#include "core/files/sample_file.h"

#include "core/files/byte_reader.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velmora {
namespace {

constexpr Problem kTooSmall{"Problem with sample - size"};
constexpr Problem kNoFormat{"Problem with sample - fmt"};
constexpr Problem kWrongChannels{"Problem with sample - only mono / stereo"};
constexpr Problem kWrongRate{"Problem with sample - sample rate wrong"};
constexpr Problem kWrongEncoding{"Problem with sample - on 8 , 16 & 24 bit samples"};
constexpr Problem kNoData{"Problem with sample - can't find data"};
constexpr Problem kWrongLength{"Problem with sample - sample length wrong"};
constexpr Problem kNotAiff{"Problem with Sample"};

constexpr std::uint64_t kSmallestWav = 35;
constexpr std::uint64_t kFirstChunk = 12;
constexpr std::uint64_t kFrameLimit = 200'000'000;
constexpr std::size_t kBlockBytes = 3072; // a whole number of frames in every format

struct Format {
    int channels = 0;
    int bits = 0;
    double rate = 0;
    bool integerPcm = true;

    bool hasUsableChannels() const { return channels == 1 || channels == 2; }
    bool hasUsableRate() const { return rate >= 5000 && rate <= 190000; }
    bool hasUsableEncoding() const { return integerPcm && (bits == 8 || bits == 16 || bits == 24); }
    // Between 1 and 6 once the channels and the encoding have been found usable; before that it
    // may be 0.
    std::size_t frameBytes() const { return static_cast<std::size_t>(channels * bits / 8); }
};

/// Moves to the size field of the chunk `tag`. Following the chunk sizes passes over a tag that is part of a comment;
/// scanning then rescues files whose sizes are wrong.
bool findChunk(ByteReader& file, std::string_view tag) {
    file.seek(kFirstChunk);
    while (file.remaining() > 0) {
        if (file.readsTag(tag))
            return true;
        // Held in 64 bits, so that adding the padding byte cannot wrap. Zero also comes from
        // reading past the end, and leaves the search to the scan below.
        const std::uint64_t size = file.uint32();
        if (size == 0)
            break;
        // Chunks are padded to an even length: a size of 5 passes over 6 bytes.
        file.skip(size + size % 2);
    }
    file.seek(0);
    return file.scanFor(tag);
}

/// Negative samples are raised by one step, which makes the range symmetric.
std::int16_t sampleFromBytes(char high, char low) {
    // Only the high byte carries the sign. FF 00 is -256 and ends as -255; 80 00 is -32768 and
    // ends as -32767.
    const int value = static_cast<std::int8_t>(high) * 256 + static_cast<std::uint8_t>(low);
    return static_cast<std::int16_t>(value < 0 ? value + 1 : value);
}

std::int16_t wavSample(const char* bytes, int bits) {
    // 8-bit WAV samples are unsigned with silence at 128: 0 becomes -32768, 128 becomes 0 and 255
    // becomes 32512.
    if (bits == 8)
        return static_cast<std::int16_t>((static_cast<std::uint8_t>(bytes[0]) - 128) * 256);
    // WAV stores the lowest byte first, so a 24-bit sample uses bytes 2 and 1, and a 16-bit one
    // bytes 1 and 0.
    const int high = bits / 8 - 1;
    return sampleFromBytes(bytes[high], bytes[high - 1]);
}

std::int16_t aiffSample(const char* bytes, int bits) {
    if (bits != 8)
        return sampleFromBytes(bytes[0], bytes[1]);
    // 8-bit AIFF samples are signed, unlike those of WAV. Both -128 and -127 become -32511, and
    // 127 becomes 32511.
    const int value = static_cast<std::int8_t>(bytes[0]);
    return static_cast<std::int16_t>((value < 0 ? value + 1 : value) * 32767 / 128);
}

template <typename Convert>
ReadResult<SampleBuffer> readFrames(ByteReader& file, const Format& format, std::uint64_t byteCount, Convert convert) {
    // Comes before the allocation, so that a false length cannot ask for memory out of proportion
    // to the file.
    if (byteCount > file.remaining())
        return kWrongLength;

    const std::size_t frameBytes = format.frameBytes();
    // Drops an incomplete frame at the end: 10 bytes of 4-byte frames give 2 frames. The loaders
    // must have checked the format, or this could divide by zero.
    const std::uint64_t frameCount = byteCount / frameBytes;
    SampleBuffer sample{.frames = {}, .sampleFileRate = static_cast<float>(format.rate)};
    sample.frames.resize(static_cast<std::size_t>(frameCount > kFrameLimit ? kFrameLimit - 1 : frameCount));

    std::array<char, kBlockBytes> block;
    for (std::span rest(sample.frames); !rest.empty();) {
        // A full block holds 512 frames of 24-bit stereo or 3072 of 8-bit mono; the last round
        // takes what is left.
        const std::size_t count = std::min(rest.size(), kBlockBytes / frameBytes);
        if (!file.read({block.data(), count * frameBytes}))
            return kWrongLength;
        // Each frame begins with its first channel, and the converter gets just that address, so a
        // second channel is passed over.
        for (std::size_t frame = 0; frame < count; ++frame)
            rest[frame] = convert(&block[frame * frameBytes], format.bits);
        rest = rest.subspan(count);
    }
    return sample;
}

Format readWavFormat(ByteReader& file) {
    constexpr int kPcm = 1;
    constexpr int kExtensible = 0xFFFE;

    Format format;
    file.skip(4); // chunk size
    int encoding = file.uint16();
    format.channels = file.uint16();
    format.rate = file.uint32();
    file.skip(6); // byte rate, block align
    format.bits = file.uint16();
    // The extensible form keeps the actual encoding in the first two bytes of its sub-format,
    // after the fields skipped here.
    if (encoding == kExtensible) {
        file.skip(8); // extension size, valid bits, speaker mask
        encoding = file.uint16();
    }
    format.integerPcm = encoding == kPcm;
    return format;
}

/// An 80-bit float. Its sign bit is taken as part of the exponent, so a negative number comes out as no usable rate.
double readExtended(ByteReader& file) {
    // The 63 is added because the mantissa is read as a whole number, although its binary point
    // follows the top bit. For a rate of 44100 the exponent is 16398 and the mantissa 44100 *
    // 2^48; 16398 - 16446 = -48 cancels that factor.
    constexpr int kBias = 16383 + 63;
    const int exponent = file.uint16();
    return std::ldexp(static_cast<double>(file.uint64()), exponent - kBias);
}

/// Moves to the size field of the common chunk, or of the first chunk if none has that name.
bool findAiffCommonChunk(ByteReader& file) {
    file.seek(8);
    if (!file.scanFor("AIFF"))
        return false;
    const std::uint64_t firstChunk = file.position();
    if (!findChunk(file, "COMM"))
        file.seek(firstChunk + 4);
    return true;
}

bool findAiffFrames(ByteReader& file) {
    if (!findChunk(file, "SSND"))
        return false;
    file.skip(4); // chunk size
    const std::uint64_t offset = file.uint32();
    // The frames start `offset` bytes after the block size field, not directly after it.
    file.skip(4 + offset); // block size
    return true;
}

} // namespace

ReadResult<SampleBuffer> loadWavSample(std::streambuf& source) {
    ByteReader file(source, std::endian::little);
    if (file.size() < kSmallestWav)
        return kTooSmall;
    if (!findChunk(file, "fmt "))
        return kNoFormat;

    const Format format = readWavFormat(file);
    if (!format.hasUsableChannels())
        return kWrongChannels;
    if (!format.hasUsableRate())
        return kWrongRate;
    if (!format.hasUsableEncoding())
        return kWrongEncoding;
    if (!findChunk(file, "data"))
        return kNoData;
    // `findChunk` stopped at the size field, so reading it leaves the file at the first frame.
    const std::uint64_t byteCount = file.uint32();
    return readFrames(file, format, byteCount, wavSample);
}

ReadResult<SampleBuffer> loadAiffSample(std::streambuf& source) {
    ByteReader file(source, std::endian::big);
    if (!findAiffCommonChunk(file))
        return kNotAiff;

    Format format;
    file.skip(4); // chunk size
    format.channels = file.uint16();
    const std::uint64_t frameCount = file.uint32();
    format.bits = file.uint16();
    format.rate = readExtended(file);

    if (!format.hasUsableChannels())
        return kWrongChannels;
    if (!format.hasUsableEncoding())
        return kWrongEncoding;
    if (!format.hasUsableRate())
        return kWrongRate;
    if (!findAiffFrames(file))
        return kNotAiff;
    // The length comes from the common chunk's frame count, as the size of the sound chunk was
    // skipped. In 64 bits, a 32-bit count times at most 6 cannot overflow.
    return readFrames(file, format, frameCount * format.frameBytes(), aiffSample);
}

} // namespace velmora
