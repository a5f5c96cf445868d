#pragma once

#include "platform/gui/basic_controls.h"
#include "platform/gui/menu_item.h"

#include <memory>

namespace velmora {

/// A control whose click opens a list. Its value is the index of the current entry, counted without separators.
///
/// A pick makes the entry current, and each submenu on the way to it. The menu or submenu that holds the entry reports,
/// also when the entry was current already. The edit lasts while the list is open. A subclass draws the label.
class COptionMenu : public CParamDisplay {
public:
    using CParamDisplay::CParamDisplay;

    /// Appends an entry. "-" makes a separator.
    void addEntry(std::string_view title);

    /// Appends a submenu, which this menu owns and which follows its tag and listener.
    COptionMenu& addSubmenu(std::string_view title);
    void removeAllEntry();

    int getEntryCount() const { return static_cast<int>(entries.size()); }

    /// An index that names no entry gives an empty title or null, and changes nothing.
    std::string_view getEntryText(int index) const;
    void setEntryText(int index, std::string_view title);
    COptionMenu* getSubmenu(int index) const;

    /// -1 in a menu without entries.
    int getCurrent() const;
    std::string_view getCurrentText() const { return getEntryText(getCurrent()); }

    /// Makes the entry of the truncated value current, if there is one.
    void setValue(float index) override;

    /// Makes an entry of this title current, searching submenus too and from the current entry on; false for none.
    bool selectTitle(std::string_view title);

    /// A list of commands has no current entry to mark.
    void setMarksCurrent(bool marks) { marksCurrent = marks; }

    void setTag(int newTag) override;
    MouseResult onMouseDown(CPoint where, Buttons buttons) override;

protected:
    void popUp();

private:
    struct Entry {
        std::string title;
        bool followsSeparator = false;
        std::unique_ptr<COptionMenu> submenu{};
    };

    bool hasEntry(int index) const { return index >= 0 && index < getEntryCount(); }
    void append(Entry entry);
    std::vector<MenuItem> buildItems(COptionMenu& root, std::vector<int> path, bool marked) const;
    void pick(std::span<const int> path);

    std::vector<Entry> entries;
    bool separatorPending = false;
    bool marksCurrent = true;
};

} // namespace velmora
