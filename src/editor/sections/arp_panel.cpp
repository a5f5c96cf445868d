/*
 * Builds the arpeggiator panel: the pattern display, the knobs, switches and menus around it, and
 * the menus for snapshots and files. The ordinary controls are bound to their parameters, while
 * the pattern display works on the plugin directly. It is therefore redrawn on a refresh, and from
 * `idle` when the plugin flags a change.
 */
#include "editor/sections/arp_panel.h"

#include "editor/layout/arp_panel.h"
#include "editor/layout/main_screen.h"
#include "params/names.h"

namespace velmora {

using namespace layout;

ArpPanel::ArpPanel(const SectionContext& context, CViewContainer& screen, Navigation& navigation)
    : Panel(context, screen, pixelsOf(kLowerLeftPanel, context.skin.size())),
      navigation(navigation),
      arpDisplay(createArpDisplay()) {
    createKickButton(kToModButton).onPress([&navigation] { navigation.showModPanel(); });
    for (const LayoutEntry& entry : arpKnobLayout)
        createKnob(entry);
    for (const LayoutEntry& entry : {kArpSyncSwitch, kArpLatchSwitch, kArpKeyEntrySwitch})
        createOnOffButton(entry)->disableParameterMenu();
    for (const LayoutBox& box : {kArpStepsMenu, kArpSpeedMenu, kArpModeMenu, kArpOctavesMenu})
        createOptionMenu(box);
    createTextArrayButton(kTiedModeButton, TieModeNames);
    createSnapshotMenu();
    createArpFileMenu();
}

void ArpPanel::idle() {
    // The flag is taken even while the panel is hidden, as visibility is tested second. Nothing is
    // lost by that, because a refresh marks the display for redrawing too.
    if (plugin.editorFlags().arpDisplayChanged.take() && isOnScreen())
        arpDisplay.setDirty();
}

/// While a snapshot is held, the knobs and menus show what the arpeggiator plays.
float ArpPanel::shownValue(Param param) const {
    // Compares positions in `Param`, so the arpeggiator's parameters must stay together between
    // these two.
    const bool isHeld = param >= Param::ArpSteps && param <= Param::ArpSpeed;
    return isHeld ? params().getDisplayParameter(param) : params()[param];
}

zephArpDisplay& ArpPanel::createArpDisplay() {
    return *create<zephArpDisplay>(rectOf(kArpDisplay), host, plugin, skin).onRefresh(&CView::setDirty);
}

void ArpPanel::createSnapshotMenu() {
    constexpr auto SnapshotModeNames = namesOf("Off", "On", "Set");
    // The menu index is cast straight to `SnapshotMode` and back, so the names must keep the order
    // of its values.
    createMenu(kSnapshotMenu, SnapshotModeNames)
        .onChange([this](COptionMenu& menu) { plugin.setSnapshotMode(static_cast<SnapshotMode>(menu.getCurrent())); })
        .onRefresh([this](COptionMenu& menu) { menu.setValue(static_cast<float>(plugin.getSnapshotMode())); });
}

void ArpPanel::createArpFileMenu() {
    const std::vector<Command> ArpFileMenuItems{
        {"Load Arp", [this] { plugin.loadArp(dialogs()); }}, {"Save Arp", [this] { plugin.saveArp(dialogs()); }},
        {"Copy Arp", [this] { plugin.copyArp(); }},          {"Paste Arp", [this] { plugin.pasteArp(); }},
        {"Clear Arp", [this] { plugin.clearArp(); }},
    };
    createFileMenu(kArpFileMenu, ArpFileMenuItems);
}

} // namespace velmora
