#pragma once

#include "editor/panel.h"
#include "params/param_groups.h"

namespace velmora {

/// The free envelopes, the free LFOs and the modulation slots. One set of controls serves each of the three.
class ModPanel : public Panel {
public:
    ModPanel(const SectionContext& context, CViewContainer& screen, Navigation& navigation);

private:
    bool isChosen() const override { return navigation.modPanelChosen; }
    layout::SkinImage backgroundImage() const override { return layout::SkinImage::ModPanel; }

    void createFreeEnvelopes();
    void createFreeLfos();
    void createModSlots();
    std::function<Param()> ofSelectedSlot(Param ModSlotParams::*role) const;

    const Navigation& navigation;
    int selectedEnvelope = 0;
    int selectedLfo = 0;
    int selectedModSlot = 0;
};

} // namespace velmora
