#pragma once

#include <functional>
#include <string>
#include <vector>

namespace velmora {

/// One line of a pop-up menu: a choice, a submenu, a greyed title (neither action nor submenu) or a separator.
struct MenuItem {
    std::string title{};
    std::function<void()> action{};
    std::vector<MenuItem> submenu{};
    bool marked = false; // the current entry, or the submenu that holds it

    static MenuItem separator() { return {"-"}; }

    bool isSeparator() const { return !isEnabled() && title == "-"; }
    bool isEnabled() const { return action || !submenu.empty(); }
};

} // namespace velmora
