#pragma once

#include "params/param_values.h"
#include "params/text.h"

#include <optional>

namespace velmora {

/// How a value is typed in for one parameter.
struct TypedEntry {
    std::string_view prompt;
    ValueText initialText;
    float (*toValue)(std::string_view typed); // always in 0..1
};

/// Nothing for a parameter that takes no typed value.
std::optional<TypedEntry> typedEntry(int index, const ParamValues& params);

} // namespace velmora
