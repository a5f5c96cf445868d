#pragma once

#include "core/files/read_result.h"

#include <cstdint>
#include <streambuf>
#include <vector>

namespace velmora {

/// The first channel of a sample file. It may have no frames.
struct SampleBuffer {
    std::vector<std::int16_t> frames;
    float sampleFileRate = 0;
};

/// Both take mono and stereo integer PCM of 8, 16 or 24 bits, and throw `std::bad_alloc` if it does not fit in memory.
ReadResult<SampleBuffer> loadWavSample(std::streambuf& file);
ReadResult<SampleBuffer> loadAiffSample(std::streambuf& file);

} // namespace velmora
