#pragma once

#include "core/parameter_model.h"
#include "dsp/random.h"

namespace velmora {

/// Moves the parameters of variation `mode` (1..4, for A to D) at random, as far as "Variation Amount" allows.
/// They move around the user's last edits, so repeated variations do not drift away. Other modes change nothing.
void varyParameters(ParameterModel& parameters, int mode, Random& random);

} // namespace velmora
