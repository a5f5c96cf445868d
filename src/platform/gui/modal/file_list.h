#pragma once

#include "platform/gui/modal/folder_listing.h"
#include "platform/gui/modal/theme.h"
#include "platform/os/input.h"

namespace velmora {

/// The scrolling list of a file dialog.
class FileList {
public:
    static constexpr int kVisibleRows = 14;
    static constexpr int kRowHeight = 20;
    static constexpr int kPadding = 4;
    static constexpr int kHeight = kVisibleRows * kRowHeight + 2 * kPadding;

    FileList(const Theme& theme, const CRect& box) : theme(theme), box(box) {}

    std::span<const FolderEntry> getEntries() const { return entries; }
    void setEntries(std::vector<FolderEntry> newEntries);

    /// Where an entry lies, or would if it were scrolled into view.
    CRect rowRect(int index) const;
    std::optional<int> rowAt(CPoint where) const;

    const FolderEntry* selectedEntry() const { return selected ? &entries[*selected] : nullptr; }
    void select(std::optional<int> index);
    void moveSelection(int rows);
    void scrollBy(int rows);

    /// Work the scroll bar.
    void mouseDown(CPoint where, Buttons buttons);
    void mouseMoved(CPoint where, Buttons buttons);

    void draw(CDrawContext& context) const;

private:
    int entryCount() const { return static_cast<int>(entries.size()); }
    int lastTopRow() const { return std::max(entryCount() - kVisibleRows, 0); }
    int endRow() const { return std::min(topRow + kVisibleRows, entryCount()); }
    CRect track() const;
    CRect thumb() const;
    void drawRow(CDrawContext& context, int index) const;
    void drawIcon(CDrawContext& context, const FolderEntry& entry, CPoint centre, CColor color) const;

    Theme theme;
    CRect box;
    std::vector<FolderEntry> entries;
    std::optional<int> selected;
    int topRow = 0;
    std::optional<int> thumbGrip; // how far below its top the thumb is held
};

} // namespace velmora
