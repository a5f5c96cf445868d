#pragma once

#include "editor/help/help_screen.h"
#include "editor/panel.h"

namespace velmora {

/// The amplifier, the play modes, the effect modulation and the buttons at the foot of the main screen.
class MainSection : public Section {
public:
    MainSection(const SectionContext& context, CViewContainer& screen, Navigation& navigation,
                velmoraHelpScreen& helpScreen);

    /// Names a control and its value in the title display, until the next hint.
    void showHint(int tag);

private:
    void createPlayControls();
    void createFxModulation();

    zephTextButton& titleDisplay;
};

} // namespace velmora
