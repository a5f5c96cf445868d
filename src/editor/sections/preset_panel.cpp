/*
 * Lets the user pick, step through, morph, store and vary presets. Picks and presses are handed to
 * the plugin, chooseProgram(), the navigation or the Stepper, and the menus read the resulting
 * state back from the plugin and the parameters on refresh. The program and morph menus are paged,
 * so a menu position has to be turned into a program number by pagedCurrent() and back by
 * setPagedCurrent().
 */
#include "editor/sections/preset_panel.h"

#include "editor/layout/main_screen.h"
#include "editor/layout/preset_panel.h"
#include "editor/paged_menu.h"
#include "editor/programs.h"
#include "params/names.h"

namespace velmora {

using namespace layout;

// The edited preset button is created in the initialiser list because idle() needs to reach it
// later. Its creation relies on the Panel base, which is built before it.
PresetPanel::PresetPanel(const SectionContext& context, CViewContainer& screen, Navigation& navigation,
                         Stepper& stepper)
    : Panel(context, screen, pixelsOf(kLowerRightPanel, context.skin.size())),
      navigation(navigation),
      editedPresetButton(*createKickButton(kEditedPresetButton).onPress([this] { plugin.recallGeneratedPreset(); })) {
    createKickButton(kOriginalPresetButton).onPress([this] { plugin.recallOriginalPreset(); });
    createKickButton(kToAdvancedButton).onPress([&navigation] { navigation.showAdvancedPanel(); });
    createKickButton(kManagerButton).onPress([&navigation] { navigation.showManagerScreen(); });
    for (const LayoutEntry& entry : presetKnobLayout)
        createKnob(entry);
    createProgramMenu();
    createBankMenu();
    createStepButtons(stepper);
    // The stored morph numbers are passed by reference and read when the extra entry is picked, so
    // a number that changes after the panel is built is still the one used.
    createMorphMenu(kMorphAMenu, Param::CrossProgramA, "Set to stored Morph A", plugin.storedMorphA);
    createMorphMenu(kMorphBMenu, Param::CrossProgramB, "Set to stored Morph B", plugin.storedMorphB);
    createFileMenus();
    createGeneratorButtons();
}

void PresetPanel::idle() {
    // The image is chosen again on every idle call, so the light follows the modified state
    // without waiting for a refresh.
    editedPresetButton.setBackground(&skin.bitmap(plugin.isPresetModified() ? SkinImage::EditedLed : SkinImage::Led));
}

void PresetPanel::createProgramMenu() {
    auto& programMenu = createMenu(kProgramMenu, {}, false);
    addPages(*programMenu, "Preset");
    programMenu.onChange([this](COptionMenu& menu) { chooseProgram(plugin, pagedCurrent(menu)); });
    programMenu.onRefresh([this](zephOptionMenu& menu) { refreshPresetMenus(menu); });
}

// Every title is written again, since both the names and the place of the marker can change. With
// program 5 current, only its title ends in "<<<", and the closed menu shows the label without the
// marker.
void PresetPanel::refreshPresetMenus(zephOptionMenu& programMenu) const {
    const int current = plugin.getProgram();
    setPageTitles(programMenu,
                  [&](int program) { return programLabel(plugin, program) + (program == current ? " <<<" : ""); });
    setPagedCurrent(programMenu, current);
    programMenu.setDisplayText(programLabel(plugin, current));
}

void PresetPanel::createBankMenu() {
    auto& bankMenu = createMenu(kBankMenu, FactoryBankNames, false);
    bankMenu->setBackground(&skin.bitmap(SkinImage::BankMenuBackground));
    bankMenu.onChange([this](COptionMenu& menu) { plugin.loadFactoryBank(menu.getCurrent()); });
    // The index comes from the plugin and not from the last pick, so a bank changed by the step
    // buttons shows here too.
    bankMenu.onRefresh([this](COptionMenu& menu) { menu.setValue(static_cast<float>(plugin.getFactoryBankIndex())); });
}

void PresetPanel::createStepButtons(Stepper& stepper) {
    createKickButton(kProgramDownButton).onPress([&stepper] { stepper.stepPreset(-1); });
    createKickButton(kProgramUpButton).onPress([&stepper] { stepper.stepPreset(1); });
    createKickButton(kBankDownButton).onPress([&stepper] { stepper.stepBank(-1); });
    createKickButton(kBankUpButton).onPress([&stepper] { stepper.stepBank(1); });
}

// The menu holds the pages of programs and, after them, one entry for the stored program. The int
// behind stored has to outlive the menu, because the handler keeps a reference to it.
void PresetPanel::createMorphMenu(const LayoutBox& box, Param source, std::string_view storedTitle, const int& stored) {
    auto& morphMenu = createMenu(box, {}, false);
    addPages(*morphMenu, "Preset");
    morphMenu->addEntry(storedTitle);
    morphMenu.onChange([this, source, &stored](COptionMenu& menu) {
        // Positions below kMenuPageCount are pages, where pagedCurrent() finds the program. The
        // entry added after the pages fails this test and takes the stored number.
        automate(source, choiceValue(source, menu.getCurrent() < kMenuPageCount ? pagedCurrent(menu) : stored));
    });
    morphMenu.onRefresh([this, source](zephOptionMenu& menu) {
        // The names are fetched on each refresh, so a renamed or pasted preset appears here under
        // its new name.
        setPageTitles(menu, [this](int program) { return std::string(plugin.programName(program)); });
        setPagedCurrent(menu, params().choice(source));
        const ProgramName name = plugin.programName(params().choice(source));
        menu.setDisplayText(name.empty() ? " " : name);
    });
}

void PresetPanel::createFileMenus() {
    // Each command runs when its entry is picked, and dialogs() is called only then. The two
    // screen size entries write opposite values of one option.
    const std::vector<Command> FileMenuItems{
        {"Load Bank", [this] { plugin.loadBank(dialogs()); }},
        {"Save Bank", [this] { plugin.saveBank(dialogs()); }},
        {"Load Preset", [this] { plugin.loadPreset(dialogs()); }},
        {"Save Preset", [this] { plugin.savePreset(dialogs()); }},
        {"Copy Preset", [this] { plugin.copyPreset(); }},
        {"Paste Preset", [this] { plugin.pastePreset(); }},
        {"Rename Preset", [this] { plugin.renamePreset(dialogs()); }},
        {"Default Preset", [this] { plugin.initPreset(); }},
        {"Big Screen", [this] { plugin.settings().set(Option::Big, true); }},
        {"Small Screen", [this] { plugin.settings().set(Option::Big, false); }},
    };
    createFileMenu(kFileMenu, FileMenuItems);

    const std::vector<Command> EcsMenuItems{
        {"Load ECS", [this] { plugin.loadEcs(dialogs()); }},
        {"Save ECS", [this] { plugin.saveEcs(dialogs()); }},
        {"Clear Midi", [this] { plugin.clearMidiLearn(); }},
    };
    createFileMenu(kEcsMenu, EcsMenuItems);
}

void PresetPanel::createGeneratorButtons() {
    createKickButton(kGeneratedPresetButton).onPress([this] { plugin.morphPresets(); });
    // Each lambda copies mode before it is raised, so the first button keeps 1, the second 2 and
    // so on. Reordering kVariationButtons would therefore change which variation a button makes.
    for (int mode = 1; const auto& entry : kVariationButtons)
        createKickButton(entry[skin.size()]).onPress([this, mode = mode++] { plugin.makeVariation(mode); });
}

} // namespace velmora
