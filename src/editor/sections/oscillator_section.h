#pragma once

#include "editor/section.h"
#include "editor/stepper.h"

namespace velmora {

/// The three oscillators.
class OscillatorSection : public Section {
public:
    OscillatorSection(const SectionContext& context, CViewContainer& screen, Stepper& stepper);

private:
    void createOscKnob(const layout::LayoutEntry& entry);
    void createOscArrowButtons(int oscillator, Stepper& stepper);
    void createOctaveButton(const layout::LayoutEntry& entry, Param semi, float (*transposed)(float));
    void createOscWaveMenu(int oscillator);

    /// A new wave is heard as it is, not through the symmetry that suited the last one.
    void centreSymmetry(Param symmetry) { setSilently(symmetry, 0.5f); }
};

} // namespace velmora
