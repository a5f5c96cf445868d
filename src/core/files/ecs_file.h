#pragma once

#include "core/controller_map.h"
#include "core/files/read_result.h"

#include <string>

namespace velmora {

/// Plain text: a line for each mapped controller, with its number and its parameter's.
std::string printEcsFile(const CcMap& targets);
ReadResult<CcMap> readEcsFile(std::string_view file);

} // namespace velmora
