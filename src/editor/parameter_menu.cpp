/*
 * Builds the menu that pops up for a control: its name, value and controller, then the groups that
 * change the value and the MIDI assignment. The actions run when an item is chosen, so they hold
 * copies of the tag and a pointer to this object, which has to outlive the menu. Changes to the
 * value go through `edit`, apart from "Set Value", which the plugin handles with a dialog.
 */
#include "editor/parameter_menu.h"

#include "editor/help/help_index.h"
#include "params/value_text.h"
#include "platform/os/settings_store.h"

namespace velmora {
namespace {

constexpr float kSmallStep = 0.01f;

/// Names the highest of the controllers that drive the parameter.
std::string controllerLine(int tag) {
    for (int controller = kControllerCount - 1; controller >= 0; --controller)
        if (regReadMidiMap(controller) == static_cast<std::uint32_t>(tag))
            return "Midi CC : " + std::to_string(controller);
    return "Not Latched";
}

} // namespace

void ParameterMenu::show(int tag, CPoint where) {
    std::vector<MenuItem> items = informationItems(tag, where);
    for (const auto& group : {valueItems(tag), midiItems(tag)}) {
        items.push_back(MenuItem::separator());
        // For a tag that is no parameter, only the title is kept, so the item is listed but has no
        // action. "Help" is not in these groups and works for any tag.
        for (const MenuItem& item : group)
            items.push_back(isParameterIndex(tag) ? item : MenuItem{item.title});
    }
    frame.popUpMenu(std::move(items), CRect::at(where, 0, 0));
}

std::vector<MenuItem> ParameterMenu::informationItems(int tag, CPoint where) {
    return {
        {std::string(parameterName(tag, plugin.params()))},
        {std::string(parameterText(tag, plugin.params()))},
        MenuItem::separator(),
        {controllerLine(tag)},
        MenuItem::separator(),
        {"Help", [=, this] { helpScreen.showHelpScreen(helpPageOfTag(tag), where); }},
    };
}

// Values are on the scale from 0 to 1. "Increase" and "Decrease" read the parameter when they are
// chosen, not when the menu is built.
std::vector<MenuItem> ParameterMenu::valueItems(int index) {
    return {
        {"Set to Default", [=, this] { edit(index, plugin.getDefaultValue(index)); }},
        {"Set to Minimum", [=, this] { edit(index, 0); }},
        {"Set to Maximum", [=, this] { edit(index, 1); }},
        {"Set to Mid", [=, this] { edit(index, 0.5f); }},
        {"Set to Random", [=, this] { edit(index, random.randomUnit()); }},
        {"Increase", [=, this] { edit(index, plugin.getParameter(index) + kSmallStep); }},
        {"Decrease", [=, this] { edit(index, plugin.getParameter(index) - kSmallStep); }},
        {"Set Value", [=, this] { plugin.enterParameterValue(index, frame.dialogs()); }},
    };
}

// "Clear Midi" passes no index, unlike the other three.
std::vector<MenuItem> ParameterMenu::midiItems(int index) {
    return {
        {"Latch to Midi", [=, this] { plugin.setMidiLatch(index, true); }},
        {"Unlatch Midi", [=, this] { plugin.setMidiLatch(index, false); }},
        {"Set Midi CC", [=, this] { plugin.learnMidiCC(index, frame.dialogs()); }},
        {"Clear Midi", [this] { plugin.clearMidiLearn(); }},
    };
}

// The begin and end calls let the host take the change as one gesture. Clamping makes a step from
// 0.995 to 1.005 stop at 1.
void ParameterMenu::edit(int index, float value) {
    frame.beginEdit(index);
    plugin.setParameterAutomated(index, std::clamp(value, 0.0f, 1.0f));
    frame.endEdit(index);
}

} // namespace velmora
