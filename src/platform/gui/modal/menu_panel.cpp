/*
 * Arranges menu items in one or more columns, places the resulting panel within its bounds, and
 * finds and draws items. The constructor measures with the panel's corner at zero; `placeAt` or
 * `placeBeside` then moves the box alone, so the cells stay relative to that corner. Cells are
 * added in item order, one for each item, so an index means the same in both. Mouse and key
 * lookups pass over items that are not enabled.
 */
#include "platform/gui/modal/menu_panel.h"

namespace velmora {
namespace {

constexpr int kMaxRows = 24;
constexpr int kRowHeight = 18;
constexpr int kSeparatorHeight = 7;
constexpr int kPadding = 4;
constexpr int kGutter = 20; // on the left for the tick, on the right for the arrow

constexpr CPoint kTick[] = {{-4, 0}, {-2, 2}, {2, -4}};
constexpr CPoint kArrow[] = {{-1, -4}, {2, -1}, {-1, 2}};

int dividedUp(int total, int parts) {
    // Rounds up: 25 items in columns of at most 24 need 2 columns.
    return (total + parts - 1) / parts;
}

} // namespace

MenuPanel::MenuPanel(std::span<const MenuItem> items, const Theme& theme, const CRect& bounds, int minWidth)
    : items(items), theme(theme), bounds(bounds) {
    const int padding = theme.scaled(kPadding);
    const int columns = columnCount();
    const int rows = dividedUp(itemCount(), columns);
    // Gives the width of one column once the padding around and between columns is taken off. For
    // 400 with 2 columns and a padding of 4 it is 396 / 2 - 4 = 194, and 2 * 194 + 3 * 4 = 400.
    const auto share = [&](int width) { return (width - padding) / columns - padding; };

    // Starts as the left padding alone, and `addColumn` widens it from there.
    box = {0, 0, padding, padding};
    for (int first = 0; first < itemCount(); first += rows) {
        const auto column = items.subspan(first, std::min(rows, itemCount() - first));
        // The limit from the bounds is applied last, so it wins over both the text and the minimum
        // width.
        addColumn(column, std::min(std::max(widthOf(column), share(minWidth)), share(bounds.width())));
    }
}

int MenuPanel::columnCount() const {
    // Counts separators as full rows although they are lower, so a column may end short but not
    // run over. A height of 600 at scale 1 fits 592 / 18 = 32 rows, cut to 24, so 30 items take 2
    // columns.
    const int fitting = (bounds.height() - 2 * theme.scaled(kPadding)) / theme.scaled(kRowHeight);
    // The lower limits matter: no fitting row, or a menu without items, would otherwise lead to a
    // division by zero.
    return std::max(dividedUp(itemCount(), std::clamp(fitting, 1, kMaxRows)), 1);
}

int MenuPanel::widthOf(std::span<const MenuItem> column) const {
    int widest = 0;
    for (const MenuItem& item : column)
        widest = std::max(widest, theme.textWidth(item.title));
    return widest + 2 * theme.scaled(kGutter);
}

void MenuPanel::addColumn(std::span<const MenuItem> column, int width) {
    const int padding = theme.scaled(kPadding);
    CPoint corner{box.right, padding};
    for (const MenuItem& item : column) {
        cells.push_back(CRect::at(corner, width, theme.scaled(item.isSeparator() ? kSeparatorHeight : kRowHeight)));
        corner.y = cells.back().bottom;
    }
    box.right += width + padding;
    box.bottom = std::max(box.bottom, corner.y + padding);
}

void MenuPanel::placeAt(const CRect& anchor) {
    // Prefers the space below the anchor, then above it, then to its right. The final move into
    // the bounds covers the case where none of these fits.
    CPoint corner{anchor.left, anchor.bottom};
    if (corner.y + box.height() > bounds.bottom)
        corner.y = anchor.top - box.height();
    if (corner.y < bounds.top)
        corner = {anchor.right, anchor.centre().y - box.height() / 2};
    box = CRect::at(corner, box.width(), box.height()).movedInto(bounds);
}

void MenuPanel::placeBeside(const MenuPanel& parent) {
    const int overlap = theme.scaled(kPadding) / 2;
    // The parent must have a highlighted item. Going up by the padding puts the first row level
    // with that item, as a panel's cells start one padding below its top.
    CPoint corner{parent.box.right - overlap, parent.itemRect(*parent.highlighted).top - theme.scaled(kPadding)};
    if (corner.x + box.width() > bounds.right)
        corner.x = parent.box.left + overlap - box.width();
    box = CRect::at(corner, box.width(), box.height()).movedInto(bounds);
}

std::optional<int> MenuPanel::itemAt(CPoint where) const {
    for (int index = 0; index < itemCount(); ++index)
        if (items[index].isEnabled() && itemRect(index).contains(where))
            return index;
    return std::nullopt;
}

std::optional<int> MenuPanel::neighbour(int direction) const {
    // With nothing highlighted, either direction goes to the marked item first, without testing
    // whether it is enabled.
    if (const auto marked = std::ranges::find_if(items, &MenuItem::marked); !highlighted && marked != items.end())
        return static_cast<int>(marked - items.begin());
    // The start lies one step before the first candidate: of 5 items, down goes from -1 to 0, and
    // up from 0 to (0 - 1 + 5) % 5 = 4.
    int index = highlighted.value_or(direction > 0 ? -1 : 0);
    // Limiting the tries to one round ends the search in a menu where nothing is enabled.
    for (int tried = 0; tried < itemCount(); ++tried) {
        index = (index + direction + itemCount()) % itemCount();
        if (items[index].isEnabled())
            return index;
    }
    return std::nullopt;
}

void MenuPanel::draw(CDrawContext& context) const {
    theme.drawPanel(context, box);
    for (int index = 0; index < itemCount(); ++index)
        if (context.isVisible(itemRect(index)))
            drawItem(context, index);
}

void MenuPanel::drawItem(CDrawContext& context, int index) const {
    const MenuItem& item = items[index];
    const CRect cell = itemRect(index);
    const int middle = cell.centre().y;
    if (item.isSeparator()) {
        context.setFillColor(Theme::kRaised);
        context.fillRect(CRect{cell.left, middle, cell.right, middle + 1}.inset(theme.scaled(kPadding), 0));
        return;
    }

    // Being disabled outranks being marked, and a highlight overrides both. The tick and arrow
    // take the same ink, so they stay readable on the selection.
    CColor ink = !item.isEnabled() ? Theme::kDimText : item.marked ? Theme::kAccent : Theme::kText;
    if (index == highlighted) {
        theme.drawBox(context, cell, Theme::kSelection, Theme::kSelection);
        ink = Theme::kBrightText;
    }
    const int gutter = theme.scaled(kGutter);
    theme.drawText(context, item.title, cell.inset(gutter, 0), ink);
    if (item.marked)
        theme.drawSign(context, {cell.left + gutter / 2, middle}, kTick, ink);
    if (!item.submenu.empty())
        theme.drawSign(context, {cell.right - gutter / 2, middle}, kArrow, ink);
}

} // namespace velmora
