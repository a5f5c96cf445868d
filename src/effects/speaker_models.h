#pragma once

#include <array>
#include <cstddef>

namespace velmora {

inline constexpr std::size_t kSpeakerKernelSize = 64;
using SpeakerKernel = std::array<float, kSpeakerKernelSize>;

/// "4x10", "4x12", "Bass", "Combo" and "Radio". Tap 0 meets the current input, and tap j that of 64 - j frames ago.
extern const std::array<SpeakerKernel, 5> AmpSimFirTables;

/// The same kernels in the order of time.
extern const std::array<SpeakerKernel, 5> kAmpSimResponses;

struct CabinetModel {
    static constexpr std::size_t kSize = 32;

    std::array<float, kSize> feedForward; // from the current input back
    std::array<float, kSize> feedback;    // from the previous output back; added, not subtracted
    float level;                          // applied with the volume, after the saturation
};

/// "Fender", "Marshall" and "Off Axis".
extern const std::array<CabinetModel, 3> CabinetModels;

/// The same three for twice the rate.
extern const std::array<CabinetModel, 3> kHighRateCabinetModels;
inline constexpr float kCabinetHighRatesAbove = 80000;

} // namespace velmora
