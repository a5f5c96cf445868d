/*
 * Creates the controls of a section and connects them with the plugin. Most factories build a
 * control through `create`, which stores its binding and adds the view to the container, and then
 * attach what happens on a change and on a refresh. User changes run from the control through its
 * handler to the parameter or variable behind it, and `refresh` carries the state back. Handlers
 * outlive the factory call, so what they capture by reference has to live as long as the control.
 */
#include "editor/section.h"

namespace velmora {

using namespace layout;

Section::Section(const SectionContext& context, CViewContainer& container)
    : plugin(context.plugin), skin(context.skin), host(context.host), container(container) {}

// While hidden, the controls keep their old values, so a section that becomes visible needs a
// refresh to show the present state.
void Section::refresh() {
    if (!isOnScreen())
        return;
    for (const auto& binding : controlList)
        binding->refresh();
}

// Searches in the order of creation, so of two matching controls the one created earlier wins. The
// section keeps ownership of the result.
const CControl* Section::findListed(const ControlTest& matches) const {
    for (const auto& binding : controlList)
        if (matches(binding->control()) && binding->isListed())
            return &binding->control();
    return nullptr;
}

// A view counts as visible only if all its parents are too, so a panel inside a hidden screen is
// off screen whatever its own flag says.
bool Section::isOnScreen() const {
    for (const CView* view = &container; view; view = view->getParentView())
        if (!view->isVisible())
            return false;
    return true;
}

Bound<velmKnob>& Section::createKnob(const LayoutEntry& entry) {
    return bindValue(create<velmKnob>(rectOf(entry), host, entry.tag, &skin.bitmap(entry.image)));
}

Bound<velmOnOff>& Section::createOnOffButton(const LayoutEntry& entry) {
    // Automation can leave a value between 0 and 1; the light shows what the engine makes of it.
    return bindValue(create<velmOnOff>(rectOf(entry), host, entry.tag, &skin.bitmap(entry.image)))
        .onRefresh([this](CControl& light) { light.setValue(params().isOn(paramOf(light))); });
}

Bound<zephTextArrayButton>& Section::createTextArrayButton(const LayoutBox& box, Texts labels, LabelStyle style) {
    return bindValue(create<zephTextArrayButton>(rectOf(box), host, box.tag, &skin.bitmap(SkinImage::MenuBackground),
                                                 labels, style));
}

Bound<zephOptionMenu>& Section::createOptionMenu(const LayoutBox& box) {
    const ParamInfo& info = paramInfo(box.tag.param());
    // The selector translates both ways: from the picked index to the parameter's value here, and
    // from the shown value back to an index on refresh.
    return createMenu(box, info.entries)
        .onChange([this, &info](COptionMenu& menu) { automate(paramOf(menu), info.selector.value(menu.getCurrent())); })
        .onRefresh([this, &info](COptionMenu& menu) {
            menu.setValue(static_cast<float>(info.selector.index(shownValue(paramOf(menu)))));
        });
}

Bound<CKickButton>& Section::createKickButton(const LayoutEntry& entry) {
    return create<CKickButton>(rectOf(entry), &host, entry.tag, &skin.bitmap(entry.image));
}

Bound<zephTextButton>& Section::createTextButton(const LayoutBox& box, TextButtonStyle style) {
    return create<zephTextButton>(rectOf(box), host, box.tag, "", style).unlisted();
}

Bound<zephOptionMenu>& Section::createMenu(const LayoutBox& box, Texts entries, bool centerText) {
    auto& menu =
        create<zephOptionMenu>(rectOf(box), host, box.tag, &skin.bitmap(SkinImage::MenuBackground), centerText);
    for (const std::string_view entry : entries)
        menu->addEntry(entry);
    return menu;
}

Bound<zephTextButton>& Section::createDisplay(const LayoutBox& box, std::function<std::string()> text) {
    auto& display = createTextButton(box);
    display->setMouseEnabled(false);
    return display.onRefresh([text = std::move(text)](zephTextButton& view) { view.setLabel(text()); });
}

// Each light keeps its own index but shares `selected` by reference. A click only writes that
// variable; the light that was lit before goes out at the next refresh.
void Section::createSelectButtons(std::span<const LayoutEntry> entries, int& selected) {
    for (int index = 0; index < std::ssize(entries); ++index)
        create<zephRadioButton>(rectOf(entries[index]), host, entries[index].tag)
            .onChange([&selected, index](CControl&) { selected = index; })
            .onRefresh([&selected, index](CControl& light) { light.setValue(selected == index); })
            .unlisted();
}

void Section::createFileMenu(const LayoutEntry& entry, std::vector<Command> commands) {
    auto& menu = create<zephOptionMenu>(rectOf(entry), host, entry.tag, &skin.bitmap(entry.image));
    menu->disableParameterMenu();
    for (const Command& command : commands)
        menu->addEntry(command.title);
    // The commands are moved away only after the loop has read their titles. Entries were added in
    // the same order, so the picked index is also the index of the command.
    menu.onChange([commands = std::move(commands)](COptionMenu& picked) { commands[picked.getCurrent()].run(); });
}

} // namespace velmora
