#pragma once

#include <cstdint>

// The periods of the engine's regular work, in frames. Each divides the next.

namespace velmora {

inline constexpr int kFastPeriod = 4;            // pulse widths; a voice's filter coefficients
inline constexpr int kControlPeriod = 16;        // envelopes, LFOs, the matrix, the arpeggiator
inline constexpr int kDecodePeriod = 128;        // continuous parameters
inline constexpr int kHousekeepingPeriod = 2048; // a pending program, the modes
inline constexpr int kSwitchPeriod = 4096;       // switches and selectors
inline constexpr int kSettingsPeriod = 8192;     // the owner's settings

constexpr bool isDue(std::uint32_t counter, int period) {
    return counter % static_cast<std::uint32_t>(period) == 0;
}

} // namespace velmora
