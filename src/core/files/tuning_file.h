#pragma once

#include "engine/engine_host.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace velmora {

/// No more of a tuning file is looked at: 512 lines of 127 characters.
inline constexpr std::size_t kTuningFileLimit = 512 * 127;

/// The pitches in the "[Exact Tuning]" section of a .tun file, or else in its "[Tuning]" section; nothing if it has
/// neither. Notes that the section leaves out keep their equal-tempered pitch.
std::optional<TuningTable> readTuning(std::string_view file);

} // namespace velmora
