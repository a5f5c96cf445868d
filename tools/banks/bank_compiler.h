#pragma once

#include "core/factory_table.h"
#include "params/param_values.h"
#include "setting.h"

#include <istream>
#include <memory>
#include <string>

namespace velmora::banks {

/// Turns the banks' texts, whose form resources/banks/README.md describes, into the factory table.
/// Whatever is wrong throws a `Mistake` that names the file and the line.
class BankCompiler {
public:
    /// The banks come in order; a program may start from any program before it.
    void compileBank(std::istream& text, const std::string& fileName);

    const FactoryTable& table() const { return *compiled; }

private:
    struct Setting {
        std::string name, text;
        int line;
        std::vector<Assignment> meaning;
    };

    void readLine(std::string_view text);
    void beginProgram(std::string_view heading);
    const ProgramValues& earlierProgram(std::string_view reference) const;
    void readSettings(std::string_view text);
    void endProgram();
    void checkUnitsHeld();
    void checkKnobsGiven(int slot);

    std::unique_ptr<FactoryTable> compiled = std::make_unique<FactoryTable>();
    int bank = -1;
    int program = -1;
    int line = 0;

    // The program being read.
    ProgramValues inherited{};
    ParamValues params;
    std::vector<Setting> settings;
};

} // namespace velmora::banks
