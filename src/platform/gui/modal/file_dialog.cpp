/*
 * Joins a folder list and a name field into a dialog that ends by passing one path to a handler.
 * `enterFolder` is the one place that changes the folder and its entries, and it changes them
 * together. Clicks and keys keep list and field in step; `accept` then either enters a folder or
 * resolves the name and goes on to the open or save checks. Failed attempts leave a complaint,
 * which is drawn beside the buttons, and the dialog stays open.
 */
#include "platform/gui/modal/file_dialog.h"

#include "platform/gui/frame.h"

#include <cmath>
#include <cstdlib>

namespace velmora {
namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 480;
constexpr int kPathHeight = 12;
constexpr int kListTop = kPathHeight + 10;
// Unscaled, the list starts at 12 + 10 = 22 and is 14 * 20 + 8 = 288 high, so the name row starts
// at 22 + 288 + 10 = 320.
constexpr int kNameTop = kListTop + FileList::kHeight + 10;
constexpr int kCaptionWidth = 46;
constexpr int kRowsPerNotch = 3;

fs::file_type typeOf(const fs::path& path) {
    std::error_code error;
    // The `error_code` overload reports a missing path as `not_found` instead of throwing.
    return fs::status(path, error).type();
}

fs::path homeFolder() {
    const char* home = std::getenv("HOME");
    // Without `HOME` the path is empty, and `enterFirstFolder` skips it.
    return home ? home : "";
}

/// Absolute, without "..", and without a separator at its end.
fs::path tidied(const fs::path& path) {
    std::error_code error;
    const fs::path normal = fs::absolute(path, error).lexically_normal();
    // "/music/" has an empty filename, so its parent "/music" is taken. The root is its own parent
    // and stays "/".
    return normal.has_filename() ? normal : normal.parent_path();
}

CRect afterCaption(CRect row, const Theme& theme) {
    row.left += theme.scaled(kCaptionWidth);
    return row;
}

int rowsMovedBy(Key key) {
    switch (key) {
    case Key::Up: return -1;
    case Key::Down: return 1;
    case Key::PageUp: return -FileList::kVisibleRows;
    case Key::PageDown: return FileList::kVisibleRows;
    // Zero tells `onKeyDown` that the key does not belong to the list.
    default: return 0;
    }
}

} // namespace

FileDialog::FileDialog(CFrame& frame, Purpose purpose, const FileDialogRequest& request, Dialogs::TextHandler onPath)
    : DialogView(frame, request.title, kWidth, kNameTop + TextField::kHeight),
      purpose(purpose),
      pattern(request.pattern),
      filter(pattern),
      onPath(std::move(onPath)),
      list(theme, contentRow(kListTop, FileList::kHeight)),
      nameField(theme, afterCaption(contentRow(kNameTop, TextField::kHeight), theme)) {
    setButtons({{purpose == Purpose::Open ? "Open" : "Save", [this] { accept(); }}, {"Cancel", [this] { close(); }}},
               0);
    // Needs the filter and the list, both built by now. It comes before the field is filled
    // because the name is kept whichever folder opens.
    enterFirstFolder(request);
    nameField.setText(fs::path(request.initialFile).filename().string());
}

void FileDialog::enterFirstFolder(const FileDialogRequest& request) {
    const fs::path wanted = request.initialFolder;
    // Tries the places in order until one can be read. "/music" with the file "loops/a.wav" starts
    // in "/music/loops", then falls back to "/music", the home folder and the root.
    for (const fs::path& path : {(wanted / request.initialFile).parent_path(), wanted, homeFolder(), fs::path("/")})
        if (!path.empty() && enterFolder(path))
            return;
}

bool FileDialog::enterFolder(const fs::path& path) {
    // Reads the new folder before anything is replaced, so a failure leaves the current folder and
    // list as they were. The complaint is a view, which is sound because it points at string
    // literals.
    auto entries = listFolder(tidied(path), filter);
    complaint = entries ? "" : "This folder cannot be read.";
    if (!entries)
        return false;
    folder = tidied(path);
    list.setEntries(std::move(*entries));
    return true;
}

MouseResult FileDialog::onMouseDown(CPoint where, Buttons pressed) {
    nameField.mouseDown(where, pressed);
    list.mouseDown(where, pressed);
    if (const auto row = list.rowAt(where); row && pressed.left) {
        // The entry selected before this press is kept for comparison: a double click accepts only
        // if both presses hit the same entry. The pointers stay comparable because selecting does
        // not change the entries.
        const FolderEntry* before = list.selectedEntry();
        list.select(row);
        copySelectedName();
        if (pressed.doubleClick && list.selectedEntry() == before)
            accept();
    }
    // Runs even after `accept` has closed the dialog, so a closed view must outlive the event
    // being handled.
    return DialogView::onMouseDown(where, pressed);
}

void FileDialog::onMouseMoved(CPoint where, Buttons pressed) {
    nameField.mouseMoved(where, pressed);
    list.mouseMoved(where, pressed);
    DialogView::onMouseMoved(where, pressed);
}

void FileDialog::onWheel(CPoint, float distance, Buttons) {
    // A positive distance moves towards the first row: 1 gives -3 rows, and 0.1 rounds to none.
    list.scrollBy(static_cast<int>(std::lround(-distance * kRowsPerNotch)));
    redraw();
}

void FileDialog::onKeyDown(KeyStroke stroke) {
    redraw();
    complaint = {};
    // The list gets first call on a key, then the name field, then the buttons. Typing drops the
    // selection, as a selected folder would otherwise take precedence over the name in `accept`.
    if (const int rows = rowsMovedBy(stroke.key)) {
        list.moveSelection(rows);
        copySelectedName();
    } else if (nameField.keyDown(stroke)) {
        list.select(std::nullopt);
    } else {
        DialogView::onKeyDown(stroke);
    }
}

// A folder leaves the field alone, so that a name to save under survives the search for its place.
void FileDialog::copySelectedName() {
    complaint = {};
    if (const FolderEntry* entry = list.selectedEntry(); entry && !entry->isFolder)
        nameField.setText(entry->name);
}

void FileDialog::accept() {
    if (const FolderEntry* entry = list.selectedEntry(); entry && entry->isFolder) {
        enterFolder(folder / entry->name);
        return;
    }
    const std::string& name = nameField.getText();
    if (name.empty())
        return;

    // Joining with an absolute path replaces the left side, so a whole path can be typed. That is
    // also why "~/" is cut off in full: "~/a.wav" must join the home folder as "a.wav", not
    // "/a.wav".
    const fs::path typed = (name.starts_with("~/") ? homeFolder() / name.substr(2) : folder / name).lexically_normal();
    if (typeOf(typed) == fs::file_type::directory) {
        if (enterFolder(typed))
            nameField.setText({});
    } else if (typeOf(typed.parent_path()) != fs::file_type::directory) {
        complaint = "There is no such folder.";
    } else if (purpose == Purpose::Open) {
        acceptToOpen(typed);
    } else {
        acceptToSave(typed);
    }
}

void FileDialog::acceptToOpen(const fs::path& typed) {
    // The name as typed comes first, so an existing file without a listed extension can still be
    // opened. Then "take" is tried as "take.wav" if that is the filter's first extension.
    for (const fs::path& path : {typed, fs::path(filter.completed(typed.string()))})
        if (typeOf(path) == fs::file_type::regular)
            return finish(path);
    complaint = "There is no such file.";
}

void FileDialog::acceptToSave(const fs::path& typed) {
    // The extension is added before the checks, so the question about replacing concerns the path
    // that is handed over.
    const fs::path path = filter.completed(typed.string());
    if (typeOf(path) == fs::file_type::not_found)
        finish(path);
    else if (typeOf(path) == fs::file_type::regular)
        frame.dialogs().askYesNo(path.filename().string() + " already exists. Do you want to replace it?",
                                 [this, path] { finish(path); });
    else
        complaint = "This name cannot be used here.";
}

void FileDialog::finish(const fs::path& path) {
    // The handler runs with this dialog already dismissed. `onPath` is still read from the closed
    // view, which must therefore remain alive until the handler returns.
    close();
    onPath(path.string());
}

void FileDialog::drawContent(CDrawContext& context) const {
    const CRect pathRow = contentRow(0, kPathHeight);
    const CRect pathArea = afterCaption(pathRow, theme);
    theme.drawText(context, "Folder", pathRow, Theme::kDimText);
    // Cut at the start, so that the innermost folder stays readable.
    theme.drawText(context, theme.shortenedAtStart(folder.string(), pathArea.width()), pathArea, Theme::kText);
    list.draw(context);
    theme.drawText(context, "Name", contentRow(kNameTop, TextField::kHeight), Theme::kDimText);
    nameField.draw(context);

    if (complaint.empty()) {
        theme.drawText(context, "Type", besideButtons(), Theme::kDimText);
        theme.drawText(context, pattern, afterCaption(besideButtons(), theme), Theme::kText);
    } else {
        theme.drawText(context, complaint, besideButtons(), Theme::kAccent);
    }
}

} // namespace velmora
