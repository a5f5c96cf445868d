#include "platform/gui/option_menu.h"

#include "platform/gui/frame.h"

namespace velmora {
namespace {

constexpr std::string_view kSeparator = "-";

} // namespace

void COptionMenu::addEntry(std::string_view title) {
    if (title == kSeparator)
        separatorPending = true;
    else
        append({.title = std::string(title)});
}

COptionMenu& COptionMenu::addSubmenu(std::string_view title) {
    append({.title = std::string(title), .submenu = std::make_unique<COptionMenu>(CRect{}, getListener(), getTag())});
    return *entries.back().submenu;
}

void COptionMenu::append(Entry entry) {
    entry.followsSeparator = std::exchange(separatorPending, false);
    entries.push_back(std::move(entry));
    setDirty();
}

void COptionMenu::removeAllEntry() {
    entries.clear();
    separatorPending = false;
    CControl::setValue(0);
    setDirty();
}

std::string_view COptionMenu::getEntryText(int index) const {
    return hasEntry(index) ? entries[index].title : std::string_view();
}

void COptionMenu::setEntryText(int index, std::string_view title) {
    if (!hasEntry(index) || entries[index].title == title)
        return;
    entries[index].title = title;
    setDirty();
}

COptionMenu* COptionMenu::getSubmenu(int index) const {
    return hasEntry(index) ? entries[index].submenu.get() : nullptr;
}

int COptionMenu::getCurrent() const {
    return entries.empty() ? -1 : static_cast<int>(getValue());
}

void COptionMenu::setValue(float index) {
    if (index >= 0 && index < static_cast<float>(getEntryCount()))
        CControl::setValue(static_cast<float>(static_cast<int>(index)));
}

bool COptionMenu::selectTitle(std::string_view title) {
    for (int step = 0; step < getEntryCount(); ++step) {
        const int index = (getCurrent() + step) % getEntryCount();
        const Entry& entry = entries[index];
        if (entry.submenu ? entry.submenu->selectTitle(title) : entry.title == title) {
            setValue(static_cast<float>(index));
            return true;
        }
    }
    return false;
}

void COptionMenu::setTag(int newTag) {
    CControl::setTag(newTag);
    for (const Entry& entry : entries)
        if (entry.submenu)
            entry.submenu->setTag(newTag);
}

MouseResult COptionMenu::onMouseDown(CPoint, Buttons buttons) {
    if (buttons.left || buttons.right)
        popUp();
    return MouseResult::Final;
}

void COptionMenu::popUp() {
    CFrame* frame = getFrame();
    if (!frame || entries.empty())
        return;
    beginEdit();
    frame->popUpMenu(buildItems(*this, {}, marksCurrent), frameRect(), [this] { endEdit(); });
}

// An item knows its entry by a path of indices, because the entries may be rewritten while the list is open.
std::vector<MenuItem> COptionMenu::buildItems(COptionMenu& root, std::vector<int> path, bool marked) const {
    std::vector<MenuItem> items;
    path.push_back(0);
    for (const Entry& entry : entries) {
        if (entry.followsSeparator)
            items.push_back(MenuItem::separator());
        MenuItem item{.title = entry.title, .marked = marked && path.back() == getCurrent()};
        if (entry.submenu)
            item.submenu = entry.submenu->buildItems(root, path, item.marked);
        else
            item.action = [&root, path] { root.pick(path); };
        items.push_back(std::move(item));
        ++path.back();
    }
    return items;
}

void COptionMenu::pick(std::span<const int> path) {
    if (path.empty() || !hasEntry(path.front()))
        return;
    setValue(static_cast<float>(path.front()));
    if (COptionMenu* submenu = getSubmenu(path.front())) {
        submenu->setListener(getListener());
        submenu->pick(path.subspan(1));
    } else {
        notifyListener();
    }
}

} // namespace velmora
