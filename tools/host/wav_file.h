#pragma once

#include "host/plugin_instance.h"

namespace velmora::host {

/// Writes 32-bit float samples, exactly as they were rendered. Throws `std::runtime_error` if it cannot.
void writeWavFile(const std::string& path, const StereoAudio& audio, int sampleRate);

} // namespace velmora::host
