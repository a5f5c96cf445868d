#include "core/program_bank.h"

#include "core/factory_banks.h"

#include <cmath>

namespace velmora {
namespace {

bool isSameProgram(const Program& one, const Program& other) {
    const auto soundsTheSame = [&](Param param) {
        // These two are left out of the comparison, so a difference in them alone does not count
        // as an edit.
        const bool isHostCommand = param == Param::None || param == Param::ReloadProgram;
        const int index = indexOf(param);
        // A switch stored as 0.7 equals one stored as 1, since both snap to 1.
        return isHostCommand || snapped(param, one.values[index]) == snapped(param, other.values[index]);
    };
    return one.name == other.name.view() && std::ranges::all_of(kAllParams, soundsTheSame);
}

Program factoryProgram(int bank, int number) {
    Program program{.name = factoryProgramName(bank, number)};
    std::ranges::copy(factoryProgramValues(bank, number), program.values.begin());
    return program;
}

} // namespace

float storableValue(float value, float fallback) {
    return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : fallback;
}

ProgramBank::ProgramBank() {
    loadFactoryBank(0);
}

int ProgramBank::getFactoryBankIndex() const {
    return kFactoryBankSelector.index(programs[0].values[Param::FactoryBank]);
}

ProgramValues ProgramBank::source(int program) const {
    const StandIn& standIn = standIns[program];
    if (standIn.origin == Origin::Factory)
        return factoryProgram(getFactoryBankIndex(), program).values;
    return standIn.values.all();
}

void ProgramBank::loadFactoryBank(int bank) {
    for (int number = 0; number < kProgramCount; ++number) {
        programs[number].store(factoryProgram(bank, number));
        standIns[number].origin = Origin::Factory;
    }
}

void ProgramBank::followFactoryBank(int previousBank) {
    // Read once before the loop, which may overwrite record 0 and with it this index.
    const int bank = getFactoryBankIndex();
    for (int number = 0; number < kProgramCount; ++number) {
        ProgramRecord& record = programs[number];
        const Program previous = factoryProgram(previousBank, number);
        if (standIns[number].origin != Origin::Factory)
            continue;
        // An edited record that still has its old factory name keeps its values and takes only the
        // new name.
        if (isSameProgram(record.copy(), previous))
            record.store(factoryProgram(bank, number));
        else if (record.name.load() == previous.name.view())
            record.name.store(factoryProgramName(bank, number));
    }
}

void ProgramBank::replace(int program, Program replacement) {
    for (int index = 0; index < kParameterCount; ++index)
        replacement.values[index] = storableValue(replacement.values[index], kParamTable[index].defaultValue);
    programs[program].store(replacement);
    standIns[program].store(replacement);
    standIns[program].origin = Origin::Unsaved;
}

void ProgramBank::keepAsSaved(int program, const Program& saved) {
    standIns[program].store(saved);
    standIns[program].origin = Origin::File;
}

bool ProgramBank::hasEdits() const {
    for (int number = 0; number < kProgramCount; ++number) {
        const StandIn& standIn = standIns[number];
        // An `Unsaved` program is measured against the factory program, so it counts as an edit
        // unless it matches that.
        const Program kept =
            standIn.origin == Origin::File ? standIn.copy() : factoryProgram(getFactoryBankIndex(), number);
        if (!isSameProgram(programs[number].copy(), kept))
            return true;
    }
    return false;
}

} // namespace velmora
