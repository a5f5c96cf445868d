#pragma once

#include "params/param_id.h"
#include "params/selector.h"
#include "params/text.h"

#include <array>
#include <span>
#include <string_view>

namespace velmora {

struct Reading;
using ValueFormat = ValueText (*)(const Reading&);

/// The unit in which a value is typed in.
enum class Typing { None, Decibels, Percent, SignedPercent, Cents, OnOff, Semitones, Hertz, Milliseconds, ModAmount };

/// The values of one program, each in 0..1.
using ProgramValues = std::array<float, kParameterCount>;

/// One row of the parameter table.
struct ParamInfo {
    std::string_view name; // empty for the parameters that only carry data, and for the effect knobs
    float defaultValue = 0;
    ValueFormat format = nullptr;
    Typing typing = Typing::None;
    Selector selector;
    std::span<const std::string_view> entries;
    bool switchParameter = false; // the setter snaps it to 0 or 1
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
