#pragma once

#include "editor/controls/displays.h"
#include "editor/section.h"

namespace velmora {

/// The pitch LFO, the bend ranges and the bar that follows the pitch wheel.
class PitchSection : public Section {
public:
    PitchSection(const SectionContext& context, CViewContainer& screen);

    void idle() override;

private:
    zephVSlider& pitchBendSlider;
};

} // namespace velmora
