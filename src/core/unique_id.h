#pragma once

#include "platform/vst/abi.h"

namespace velmora {

/// The number by which hosts, and bank and preset files, know this plug-in.
inline constexpr std::int32_t kUniqueId = fourCharacterCode("V7NX");

} // namespace velmora
