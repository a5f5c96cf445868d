#pragma once

#include "core/files/read_result.h"
#include "params/param_id.h"

#include <array>
#include <string>

namespace velmora {

/// The arpeggiator's settings and its six rows of steps: the parameters from `kFirstArpParam` on.
inline constexpr Param kFirstArpParam = Param::ArpSteps;
inline constexpr int kArpParamCount = indexOf(Param::ArpStepFree) + kArpStepCount - indexOf(kFirstArpParam);
using ArpPattern = std::array<float, kArpParamCount>;

/// Plain text: a line for each setting and each row, with its name and its values in 0..1.
std::string printArpFile(const ArpPattern& pattern);
ReadResult<ArpPattern> readArpFile(std::string_view file);

} // namespace velmora
