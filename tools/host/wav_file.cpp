/*
 * Writes stereo audio as a RIFF WAVE file of interleaved float samples. The length is checked
 * first, because the header carries all sizes in 32 bits and is written ahead of the samples.
 */
#include "host/wav_file.h"

#include <bit>
#include <fstream>
#include <stdexcept>

namespace velmora::host {
namespace {

// Fields are written as they lie in memory, and RIFF wants little-endian numbers.
static_assert(std::endian::native == std::endian::little);

constexpr std::uint16_t kFloatEncoding = 3;
constexpr std::uint16_t kChannels = 2;
constexpr std::uint16_t kBits = 32;
constexpr std::uint16_t kFrameBytes = kChannels * kBits / 8;
constexpr std::uint32_t kFormatBytes = 18;
// WAVE takes 4, the format chunk 8 + 18, the fact chunk 8 + 4 and the data chunk's header 8.
constexpr std::uint32_t kHeaderBytes = 50; // those that the outer chunk's size counts

// Each field takes the width of its own type, so the argument types decide the file's layout.
void put(std::ostream& file, auto... fields) {
    (file.write(reinterpret_cast<const char*>(&fields), sizeof fields), ...);
}

void writeHeader(std::ostream& file, std::uint32_t frames, std::uint32_t rate) {
    const std::uint32_t dataBytes = frames * kFrameBytes;
    put(file << "RIFF", kHeaderBytes + dataBytes);
    put(file << "WAVEfmt ", kFormatBytes, kFloatEncoding, kChannels, rate, rate * kFrameBytes, kFrameBytes, kBits,
        std::uint16_t{0});
    put(file << "fact", std::uint32_t{sizeof frames}, frames);
    put(file << "data", dataBytes);
}

} // namespace

void writeWavFile(const std::string& path, const StereoAudio& audio, int sampleRate) {
    if (audio.left.size() > (UINT32_MAX - kHeaderBytes) / kFrameBytes)
        throw std::runtime_error("the audio is too long for a WAV file");

    std::ofstream file(path, std::ios::binary);
    writeHeader(file, static_cast<std::uint32_t>(audio.left.size()), static_cast<std::uint32_t>(sampleRate));
    for (std::size_t frame = 0; frame < audio.left.size(); ++frame)
        put(file, audio.left[frame], audio.right[frame]);
    // Closing flushes the last samples, so the check after it also catches a late failure, as well
    // as a file that never opened.
    file.close();
    if (!file)
        throw std::runtime_error("cannot write " + path);
}

} // namespace velmora::host
