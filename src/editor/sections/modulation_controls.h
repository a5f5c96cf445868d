#pragma once

#include "editor/section.h"

// The controls that several sections have for their LFOs and modulation routings.

namespace velmora {

Bound<zephOptionMenu>& createModSourceMenu(Section& section, const layout::LayoutBox& box);
Bound<zephOptionMenu>& createModDestinationMenu(Section& section, const layout::LayoutBox& box);

/// Lists the knobs of the three effect slots under the names that their current types give them.
Bound<zephOptionMenu>& createFxModDestinationMenu(Section& section, const layout::LayoutBox& box);

/// A note value while `sync` is on, else a rate.
std::string lfoSpeedText(const ParamValues& params, Param sync, Param speed);

} // namespace velmora
