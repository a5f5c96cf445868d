/*
 * Creates the amplifier, play mode and effect modulation controls and passes button presses on to
 * the help screen, the navigation and the plugin. The title display starts with a fixed title,
 * which showHint() replaces with a parameter's name and value.
 */
#include "editor/sections/main_section.h"

#include "editor/layout/main_screen.h"
#include "editor/sections/modulation_controls.h"
#include "params/value_text.h"

namespace velmora {

using namespace layout;

MainSection::MainSection(const SectionContext& context, CViewContainer& screen, Navigation& navigation,
                         velmoraHelpScreen& helpScreen)
    : Section(context, screen),
      titleDisplay(*createTextButton(kTitleDisplay, {.centerText = false, .systemFont = true})) {
    titleDisplay.setLabel("Velmora-7NX");
    for (const LayoutEntry& entry : mainKnobLayout)
        createKnob(entry);
    createPlayControls();
    createFxModulation();
    // The help screen and the navigation are captured by reference, so both have to outlive these
    // buttons.
    createKickButton(kManualButton).onPress([&helpScreen] { helpScreen.openManual(); });
    createKickButton(kAboutButton).onPress([&navigation] { navigation.showAboutScreen(); });
}

void MainSection::showHint(int tag) {
    const FixedString<127> name = parameterName(tag, params());
    // The colon depends on the name: "Volume" and "50" give "Volume: 50", while an empty name
    // leaves the value alone.
    titleDisplay.setLabel(name + (name.empty() ? "" : ": ") + parameterText(tag, params()));
}

void MainSection::createPlayControls() {
    for (const LayoutBox& box : {kPlayModeMenu, kPortModeMenu, kChordModeMenu})
        createOptionMenu(box);
    // Both edges of the click matter here: the press starts the preview note and the release ends
    // it.
    createKickButton(kPreviewButton).onChange([this](CControl& button) {
        if (button.getValue() > 0.5f)
            plugin.auditionNoteOn();
        else
            plugin.auditionNoteOff();
    });
}

void MainSection::createFxModulation() {
    for (const LayoutBox& box : kFxModSourceMenus)
        createModSourceMenu(*this, box);
    for (const LayoutBox& box : kFxModDestMenus)
        createFxModDestinationMenu(*this, box);
}

} // namespace velmora
