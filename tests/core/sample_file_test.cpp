/*
 * Loads WAV and AIFF files from memory and checks the 16-bit frames, or the message given for a
 * broken file. An external tool writes the good files through soxFile, and replaced() patches
 * single header fields or samples to build the odd ones. expectTone compares a whole file with the
 * computed sine wave. The messages are compared word for word.
 */
#include "core/files/sample_file.h"
#include "support/sox_file.h"

#include <cmath>
#include <gmock/gmock.h>
#include <numbers>
#include <sstream>

namespace velmora {
namespace {

using namespace std::string_literals;
using test::soxFile;
using testing::ElementsAre;

constexpr std::string_view kWrongEncoding = "Problem with sample - on 8 , 16 & 24 bit samples";
constexpr std::string_view kWrongRate = "Problem with sample - sample rate wrong";
constexpr std::string_view kWrongLength = "Problem with sample - sample length wrong";

ReadResult<SampleBuffer> read(const std::string& type, const std::string& bytes) {
    std::stringbuf file(bytes);
    return type == "wav" ? loadWavSample(file) : loadAiffSample(file);
}

// Overwrites as many bytes as it is given, counted from the start of the tag, so the file keeps
// its length and later offsets stay valid. The tag has to occur in the bytes.
std::string replaced(std::string bytes, std::string_view tag, std::size_t offset, std::string_view with) {
    return bytes.replace(bytes.find(tag) + offset, with.size(), with);
}

// The test files hold 4000 frames of a 100 Hz sine at half of full scale, 16384 of 32768.
void expectTone(const ReadResult<SampleBuffer>& result, int rate, int tolerance) {
    ASSERT_TRUE(result.content) << result.problem;
    EXPECT_EQ(result.content->sampleFileRate, rate);
    ASSERT_EQ(result.content->frames.size(), 4000u);
    for (int i = 0; i < 4000; ++i)
        ASSERT_NEAR(result.content->frames[i], 16384 * std::sin(2 * std::numbers::pi * 100 * i / rate), tolerance) << i;
}

TEST(SampleFile, LoadsTheFirstChannelOfWhatSoxWrites) {
    const struct {
        // 5000 and 190000 are still accepted, while 4999 and 192000 are refused further down.
        int bits, channels, rate;
    } formats[] = {{8, 1, 5000}, {8, 2, 11025}, {16, 1, 32000}, {16, 2, 44100}, {24, 1, 190000}, {24, 2, 96000}};
    for (const std::string type : {"wav", "aiff"}) {
        for (const auto [bits, channels, rate] : formats) {
            const std::string format =
                "-b " + std::to_string(bits) + " -c " + std::to_string(channels) + " -r " + std::to_string(rate);
            SCOPED_TRACE(type + ' ' + format);
            // One step of an 8-bit sample is worth 256 here, so those files need the wider
            // tolerance.
            expectTone(read(type, soxFile(type, format)), rate, bits == 8 ? 400 : 2);
        }
    }
}

TEST(SampleFile, ConvertsTheExtremes) {
    const auto firstThree = [](const std::string& type, const std::string& bits, const std::string& bytes) {
        const std::string file = soxFile(type, "-c 1 -b " + bits);
        // WAV samples start 8 bytes after the tag, behind the chunk size. In AIFF the offset and
        // block size fields follow as well, which makes it 16.
        const auto sample =
            read(type, type == "wav" ? replaced(file, "data", 8, bytes) : replaced(file, "SSND", 16, bytes));
        return std::vector(sample.content.value().frames.begin(), sample.content->frames.begin() + 3);
    };
    // 8-bit WAV is unsigned: (255 - 128) * 256 = 32512 and (0 - 128) * 256 = -32768. The s suffix
    // keeps the zero bytes in the strings.
    EXPECT_THAT(firstThree("wav", "8", "\x80\xFF\x00"s), ElementsAre(0, 32512, -32768));
    // The signed formats map -1 to 0, and their lowest value to the mirror image of the highest.
    EXPECT_THAT(firstThree("wav", "16", "\xFF\xFF\x00\x80\xFF\x7F"s), ElementsAre(0, -32767, 32767));
    EXPECT_THAT(firstThree("aiff", "8", "\xFF\x80\x7F"s), ElementsAre(0, -32511, 32511));
}

TEST(SampleFile, FindsItsChunksBehindACommentAndDespiteWrongSizes) {
    const std::string wav = soxFile("wav", "-b 16 -c 1 -r 8000");
    // Byte 12 is where the first chunk starts. The inserted chunk has 9 bytes and one of padding,
    // and its text contains the word "data", which a plain search would take for the sample chunk.
    expectTone(read("wav", std::string(wav).insert(12, "note\x09\0\0\0metadata!\0"s)), 8000, 2);
    // The size of the fmt chunk becomes 0x7FFFFFFF, so skipping ahead by it would miss the
    // samples.
    expectTone(read("wav", replaced(wav, "fmt ", 4, "\xFF\xFF\xFF\x7F")), 8000, 2);
}

TEST(SampleFile, SaysWhatIsWrong) {
    // Most broken files start from these two. In the 24-bit case, offset 32 holds the encoding
    // field of the extensible WAV format, where 3 means floating point. In COMM, offset 10 is the
    // frame count and offset 16 the exponent of the sample rate, which 0x7FFF turns into infinity
    // or NaN.
    const std::string wav = soxFile("wav", "-b 16 -c 2");
    const std::string aiff = soxFile("aiff", "-b 16 -c 2");
    const struct {
        std::string type, bytes;
        std::string_view problem;
    } cases[] = {
        {"wav", wav.substr(0, 34), "Problem with sample - size"},
        {"wav", aiff, "Problem with sample - fmt"},
        {"wav", soxFile("wav", "-b 16 -c 3"), "Problem with sample - only mono / stereo"},
        {"wav", soxFile("wav", "-b 16 -r 192000"), kWrongRate},
        {"wav", soxFile("wav", "-b 32"), kWrongEncoding},
        {"wav", soxFile("wav", "-e u-law"), kWrongEncoding},
        {"wav", replaced(soxFile("wav", "-b 24"), "fmt ", 32, "\x03"), kWrongEncoding},
        {"wav", replaced(wav, "data", 0, "date"), "Problem with sample - can't find data"},
        {"wav", wav.substr(0, wav.size() - 1), kWrongLength},
        {"aiff", wav, "Problem with Sample"},
        {"aiff", replaced(aiff, "SSND", 0, "none"), "Problem with Sample"},
        {"aiff", soxFile("aiff", "-b 16 -c 3"), "Problem with sample - only mono / stereo"},
        {"aiff", soxFile("aiff", "-b 32"), kWrongEncoding},
        {"aiff", soxFile("aiff", "-b 16 -r 4999"), kWrongRate},
        {"aiff", replaced(aiff, "COMM", 16, "\x7F\xFF"), kWrongRate},
        {"aiff", replaced(aiff, "COMM", 10, "\x40\0\0\x01"s), kWrongLength}, // 4 bytes if counted in 32 bits
        {"aiff", replaced(aiff, "SSND", 8, "\xFF\xFF\xFF\xFF"), kWrongLength},
    };
    for (const auto& broken : cases)
        EXPECT_EQ(read(broken.type, broken.bytes).problem, broken.problem) << "case " << &broken - cases;
}

} // namespace
} // namespace velmora
