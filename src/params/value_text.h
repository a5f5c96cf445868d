#pragma once

#include "params/param_values.h"
#include "params/text.h"

namespace velmora {

/// The name of a parameter or of one of the editor's buttons. An effect knob is named by its slot's current type.
std::string_view parameterName(int index, const ParamValues& params);

/// A parameter's current value with its unit. Some units follow other parameters, such as a sync switch.
ValueText parameterText(int index, const ParamValues& params);

inline constexpr int kFxModDestCount = 1 + kFxSlotCount * (2 + kFxKnobCount);

/// An entry of the effect modulation destinations, which are named after the knobs of the slots' current types.
/// "None" beyond the list.
ValueText fxModDestName(int entry, const ParamValues& params);

/// The rate 55 / `divisor` x 2^(`exponent` x `value`) in hertz.
ValueText formatRateText(float value, float divisor, float exponent, bool offAtZero);

} // namespace velmora
