/*
 * Shows a cell for each program and two stores for the morph. Clicking a cell selects its program
 * in the plugin, and the next refresh moves the lit bar by comparing each cell's number with the
 * current program. The stores keep program numbers in the plugin itself, so the screen holds no
 * copy that could differ.
 */
#include "editor/screens/manager_screen.h"

#include "editor/controls/draw_helpers.h"
#include "editor/layout/manager_screen.h"
#include "editor/programs.h"

namespace velmora {

using namespace layout;

namespace {

/// A program's label, lit on a bar while it is the current one.
class ProgramCell : public zephTextButton {
public:
    ProgramCell(const CRect& size, ControlHost& host) : zephTextButton(size, host, kNoParameterTag, ""), host(host) {}

    // Marks the cell for redrawing only when its state flips, so a refresh after a new choice
    // redraws the bar of just the old and the new cell.
    void setCurrent(bool isCurrent) {
        if (std::exchange(current, isCurrent) != isCurrent)
            setDirty();
    }

    void draw(CDrawContext& context) override {
        // A copy, so that the change of font below stays within this cell and does not reach the
        // host's look.
        ControlLook look = host.look();
        if (current) {
            look.normalFont = true; // red would drown in the bar
            context.setFillColor(toColor(ControlPalette::kGateCellOff));
            context.fillRoundRect(getViewSize(), kCornerRadius);
        }
        BitmapFont(look).drawBitmapText(context, getViewSize().inset(kCornerRadius, 0), getLabel(),
                                        {.centerText = false, .glyphOffset = 1});
    }

private:
    static constexpr int kCornerRadius = 3;

    ControlHost& host;
    bool current = false;
};

} // namespace

ManagerScreen::ManagerScreen(const SectionContext& context, CFrame& frame, Navigation& navigation)
    : ScreenPanel(context, frame, navigation, Screen::Manager, SkinImage::ManagerBackground) {
    for (int program = 0; program < kProgramCount; ++program)
        createProgramCell(program);
    createMorphStore(kStoreMorphAButton, kStoredMorphADisplay, plugin.storedMorphA);
    createMorphStore(kStoreMorphBButton, kStoredMorphBDisplay, plugin.storedMorphB);
    createKickButton(kManagerBackButton).onPress([&navigation] { navigation.showMainScreen(); });
}

void ManagerScreen::createProgramCell(int program) {
    create<ProgramCell>(rectOf(managerCell(program)), host)
        .onPress([this, program] { chooseProgram(plugin, program); })
        .onRefresh([this, program](ProgramCell& cell) {
            cell.setLabel(programLabel(plugin, program));
            cell.setCurrent(program == plugin.getProgram());
        });
}

// Both handlers keep a reference to `stored`, which therefore must outlive the screen's controls.
// The button stores the number and not the name, so the display follows a renamed program at its
// next refresh.
void ManagerScreen::createMorphStore(const LayoutEntry& button, const LayoutBox& display, int& stored) {
    createKickButton(button).onPress([this, &stored] { stored = plugin.getProgram(); });
    createDisplay(display, [this, &stored] { return programLabel(plugin, stored); });
}

} // namespace velmora
