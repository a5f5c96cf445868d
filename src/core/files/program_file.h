#pragma once

#include "core/files/read_result.h"
#include "core/program.h"

#include <span>
#include <string>
#include <vector>

// The customary preset (.fxp) and bank (.fxb) files, in the form that lists the parameters' values.

namespace velmora {

std::string printPresetFile(const Program& program);
ReadResult<Program> readPresetFile(std::string_view file);

/// A bank has `kProgramCount` programs.
std::string printBankFile(std::span<const Program> programs);
ReadResult<std::vector<Program>> readBankFile(std::string_view file);

} // namespace velmora
