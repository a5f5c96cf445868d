#pragma once

#include "editor/panel.h"

namespace velmora {

/// The version and the user's settings, which are stored as they change. A click beside them goes back.
class AboutScreen : public ScreenPanel {
public:
    AboutScreen(const SectionContext& context, CFrame& frame, Navigation& navigation);

private:
    void createOptionSwitch(const layout::LayoutEntry& entry, Option option);
    void createMidiChannelMenu();
    void createTuningControls();
    void askForA4();
};

} // namespace velmora
