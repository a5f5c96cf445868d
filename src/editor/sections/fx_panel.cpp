/*
 * Serves the effect slots with one set of controls: the selected slot's number is added to each
 * parameter, and shownType decides the background, the knobs and the extras. A type can change by
 * menu, by slot button or by automation, so idle() compares the parameter with shownType and
 * refreshes once rebuildFxPanel() has taken up the new one. The visibility tests read shownType
 * and not the parameter, which keeps the parts of the panel in step while the throttle holds a
 * change back.
 */
#include "editor/sections/fx_panel.h"

#include "editor/controls/displays.h"
#include "editor/layout/main_screen.h"
#include "params/names.h"

namespace velmora {

using namespace layout;

namespace {

// Automation can sweep through the types, and each has a background to decode.
constexpr std::uint32_t kRebuildInterval = 50;

// Matched by index with kVocoderButtons in createVocoderControls(), so both lists need the same
// order.
constexpr std::array kVocoderLabels{namesOf("Samp", "input"), namesOf("c/m", "m/c"), namesOf("Once", "Loop"),
                                    namesOf("NoRst", "Reset")};

} // namespace

// The initialiser of shownType reads selectedFxSlot, which works because the header declares
// selectedFxSlot first. Swapping the two members would read it before it is set.
FxPanel::FxPanel(const SectionContext& context, CViewContainer& screen, Clock clock)
    : Panel(context, screen, pixelsOf(kFxPanel, context.skin.size())),
      shownType(typeOf(selectedFxSlot)),
      rebuildThrottle(std::move(clock), kRebuildInterval) {
    createSelectButtons(kFxSlotButtons, selectedFxSlot);
    for (int slot = 0; slot < kFxSlotCount; ++slot)
        createSlotSwitch(slot);
    createOptionMenu(kFxTypeMenu).following(selectedFxSlot).onChange([this](COptionMenu& menu) {
        chooseType(menu.getCurrent());
    });
    createOnOffButton(kFxBypassSwitch);
    createKnobs();
    createExtras();
    createVocoderControls();
}

void FxPanel::refresh() {
    // The result can be ignored here: if the throttle refuses, the knobs are drawn once more for
    // the old type, and a later idle() tries again.
    rebuildFxPanel();
    for (int knob = 0; knob < kFxKnobCount; ++knob) {
        fxKnobs[knob]->setVisible(knob < fxPanelContent(shownType).knobCount);
        fxKnobs[knob]->setBackground(&skin.bitmap(fxPanelContent(shownType).knobImage(knob)));
    }
    Panel::refresh();
}

void FxPanel::idle() {
    if (rebuildFxPanel())
        refresh();
}

bool FxPanel::rebuildFxPanel() {
    const FxType type = typeOf(selectedFxSlot);
    // The types are compared first, so the throttle is asked only when there is a change to admit.
    // A refused change leaves shownType alone and is therefore found again on the next call.
    if (type == shownType || !rebuildThrottle.admit())
        return false;
    shownType = type;
    return true;
}

/// An empty slot reads as bypassed, and stays so.
void FxPanel::createSlotSwitch(int slot) {
    const Param bypass = Param::FxSlotBypass + slot;
    createOnOffButton(kFxSlotBypassSwitches[slot])
        .onChange([=, this](CControl& light) {
            if (typeOf(slot) == FxType::None)
                return;
            setSilently(bypass, light.getValue());
            automate(paramOf(light), light.getValue());
        })
        .onRefresh(
            [=, this](CControl& light) { light.setValue(typeOf(slot) == FxType::None || params().isOn(bypass)); })
        .unlisted();
}

void FxPanel::createKnobs() {
    // Only these knobs go into fxKnobs, in layout order, because refresh() hides them and changes
    // their images by index. The remaining entries, created below, stay visible for every type.
    for (const LayoutEntry& entry : std::span(fxKnobLayout).first(kFxKnobCount))
        fxKnobs.push_back(&*createKnob(entry).following(selectedFxSlot));
    for (const LayoutEntry& entry : std::span(fxKnobLayout).subspan(kFxKnobCount))
        createKnob(entry).following(selectedFxSlot);
}

void FxPanel::createExtras() {
    createOnOffButton(kFeedEqualSwitch).following(selectedFxSlot).visibleWhen(shows(FxExtras::FeedEqual));
    createOnOffButton(kFxFilterSmoothSwitch).following(selectedFxSlot).visibleWhen(shows(FxExtras::FilterSmooth));
    createKnob(kGateSwingKnob).following(selectedFxSlot).visibleWhen(shows(FxExtras::Gate));
    for (const LayoutBox& box : kGateDisplays)
        bindValue(create<zephTrelkDisplay>(rectOf(box), host, box.tag))
            .following(selectedFxSlot)
            .visibleWhen(shows(FxExtras::Gate))
            .unlisted();
}

void FxPanel::createVocoderControls() {
    for (std::size_t button = 0; button < kVocoderButtons.size(); ++button)
        createTextArrayButton(kVocoderButtons[button][skin.size()], kVocoderLabels[button], {.glyphOffset = 4})
            .visibleWhen(shows(FxExtras::Vocoder));
    createTextButton(kSampleNameDisplay[skin.size()], {.glyphOffset = 2, .centerText = false})
        .onPress([this] { plugin.loadUserSample(dialogs()); })
        .onRefresh([this](zephTextButton& display) { display.setLabel(plugin.getSampleNameText()); })
        .visibleWhen(shows(FxExtras::Vocoder));
}

std::function<bool()> FxPanel::shows(FxExtras extras) const {
    return [this, extras] { return fxPanelContent(shownType).extras == extras; };
}

// Switching from Reverb to Comb saves the present knob values in row 4 and loads row 3. The
// previous type has to be read before automate() sets the new one. The rows belong to types and
// not to slots, so a type picked in another slot starts from the values last left anywhere.
void FxPanel::chooseType(int type) {
    const Param typeParam = Param::FxType + selectedFxSlot;
    const int previous = params().choice(typeParam);
    automate(typeParam, choiceValue(typeParam, type));
    for (int knob = 0; knob < std::ssize(fxKnobLayout); ++knob) {
        // Saving comes before loading, so picking the type that is already set gives the knobs
        // their own values back.
        rememberedKnobValues[previous][knob] = params()[knobParam(knob)];
        setSilently(knobParam(knob), rememberedKnobValues[type][knob]);
        plugin.setDefaultValue(indexOf(knobParam(knob)), FxTypeDefaults[type][knob]);
    }
}

} // namespace velmora
