/*
 * Looks up a built-in program's values or name by bank and program, straight from the embedded
 * bytes, which are viewed as a `FactoryTable` without copying; neither index is checked.
 */
#include "core/factory_banks.h"

#include "core/factory_table.h"
#include "embedded/factoryTable.h"

namespace velmora {
namespace {

const FactoryTable& table() {
    return *reinterpret_cast<const FactoryTable*>(embedded::factoryTable().data());
}

} // namespace

std::span<const float, kParameterCount> factoryProgramValues(int bank, int program) {
    return table().factoryBanks[bank][program];
}

std::string_view factoryProgramName(int bank, int program) {
    return table().factoryProgramNames[bank][program].data();
}

} // namespace velmora
