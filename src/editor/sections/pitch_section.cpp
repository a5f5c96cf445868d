/*
 * Creates the pitch LFO and bend range controls and moves a bar along with the pitch wheel. The
 * wheel's position comes through the plugin's editor flags, which idle() polls.
 */
#include "editor/sections/pitch_section.h"

#include "editor/layout/pitch_section.h"
#include "editor/sections/modulation_controls.h"

namespace velmora {

using namespace layout;

PitchSection::PitchSection(const SectionContext& context, CViewContainer& screen)
    : Section(context, screen),
      pitchBendSlider(*create<zephVSlider>(rectOf(kPitchBendSlider), host, kPitchBendSlider.tag)) {
    // The bar starts at the middle of its travel and stays there until idle() finds a new
    // movement.
    pitchBendSlider.setValue(zephVSlider::kTravel / 2.0f);
    plugin.editorFlags().pitchBendMoved.take(); // from before the editor opened
    createOptionMenu(kBendDownMenu);
    createOptionMenu(kBendUpMenu);

    for (const LayoutEntry& entry : pitchLfoKnobLayout)
        createKnob(entry);
    createOptionMenu(kPitchLfoWaveMenu);
    createModSourceMenu(*this, kPitchLfoModSourceMenu);
    createDisplay(kPitchLfoSpeedDisplay,
                  [this] { return lfoSpeedText(params(), Param::PitchLfoSync, Param::PitchLfoSpeed); });
    createOnOffButton(kPitchLfoSyncSwitch[skin.size()]);
}

void PitchSection::idle() {
    // A position of 0.5 lands 0.495 above kTravel / 2, and a position of 1 lands 0.99 above
    // kTravel.
    constexpr float kFullBend = zephVSlider::kTravel + 0.99f;
    EditorFlags& flags = plugin.editorFlags();
    if (flags.pitchBendMoved.take())
        pitchBendSlider.setValue(flags.pitchBendPosition * kFullBend);
}

} // namespace velmora
