/*
 * Shows the arpeggiator's controls while the navigation's modPanelChosen flag is false.
 */
#pragma once

#include "editor/panel.h"
#include "editor/sections/arp_display.h"

namespace velmora {

/// The arpeggiator's pattern and settings.
class ArpPanel : public Panel {
public:
    ArpPanel(const SectionContext& context, CViewContainer& screen, Navigation& navigation);

    void idle() override;

private:
    bool isChosen() const override { return !navigation.modPanelChosen; }
    layout::SkinImage backgroundImage() const override { return layout::SkinImage::ArpPanel; }
    float shownValue(Param param) const override;

    zephArpDisplay& createArpDisplay();
    void createSnapshotMenu();
    void createArpFileMenu();

    // Held by reference, so the Navigation has to outlive the panel. isChosen() reads the flag
    // anew on each call, and ModPanel tests it the other way round.
    const Navigation& navigation;
    zephArpDisplay& arpDisplay;
};

} // namespace velmora
