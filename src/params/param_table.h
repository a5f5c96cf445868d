#pragma once

#include "params/param_id.h"
#include "params/selector.h"

#include <array>
#include <string_view>

namespace velmora {

struct ValueFormat;

/// The values of one program, each in 0..1.
using ProgramValues = std::array<float, kParameterCount>;

/// One row of the parameter table.
struct ParamInfo {
    std::string_view name; // empty for the parameters that only carry data, and for the effect knobs
    float defaultValue = 0;
    Selector selector;
    bool switchParameter = false; // the setter snaps it to 0 or 1
    const ValueFormat* format = nullptr;
};

extern const std::array<ParamInfo, kParameterCount> kParamTable;

inline const ParamInfo& paramInfo(Param param) {
    return kParamTable[indexOf(param)];
}

/// The value that makes a selector parameter choose `entry`, an index or an enumerator.
template <typename Entry>
float choiceValue(Param param, Entry entry) {
    return paramInfo(param).selector.value(static_cast<int>(entry));
}

ProgramValues defaultProgramValues();

} // namespace velmora
