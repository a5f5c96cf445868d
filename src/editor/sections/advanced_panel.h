#pragma once

#include "editor/panel.h"

namespace velmora {

/// Drift, tuning, oversampling, the envelope and velocity shapes, and strumming.
class AdvancedPanel : public Panel {
public:
    AdvancedPanel(const SectionContext& context, CViewContainer& screen, Navigation& navigation);

private:
    bool isChosen() const override { return navigation.advancedPanelChosen; }
    layout::SkinImage backgroundImage() const override { return layout::SkinImage::AdvancedPanel; }

    const Navigation& navigation;
};

} // namespace velmora
