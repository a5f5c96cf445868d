#include "platform/gui/modal/popup_menu.h"

#include "platform/gui/frame.h"

#include <cstdlib>

namespace velmora {
namespace {

constexpr int kClickSlack = 6;

} // namespace

PopupMenu::PopupMenu(CFrame& frame, std::vector<MenuItem> menuItems, const CRect& anchor,
                     std::function<void()> onClosed)
    : ModalView(frame),
      theme(frame),
      items(std::move(menuItems)),
      onClosed(std::move(onClosed)),
      openedAt(frame.getCurrentLocation().value_or(anchor.centre())),
      pointer(openedAt) {
    panels.emplace_back(items, theme, getViewSize(), anchor.width()).placeAt(anchor);
}

void PopupMenu::draw(CDrawContext& context) {
    for (const MenuPanel& panel : panels)
        panel.draw(context);
}

MouseResult PopupMenu::onMouseDown(CPoint where, Buttons) {
    armed = true;
    if (levelAt(where))
        pointAt(where);
    else
        cancel();
    return MouseResult::Handled;
}

void PopupMenu::onMouseMoved(CPoint where, Buttons) {
    const CPoint travel = where - openedAt;
    armed |= std::max(std::abs(travel.x), std::abs(travel.y)) > theme.scaled(kClickSlack);
    if (!isHeadingForSubmenu(std::exchange(pointer, where), where))
        pointAt(where);
}

void PopupMenu::onMouseUp(CPoint where, Buttons) {
    if (!armed || !levelAt(where))
        return;
    pointAt(where);
    if (const MenuItem* item = panels.back().highlightedItem(); item && item->action)
        finish(item);
}

void PopupMenu::onKeyDown(KeyStroke stroke) {
    const std::size_t level = panels.size() - 1;
    const MenuItem* item = panels.back().highlightedItem();
    if (stroke.key == Key::Up || stroke.key == Key::Down)
        highlight(level, panels.back().neighbour(stroke.key == Key::Down ? 1 : -1));
    else if (stroke.key == Key::Left && level > 0)
        closeFrom(level);
    else if (stroke.key == Key::Enter && item && item->action)
        finish(item);
    else if (stroke.key == Key::Enter || stroke.key == Key::Right)
        enterSubmenu();
}

std::optional<std::size_t> PopupMenu::levelAt(CPoint where) const {
    for (std::size_t level = panels.size(); level-- > 0;)
        if (panels[level].getBox().contains(where))
            return level;
    return std::nullopt;
}

// The straight way to a submenu's far items crosses other items of its parent, which must not take over.
bool PopupMenu::isHeadingForSubmenu(CPoint from, CPoint to) const {
    const CRect& submenu = panels.back().getBox();
    if (panels.size() < 2 || submenu.contains(from) || submenu.contains(to))
        return false;
    const int distance = (submenu.left > from.x ? submenu.left : submenu.right) - from.x;
    const CPoint step = to - from;
    if (step.x * distance <= 0 || std::abs(step.x) > std::abs(distance))
        return false;
    const int arrival = from.y + step.y * distance / step.x;
    return arrival >= submenu.top && arrival < submenu.bottom;
}

void PopupMenu::pointAt(CPoint where) {
    const auto level = levelAt(where);
    if (!level)
        return highlight(panels.size() - 1, std::nullopt);

    highlight(*level, panels[*level].itemAt(where));
    if (*level + 1 < panels.size())
        highlight(*level + 1, std::nullopt);
    else
        openSubmenu();
}

void PopupMenu::highlight(std::size_t level, std::optional<int> index) {
    MenuPanel& panel = panels[level];
    if (panel.highlighted == index)
        return;
    for (const auto changed : {std::exchange(panel.highlighted, index), index})
        if (changed)
            frame.invalidRect(panel.itemRect(*changed));
    closeFrom(level + 1);
}

void PopupMenu::openSubmenu() {
    const MenuItem* item = panels.back().highlightedItem();
    if (!item || item->submenu.empty())
        return;
    MenuPanel submenu(item->submenu, theme, getViewSize(), 0);
    submenu.placeBeside(panels.back());
    redraw(submenu);
    panels.push_back(std::move(submenu));
}

void PopupMenu::enterSubmenu() {
    openSubmenu();
    if (!panels.back().highlighted)
        highlight(panels.size() - 1, panels.back().neighbour(1));
}

void PopupMenu::closeFrom(std::size_t level) {
    for (; panels.size() > level; panels.pop_back())
        redraw(panels.back());
}

void PopupMenu::redraw(const MenuPanel& panel) {
    frame.invalidRect(theme.withShadow(panel.getBox()));
}

void PopupMenu::finish(const MenuItem* choice) {
    close();
    if (choice)
        choice->action();
    if (onClosed)
        onClosed();
}

} // namespace velmora
