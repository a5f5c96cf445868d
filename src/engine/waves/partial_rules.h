#pragma once

#include "engine/waves/spectrum.h"

#include <string_view>

namespace velmora {

/// The lowest `count` harmonics that `rules` describe, such as "series 1, peak 12 2 18". The head of
/// resources/partials.txt lists the rules. Throws `std::invalid_argument` for a rule that is unknown or incomplete.
Spectrum spectrumFromRules(std::string_view rules, int count);

} // namespace velmora
