/*
 * Shows a window of `kVisibleRows` entries that begins at `topRow`, and keeps that window, the
 * selection and the scroll bar consistent. Row positions and the thumb are derived from `topRow`
 * whenever they are needed, so scrolling by wheel, key or drag just changes that number. The
 * scroll bar exists while `lastTopRow()` is above zero; the thumb's arithmetic divides by it, so
 * callers test it first.
 */
#include "platform/gui/modal/file_list.h"

namespace velmora {
namespace {

constexpr int kTrackWidth = 14;
constexpr int kMinThumbHeight = 24;
constexpr int kIconWidth = 26;

// The line runs back up the shaft, so one unbroken stroke draws both the shaft and the head.
constexpr CPoint kUpArrow[] = {{-4, 0}, {0, -4}, {0, 4}, {0, -4}, {4, 0}};

} // namespace

void FileList::setEntries(std::vector<FolderEntry> newEntries) {
    entries = std::move(newEntries);
    // The old index could point at another entry or past the end. Pointers from `selectedEntry` do
    // not survive this call either.
    selected.reset();
    topRow = 0;
}

CRect FileList::rowRect(int index) const {
    const CRect inside = box.inset(theme.scaled(kPadding), theme.scaled(kPadding));
    const int top = inside.top + (index - topRow) * theme.scaled(kRowHeight);
    // Rows stop at the track when there is a scroll bar, so a press on the bar never counts as a
    // press on a row.
    return {inside.left, top, lastTopRow() > 0 ? track().left : inside.right, top + theme.scaled(kRowHeight)};
}

std::optional<int> FileList::rowAt(CPoint where) const {
    for (int index = topRow; index < endRow(); ++index)
        if (rowRect(index).contains(where))
            return index;
    return std::nullopt;
}

void FileList::select(std::optional<int> index) {
    selected = index;
    // Scrolls no further than needed. From top row 0, selecting index 20 gives 7, which shows rows
    // 7 to 20; selecting index 3 leaves 0.
    if (index)
        topRow = std::clamp(topRow, *index - kVisibleRows + 1, *index);
}

void FileList::moveSelection(int rows) {
    // Without a selection, counting starts just above the window, so Down picks the first visible
    // row.
    if (!entries.empty())
        select(std::clamp(selected.value_or(topRow - 1) + rows, 0, entryCount() - 1));
}

void FileList::scrollBy(int rows) {
    topRow = std::clamp(topRow + rows, 0, lastTopRow());
}

CRect FileList::track() const {
    const CRect column{box.right - theme.scaled(kTrackWidth), box.top, box.right, box.bottom};
    return column.inset(0, theme.scaled(kPadding));
}

CRect FileList::thumb() const {
    const CRect way = track();
    // With a track of 280 and 28 entries the thumb is 280 * 14 / 28 = 140 high, and at top row 7
    // of 14 it lies 70 down. The minimum keeps it large enough to grab in a long list.
    const int height = std::max(way.height() * kVisibleRows / entryCount(), theme.scaled(kMinThumbHeight));
    return CRect::at({way.left, way.top + (way.height() - height) * topRow / lastTopRow()}, way.width(), height);
}

void FileList::mouseDown(CPoint where, Buttons buttons) {
    thumbGrip.reset();
    if (lastTopRow() == 0 || !track().contains(where))
        return;
    // A press on the track outside the thumb acts as if the thumb were held at its middle, so it
    // jumps to the mouse at once.
    thumbGrip = thumb().contains(where) ? where.y - thumb().top : thumb().height() / 2;
    mouseMoved(where, buttons);
}

void FileList::mouseMoved(CPoint where, Buttons buttons) {
    // No release is reported here, so the button state ends the drag. The list may also have been
    // replaced by a shorter one since the press.
    if (!thumbGrip || !buttons.left || lastTopRow() == 0)
        return;
    const int travel = track().height() - thumb().height();
    const int position = std::clamp(where.y - *thumbGrip - track().top, 0, travel);
    // Adding half the travel rounds to the nearest row: with a travel of 140 and a last top row of
    // 14, position 74 gives 7 and 75 gives 8.
    topRow = (position * lastTopRow() + travel / 2) / travel;
}

void FileList::draw(CDrawContext& context) const {
    theme.drawBox(context, box, Theme::kField, Theme::kRaised);
    for (int index = topRow; index < endRow(); ++index)
        drawRow(context, index);
    if (lastTopRow() > 0) {
        context.setFillColor(Theme::kEdge);
        context.fillRoundRect(thumb().inset(theme.scaled(kPadding), 0), theme.scaled(kPadding));
    }
}

void FileList::drawRow(CDrawContext& context, int index) const {
    const FolderEntry& entry = entries[index];
    const bool isSelected = index == selected;
    CRect row = rowRect(index);
    if (isSelected)
        theme.drawBox(context, row, Theme::kSelection, Theme::kSelection);

    const CColor iconColor = isSelected ? Theme::kBrightText : entry.isFolder ? Theme::kAccent : Theme::kDimText;
    drawIcon(context, entry, {row.left + theme.scaled(kIconWidth) / 2, row.centre().y}, iconColor);
    row.left += theme.scaled(kIconWidth);
    // Only the drawn text differs: the entry's name stays "..", which `FileDialog` joins to its
    // folder to go up.
    theme.drawText(context, entry.name == FolderEntry::kParent ? "Parent folder" : entry.name, row,
                   isSelected ? Theme::kBrightText : Theme::kText);
}

void FileList::drawIcon(CDrawContext& context, const FolderEntry& entry, CPoint centre, CColor color) const {
    const auto part = [&](int left, int top, int right, int bottom) {
        return CRect{theme.scaled(left), theme.scaled(top), theme.scaled(right), theme.scaled(bottom)}.moved(centre);
    };
    context.setFillColor(color);
    context.setFrameColor(color);
    // Tested before `isFolder`, which is also true for the way up.
    if (entry.name == FolderEntry::kParent) {
        theme.drawSign(context, centre, kUpArrow, color);
    } else if (entry.isFolder) {
        context.fillRoundRect(part(-6, -5, 0, 0), theme.scaled(1));
        context.fillRoundRect(part(-6, -3, 7, 5), theme.scaled(1));
    } else {
        context.drawRect(part(-4, -6, 6, 6));
        context.fillRect(part(-2, -2, 4, -1));
        context.fillRect(part(-2, 1, 4, 2));
    }
}

} // namespace velmora
