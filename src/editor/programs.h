#pragma once

#include "core/a_plugin.h"
#include "core/text_helpers.h"

namespace velmora {

/// A program's number and name, as the lists show it.
inline std::string programLabel(const APlugin& plugin, int program) {
    return formatNumberedName(program, plugin.programName(program));
}

/// Selects a program as the user's choice. Choosing the current one again keeps its edits.
inline void chooseProgram(APlugin& plugin, int program) {
    if (program != plugin.getProgram())
        plugin.setProgram(program);
}

} // namespace velmora
