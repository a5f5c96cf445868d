/*
 * Points one set of controls at whichever envelope, LFO or modulation slot is selected. Envelope
 * and LFO controls follow a selected index that is added to the first one's parameter, while the
 * slot controls look theirs up through ofSelectedSlot(). Controls without either keep the
 * parameter of their layout entry, whatever is selected.
 */
#include "editor/sections/mod_panel.h"

#include "editor/layout/main_screen.h"
#include "editor/layout/mod_panel.h"
#include "editor/sections/modulation_controls.h"

namespace velmora {

using namespace layout;

ModPanel::ModPanel(const SectionContext& context, CViewContainer& screen, Navigation& navigation)
    : Panel(context, screen, pixelsOf(kLowerLeftPanel, context.skin.size())), navigation(navigation) {
    // The lambda captures the constructor's parameter, since the member of the same name is a
    // const reference. It refers to the Navigation itself and so stays valid after the constructor
    // returns.
    createKickButton(kToArpButton).onPress([&navigation] { navigation.showArpPanel(); });
    createFreeEnvelopes();
    createFreeLfos();
    createModSlots();
    for (const LayoutEntry& entry : kBypassSwitches)
        createOnOffButton(entry);
}

void ModPanel::createFreeEnvelopes() {
    createSelectButtons(kEnvSelectButtons, selectedEnvelope);
    // The order of the layout matters: the first kRetargetedEnvKnobCount entries follow the
    // selected envelope, and the rest are created below with fixed parameters.
    for (const LayoutEntry& entry : std::span(freeEnvKnobLayout).first(kRetargetedEnvKnobCount))
        createKnob(entry).following(selectedEnvelope);
    createOnOffButton(kFreeEnvSyncSwitch).following(selectedEnvelope);

    for (const LayoutEntry& entry : std::span(freeEnvKnobLayout).subspan(kRetargetedEnvKnobCount))
        createKnob(entry);
    for (const auto& box : kFreeEnvDestMenus)
        createModDestinationMenu(*this, box[skin.size()]);
    createModSourceMenu(*this, kFreeEnvModSourceMenu[skin.size()]);
}

void ModPanel::createFreeLfos() {
    createSelectButtons(kLfoSelectButtons, selectedLfo);
    // Only the first knob of this layout follows the selection. The loop further down starts at
    // entry 1 to leave it out.
    createKnob(freeLfoKnobLayout.front()).following(selectedLfo);
    createOptionMenu(kFreeLfoModeMenu).following(selectedLfo);
    createOptionMenu(kFreeLfoWaveMenu).following(selectedLfo);
    createOnOffButton(kFreeLfoSyncSwitch).following(selectedLfo);
    createDisplay(kFreeLfoSpeedDisplay[skin.size()], [this] {
        // Relies on the LFOs' parameters being numbered one after the other: with selectedLfo at
        // 1, it reads Lfo1Sync + 1 and Lfo1Speed + 1.
        return lfoSpeedText(params(), Param::Lfo1Sync + selectedLfo, Param::Lfo1Speed + selectedLfo);
    });

    for (const LayoutEntry& entry : std::span(freeLfoKnobLayout).subspan(1))
        createKnob(entry);
    for (const auto& box : kFreeLfoDestMenus)
        createModDestinationMenu(*this, box[skin.size()]);
    createModSourceMenu(*this, kFreeLfoModSourceMenu[skin.size()]);
}

void ModPanel::createModSlots() {
    const SkinSize size = skin.size();
    createSelectButtons(kModSlotButtons, selectedModSlot);
    createKnob(kModAmountKnob).retargetedBy(ofSelectedSlot(&ModSlotParams::amount));
    createKnob(kModAmountControlKnob).retargetedBy(ofSelectedSlot(&ModSlotParams::amountControl));
    createModDestinationMenu(*this, kModSlotDestMenu[size]).retargetedBy(ofSelectedSlot(&ModSlotParams::destination));
    createModSourceMenu(*this, kModSlotSourceMenu[size]).retargetedBy(ofSelectedSlot(&ModSlotParams::source));
    createModSourceMenu(*this, kModSlotModSourceMenu[size]).retargetedBy(ofSelectedSlot(&ModSlotParams::modSource));
}

// Returns a function and not a Param, so that the slot is looked up when a control asks. With
// selectedModSlot at 2 and the role amount, the answer is modSlotParams(2).amount.
std::function<Param()> ModPanel::ofSelectedSlot(Param ModSlotParams::*role) const {
    return [this, role] { return modSlotParams(selectedModSlot).*role; };
}

} // namespace velmora
