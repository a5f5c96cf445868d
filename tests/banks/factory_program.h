#pragma once

#include "core/factory_banks.h"
#include "params/param_values.h"

#include <algorithm>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmora::test {

struct FactoryProgram {
    int bank;
    int number;

    std::string name() const { return std::string(factoryProgramName(bank, number)); }
    std::string label() const { return std::to_string(bank) + ':' + std::to_string(number) + ' ' + name(); }

    bool nameHas(const char* pattern) const {
        return std::regex_search(name(), std::regex(pattern, std::regex::icase));
    }

    /// Headings and empty places hold the default sound.
    bool isDesigned() const { return !nameHas("^(--|ELEMENT-| $|Default$)|==>$"); }

    /// The values, with the mark of the bank set aside.
    ProgramValues sound() const {
        ProgramValues values;
        std::ranges::copy(factoryProgramValues(bank, number), values.begin());
        values[indexOf(Param::FactoryBank)] = 0;
        return values;
    }
};

inline std::vector<FactoryProgram> designedPrograms(int bank) {
    std::vector<FactoryProgram> programs;
    for (int number = 0; number < kProgramCount; ++number)
        if (const FactoryProgram program{bank, number}; program.isDesigned())
            programs.push_back(program);
    return programs;
}

/// From all the banks. Throws if there is none, as a check of them could then not fail.
inline std::vector<FactoryProgram> designedProgramsNamed(const char* pattern) {
    std::vector<FactoryProgram> programs;
    for (int bank = 0; bank < kFactoryBankCount; ++bank)
        std::ranges::copy_if(designedPrograms(bank), std::back_inserter(programs),
                             [=](const FactoryProgram& program) { return program.nameHas(pattern); });
    if (programs.empty())
        throw std::invalid_argument(std::string("no program is named ") + pattern);
    return programs;
}

} // namespace velmora::test
