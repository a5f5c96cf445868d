/*
 * Fills the lower right panel with the advanced knobs, the oversampling menu and two switches,
 * which the factories bind to the parameters of their tags.
 */
#include "editor/sections/advanced_panel.h"

#include "editor/layout/advanced_panel.h"
#include "editor/layout/main_screen.h"

namespace velmora {

using namespace layout;

AdvancedPanel::AdvancedPanel(const SectionContext& context, CViewContainer& screen, Navigation& navigation)
    : Panel(context, screen, pixelsOf(kLowerRightPanel, context.skin.size())), navigation(navigation) {
    // Captures the argument, which hides the member of the same name and, unlike it, is not const.
    createKickButton(kToPresetButton).onPress([&navigation] { navigation.showPresetPanel(); });
    for (const LayoutEntry& entry : advancedKnobLayout)
        createKnob(entry);
    createOptionMenu(kOversamplingMenu);
    createOnOffButton(kOversamplingFilterSwitch);
    createOnOffButton(kStrumSyncSwitch);
}

} // namespace velmora
