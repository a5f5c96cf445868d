#pragma once

#include "editor/layout/fx_panel.h"
#include "editor/panel.h"
#include "editor/sections/fx_type_defaults.h"
#include "editor/throttle.h"

namespace velmora {

/// The three effect slots. One set of controls serves the selected slot, and its type decides which are shown.
class FxPanel : public Panel {
public:
    FxPanel(const SectionContext& context, CViewContainer& screen, Clock clock);

    void refresh() override;
    void idle() override;

private:
    bool isChosen() const override { return true; }
    layout::SkinImage backgroundImage() const override { return layout::fxPanelImage(shownType); }

    void createSlotSwitch(int slot);
    void createKnobs();
    void createExtras();
    void createVocoderControls();
    std::function<bool()> shows(layout::FxExtras extras) const;

    FxType typeOf(int slot) const { return params().choice<FxType>(Param::FxType + slot); }
    Param knobParam(int knob) const { return layout::fxKnobLayout[knob].tag.param() + selectedFxSlot; }
    void chooseType(int type);

    /// Takes up the selected slot's type, unless the last time is too recent. True if it did.
    bool rebuildFxPanel();

    int selectedFxSlot = 0;
    FxType shownType;
    Throttle rebuildThrottle;
    std::vector<velmKnob*> fxKnobs; // a to h

    /// Each type's knobs as they were when a slot last left it.
    std::array<FxKnobValues, kFxTypeCount> rememberedKnobValues = FxTypeDefaults;
};

} // namespace velmora
