#pragma once

#include "params/param_values.h"

#include <vector>

namespace velmora::banks {

struct Assignment {
    Param param;
    float value;

    bool operator==(const Assignment&) const = default;
};

/// What "`name` = `text`" means in a program that so far stands as in `params`. Throws a `Mistake`.
std::vector<Assignment> readSetting(std::string_view name, std::string_view text, const ParamValues& params);

} // namespace velmora::banks
