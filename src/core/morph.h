#pragma once

#include "core/parameter_model.h"
#include "dsp/random.h"

namespace velmora {

/// Builds the current program from `a` and `b`; `morphAmount` runs from 0 for all of `a` to 1 for all of `b`.
void morphParameters(ParameterModel& parameters, const ProgramValues& a, const ProgramValues& b, float morphAmount,
                     Random& random);

} // namespace velmora
