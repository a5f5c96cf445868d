#pragma once

#include "platform/gui/menu_item.h"
#include "platform/gui/modal/theme.h"

#include <optional>

namespace velmora {

/// One open list of a pop-up menu: its items laid out in columns, and the one that is highlighted.
class MenuPanel {
public:
    /// Lays the items out to fit into `bounds`, at least `minWidth` wide.
    MenuPanel(std::span<const MenuItem> items, const Theme& theme, const CRect& bounds, int minWidth);

    /// Below `anchor`, else above it, else beside it.
    void placeAt(const CRect& anchor);

    /// Next to the highlighted item of `parent`, on the side that has room.
    void placeBeside(const MenuPanel& parent);

    const CRect& getBox() const { return box; }
    std::span<const MenuItem> getItems() const { return items; }
    CRect itemRect(int index) const { return cells[index].moved(box.topLeft()); }

    /// The item at `where`, if it can be chosen.
    std::optional<int> itemAt(CPoint where) const;

    /// The next item after the highlighted one that can be chosen, going round in the `direction` 1 or -1. With none
    /// highlighted it is the marked one.
    std::optional<int> neighbour(int direction) const;

    const MenuItem* highlightedItem() const { return highlighted ? &items[*highlighted] : nullptr; }

    void draw(CDrawContext& context) const;

    std::optional<int> highlighted;

private:
    int itemCount() const { return static_cast<int>(items.size()); }
    int columnCount() const;
    int widthOf(std::span<const MenuItem> column) const;
    void addColumn(std::span<const MenuItem> column, int width);
    void drawItem(CDrawContext& context, int index) const;

    std::span<const MenuItem> items;
    Theme theme;
    CRect bounds;
    CRect box;
    std::vector<CRect> cells; // relative to the box
};

} // namespace velmora
