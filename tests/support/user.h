#pragma once

#include "platform/gui/frame.h"
#include "platform/gui/modal/dialog_view.h"
#include "platform/gui/modal/popup_menu.h"
#include "platform/gui/utf8.h"

#include <stdexcept>

namespace velmora::test {

inline constexpr Buttons kLeftButton{.left = true};
inline constexpr Buttons kRightButton{.right = true};

/// Someone at the mouse and keyboard of a frame. Asking for a menu entry or a button that is not there throws.
class User {
public:
    explicit User(CFrame& frame) : frame(frame) {}

    void hover(CPoint where) { frame.mouseMoved(where, {}); }

    void click(CPoint where, Buttons buttons = kLeftButton) {
        hover(where);
        frame.mouseDown(where, buttons);
        frame.mouseUp(where, buttons);
    }
    void click(const CView& view, Buttons buttons = kLeftButton) { click(view.frameRect().centre(), buttons); }

    void doubleClick(CPoint where) {
        click(where);
        click(where, {.left = true, .doubleClick = true});
    }

    void drag(CPoint from, CPoint by, Buttons buttons = kLeftButton) {
        hover(from);
        frame.mouseDown(from, buttons);
        frame.mouseMoved(from + CPoint{by.x / 2, by.y / 2}, buttons);
        frame.mouseMoved(from + by, buttons);
        frame.mouseUp(from + by, buttons);
    }

    void wheel(CPoint where, float notches, Buttons modifiers = {}) { frame.mouseWheel(where, notches, modifiers); }

    void press(Key key) { frame.keyDown({.key = key}); }

    void type(std::string_view text) {
        while (!text.empty())
            frame.keyDown({.character = takeCharacter(text)});
    }

    /// Replaces the text of the open text or file dialog, and presses Enter.
    void enter(std::string_view text) {
        frame.keyDown({.character = U'a', .control = true});
        press(Key::Backspace);
        type(text);
        press(Key::Enter);
    }

    /// The uppermost menu or dialog if it is of this kind, else null.
    template <typename Kind>
    Kind* sees() const {
        return dynamic_cast<Kind*>(frame.getModalView());
    }

    /// The items of the innermost open menu.
    std::span<const MenuItem> menuItems() const { return expect<PopupMenu>().getPanels().back().getItems(); }

    /// Where the innermost open menu that has this entry shows it.
    CPoint menuEntry(std::string_view title) const {
        const auto panels = expect<PopupMenu>().getPanels();
        for (auto panel = panels.rbegin(); panel != panels.rend(); ++panel)
            for (int index = 0; const MenuItem& item : panel->getItems())
                if (const CRect rect = panel->itemRect(index++); item.title == title)
                    return rect.centre();
        throw std::runtime_error("no menu entry " + std::string(title));
    }

    /// Clicks through the open menu: any submenus, then the entry.
    void choose(std::initializer_list<std::string_view> titles) {
        for (const std::string_view title : titles)
            click(menuEntry(title));
    }

    void clickButton(std::string_view label) {
        const DialogView& dialog = expect<DialogView>();
        for (std::size_t index = 0; index < dialog.getButtons().size(); ++index)
            if (dialog.getButtons()[index].label == label)
                return click(dialog.buttonRect(index).centre());
        throw std::runtime_error("no button " + std::string(label));
    }

private:
    template <typename Kind>
    Kind& expect() const {
        if (!sees<Kind>())
            throw std::runtime_error("the expected menu or dialog is not open");
        return *sees<Kind>();
    }

    CFrame& frame;
};

} // namespace velmora::test
