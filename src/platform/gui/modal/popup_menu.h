#pragma once

#include "platform/gui/modal/menu_panel.h"
#include "platform/gui/modal_view.h"

namespace velmora {

/// An open menu with its open submenus. An item is chosen by a click, by releasing the press that opened the menu
/// over it, or with the arrow keys and Enter.
class PopupMenu final : public ModalView {
public:
    PopupMenu(CFrame& frame, std::vector<MenuItem> items, const CRect& anchor, std::function<void()> onClosed);

    /// The menu itself first, then each open submenu.
    std::span<const MenuPanel> getPanels() const { return panels; }

    void draw(CDrawContext& context) override;
    MouseResult onMouseDown(CPoint where, Buttons buttons) override;
    void onMouseMoved(CPoint where, Buttons buttons) override;
    void onMouseUp(CPoint where, Buttons buttons) override;
    void onKeyDown(KeyStroke stroke) override;
    void cancel() override { finish(nullptr); }

private:
    std::optional<std::size_t> levelAt(CPoint where) const;
    bool isHeadingForSubmenu(CPoint from, CPoint to) const;
    void pointAt(CPoint where);
    void highlight(std::size_t level, std::optional<int> index);
    void openSubmenu();
    void closeFrom(std::size_t level);
    void enterSubmenu();
    void redraw(const MenuPanel& panel);
    void finish(const MenuItem* choice);

    Theme theme;
    std::vector<MenuItem> items;
    std::function<void()> onClosed;
    std::vector<MenuPanel> panels;
    CPoint openedAt;
    CPoint pointer;
    bool armed = false; // the release of the click that opened the menu chooses nothing
};

} // namespace velmora
