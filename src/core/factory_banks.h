#pragma once

#include "params/param_table.h"

#include <span>
#include <string_view>

// The programs built into the library, compiled from resources/banks. `bank` is 0..3 and `program` 0..127.

namespace velmora {

std::span<const float, kParameterCount> factoryProgramValues(int bank, int program);
std::string_view factoryProgramName(int bank, int program);

} // namespace velmora
