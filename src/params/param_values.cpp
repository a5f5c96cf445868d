/*
 * Moves whole programs in and out of the live values, one relaxed access per parameter, so a copy
 * made during a write can mix two programs.
 */
#include "params/param_values.h"

#include <algorithm>

namespace velmora {

ParamValues::ParamValues() {
    storeAll(defaultProgramValues());
}

void ParamValues::storeAll(const ProgramValues& values) {
    std::copy(values.begin(), values.end(), paramValues.begin());
}

ProgramValues ParamValues::all() const {
    ProgramValues values;
    std::copy(paramValues.begin(), paramValues.end(), values.begin());
    return values;
}

} // namespace velmora
