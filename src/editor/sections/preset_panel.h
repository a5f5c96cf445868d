/*
 * Builds the menus for programs, banks, files and the morph, and the step buttons that act through
 * a Stepper handed in by the caller. It reads the shared navigation to tell whether it is the
 * chosen panel.
 */
#pragma once

#include "editor/panel.h"
#include "editor/stepper.h"

namespace velmora {

/// Programs and banks, their files, and the variations and the morph.
class PresetPanel : public Panel {
public:
    PresetPanel(const SectionContext& context, CViewContainer& screen, Navigation& navigation, Stepper& stepper);

    void idle() override;

private:
    // Read afresh at each call, so the panel follows the navigation without being notified.
    bool isChosen() const override { return !navigation.advancedPanelChosen; }
    layout::SkinImage backgroundImage() const override { return layout::SkinImage::PresetPanel; }

    void createProgramMenu();
    void refreshPresetMenus(zephOptionMenu& programMenu) const;
    void createBankMenu();
    void createStepButtons(Stepper& stepper);
    void createMorphMenu(const layout::LayoutBox& box, Param source, std::string_view storedTitle, const int& stored);
    void createFileMenus();
    void createGeneratorButtons();

    // Held by reference, so it must outlive the panel.
    const Navigation& navigation;
    CKickButton& editedPresetButton;
};

} // namespace velmora
