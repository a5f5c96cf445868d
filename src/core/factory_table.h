#pragma once

#include "params/param_table.h"

#include <array>

namespace velmora {

/// The factory programs as tools/banks writes them and the library embeds them, byte for byte.
struct FactoryTable {
    template <typename T>
    using ForEachProgram = std::array<std::array<T, kProgramCount>, kFactoryBankCount>;

    ForEachProgram<ProgramValues> factoryBanks;
    ForEachProgram<std::array<char, 32>> factoryProgramNames;
};

} // namespace velmora
