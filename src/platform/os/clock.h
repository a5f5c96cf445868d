#pragma once

#include <cstdint>

namespace velmora {

/// Milliseconds since the system started. It wraps after 49 days, so compare differences only.
std::uint32_t tickCount();

} // namespace velmora
