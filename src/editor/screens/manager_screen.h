#pragma once

#include "editor/panel.h"

namespace velmora {

/// All programs of the bank at once. A click selects one, and the selected one can be stored for the morph.
class ManagerScreen : public ScreenPanel {
public:
    ManagerScreen(const SectionContext& context, CFrame& frame, Navigation& navigation);

private:
    void createProgramCell(int program);
    void createMorphStore(const layout::LayoutEntry& button, const layout::LayoutBox& display, int& stored);
};

} // namespace velmora
