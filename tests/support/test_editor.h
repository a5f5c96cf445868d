#pragma once

#include "editor/controls/option_menu.h"
#include "editor/controls/text_buttons.h"
#include "editor/layout/main_screen.h"
#include "editor/skin.h"
#include "editor/u_editor.h"
#include "support/fake_window.h"
#include "support/test_plugin.h"
#include "support/user.h"

namespace velmora::test {

/// A plug-in in a host, with its editor open in a fake window, and a clock that stands still until told.
class TestEditor {
public:
    explicit TestEditor(layout::SkinSize size = layout::SkinSize::Normal, const char* hostProduct = "velmora-host")
        : plugin(hostProduct), size(size) {
        plugin->settings().set(Option::Big, size == layout::SkinSize::Big);
        plugin->setEditor(std::make_unique<uEditor>(plugin.plugin(), [this] { return now; }));
        plugin.settle();
        open();
    }

    uEditor& editor() { return static_cast<uEditor&>(*plugin->getEditor()); }
    CFrame& frame() { return *editor().getFrame(); }
    FakeWindow& window() { return static_cast<FakeWindow&>(*frame().getSystemWindow()); }
    User user() { return User(frame()); }

    void open() {
        editor().open(nullptr);
        FakeWindow::attachTo(frame());
        pass();
    }

    /// Lets time go by, by default enough for every throttle, and has the host call idle.
    void pass(std::uint32_t milliseconds = 1000) {
        now += milliseconds;
        plugin.idleEditor();
    }

    /// The host automates a parameter, and idles.
    void hostSets(Param param, float value) {
        plugin.set(param, value);
        pass();
    }
    template <typename Entry>
    void hostChooses(Param param, Entry entry) {
        hostSets(param, choiceValue(param, entry));
    }

    /// The middle of a place of the layout, in the window.
    template <typename Place, typename Panel = layout::LayoutBox>
    CPoint at(const Place& place, const Panel& panel = layout::kWholeWindow) const {
        return toRect(pixelsOf(place, size)).centre() + toRect(pixelsOf(panel, size)).topLeft();
    }

    void click(CPoint where, Buttons buttons = kLeftButton) {
        user().click(where, buttons);
        pass();
    }
    void pick(CPoint menu, std::initializer_list<std::string_view> titles, Buttons buttons = kLeftButton) {
        user().click(menu, buttons);
        user().choose(titles);
        pass();
    }
    void enter(std::string_view text) {
        user().enter(text);
        pass();
    }

    /// The controls on screen, lowest first.
    std::vector<CControl*> controls() {
        std::vector<CControl*> found;
        collect(frame(), found);
        return found;
    }

    /// The uppermost control there, also one that takes no clicks.
    CControl& controlAt(CPoint where) {
        const auto all = controls();
        for (auto control = all.rbegin(); control != all.rend(); ++control)
            if ((*control)->frameRect().contains(where))
                return **control;
        throw std::runtime_error("no control there");
    }

    std::string labelAt(CPoint where) { return labelOf(controlAt(where)); }

    static std::string labelOf(const CControl& control) {
        if (const auto* menu = dynamic_cast<const zephOptionMenu*>(&control))
            return std::string(menu->getLabel());
        if (const auto* button = dynamic_cast<const zephTextArrayButton*>(&control))
            return std::string(button->getLabel());
        return std::string(dynamic_cast<const zephTextButton&>(control).getLabel());
    }

    std::uint32_t now = 0xFFFFF000; // about to wrap
    TestPlugin plugin;
    const layout::SkinSize size;

private:
    static void collect(CView& view, std::vector<CControl*>& found) {
        if (!view.isVisible())
            return;
        if (auto* control = dynamic_cast<CControl*>(&view))
            found.push_back(control);
        if (auto* container = dynamic_cast<CViewContainer*>(&view))
            for (CView* child : container->getViews())
                collect(*child, found);
    }
};

} // namespace velmora::test
