#pragma once

#include "params/param_values.h"

#include <string>
#include <vector>

namespace velmora::banks {

/// Reads a value as the instrument shows it. It learns the texts by turning the parameter through its range, so the
/// banks need no second copy of any unit's formula.
class ValueScale {
public:
    /// The scale that `param` has while the other parameters stand as in `params`.
    static const ValueScale& of(Param param, const ParamValues& params);

    /// A number that falls between two texts of the same unit is placed between their values.
    float valueOf(std::string_view text) const;

private:
    ValueScale(Param param, const ParamValues& params);

    /// A stretch of values that show the same text.
    struct Step {
        std::string text;
        float lowest, highest;

        float value() const;
    };

    std::vector<Step> steps;
};

} // namespace velmora::banks
