/*
 * Asks for one line of text in a modal dialog whose layout is built in memory. `runTextDialog`
 * fills a `DialogTemplate` and blocks while Windows runs the dialog. A `TextBuffer` on its stack
 * carries the text both ways: `textInputDialogProc` copies it into the edit field at the start and
 * reads the field back when OK or Cancel ends the dialog. Cancelling, or a dialog that cannot be
 * opened, gives no value.
 */
#include "platform/os/win32/text_dialog.h"

#include "platform/os/win32/module.h"

#include <array>
#include <cstring>
#include <vector>

namespace velmora {
namespace {

constexpr WORD kEditId = 1001;
constexpr WORD kPromptId = 1002;
// In bytes, without the terminator. Longer texts are cut, both on the way in and on the way out.
constexpr int kLongestAnswer = 511;
constexpr std::size_t kLongestPrompt = 49;

// The numbers by which a dialog template names Windows' predefined control classes.
enum class ItemClass : WORD { Button = 0x80, Edit = 0x81, Static = 0x82 };

/// In dialog units.
struct Place {
    short x, y, width, height;
};

/// A dialog's description in the layout that Windows expects, so that the library needs no resources.
class DialogTemplate {
public:
    // `itemCount` must equal the number of `addItem` calls that follow, since Windows reads that
    // many items. The order of the parts is fixed too: header, menu, class, caption and then,
    // because of `DS_SETFONT`, the font's size and name.
    DialogTemplate(const std::string& caption, WORD itemCount, Place place) {
        constexpr DWORD style = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_SETFONT | DS_MODALFRAME |
                                DS_FIXEDSYS | DS_3DLOOK | DS_CENTER;
        constexpr WORD noMenu = 0, defaultClass = 0, fontPoints = 8;
        appendRecord(DLGTEMPLATE{style, 0, itemCount, place.x, place.y, place.width, place.height});
        words.insert(words.end(), {noMenu, defaultClass});
        appendText(caption);
        words.push_back(fontPoints);
        appendText("MS Sans Serif");
    }

    void addItem(ItemClass itemClass, WORD id, DWORD style, Place place, const std::string& text) {
        constexpr WORD classByNumber = 0xFFFF, noCreationData = 0;
        words.resize(words.size() + words.size() % 2); // items begin on a 32-bit boundary
        appendRecord(
            DLGITEMTEMPLATE{WS_CHILD | WS_VISIBLE | style, 0, place.x, place.y, place.width, place.height, id});
        // The first word says that a class number follows in place of a class name.
        words.insert(words.end(), {classByNumber, static_cast<WORD>(itemClass)});
        appendText(text);
        words.push_back(noCreationData);
    }

    // Good until the next `addItem`, which may move the words.
    const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(words.data()); }

private:
    template <typename Record>
    void appendRecord(const Record& record) {
        std::array<WORD, sizeof(Record) / sizeof(WORD)> recordWords;
        std::memcpy(recordWords.data(), &record, sizeof record);
        words.insert(words.end(), recordWords.begin(), recordWords.end());
    }

    // Templates hold UTF-16 text with a terminator. A text needs at most as many UTF-16 units as
    // it has bytes, so that much room is enough. For an empty text the conversion returns 0 and
    // only the terminator is added.
    void appendText(const std::string& text) {
        std::wstring wide(text.size(), L'\0');
        const int size = static_cast<int>(text.size());
        wide.resize(MultiByteToWideChar(CP_ACP, 0, text.data(), size, wide.data(), size));
        words.insert(words.end(), wide.begin(), wide.end());
        words.push_back(0);
    }

    std::vector<WORD> words;
};

using TextBuffer = std::array<char, kLongestAnswer + 1>;

INT_PTR CALLBACK textInputDialogProc(HWND dialog, UINT message, WPARAM command, LPARAM data) {
    if (message == WM_INITDIALOG) {
        // Later messages come as separate calls, so the dialog itself keeps the buffer's address
        // for them.
        SetWindowLongPtrA(dialog, DWLP_USER, data);
        SetDlgItemTextA(dialog, kEditId, reinterpret_cast<TextBuffer*>(data)->data());
        // This lets Windows focus the first item with `WS_TABSTOP`: the edit field, as long as it
        // is added first.
        return TRUE;
    }
    // Closing the window arrives as Cancel.
    if (message != WM_COMMAND || (LOWORD(command) != IDOK && LOWORD(command) != IDCANCEL))
        return FALSE;

    auto& text = *reinterpret_cast<TextBuffer*>(GetWindowLongPtrA(dialog, DWLP_USER));
    // The call returns the length without the terminator, at most 511, so the index stays within
    // the 512 bytes. On failure it returns 0, which empties the text.
    text[GetDlgItemTextA(dialog, kEditId, text.data(), kLongestAnswer + 1)] = '\0';
    EndDialog(dialog, LOWORD(command));
    return TRUE;
}

} // namespace

std::optional<std::string> runTextDialog(HWND owner, const std::string& prompt, const std::string& title,
                                         const std::string& text) {
    // `DS_CENTER` places the dialog, so the position 0, 0 has no effect.
    DialogTemplate dialog(title, 4, {0, 0, 186, 62});
    dialog.addItem(ItemClass::Edit, kEditId, WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, {7, 18, 172, 14}, "");
    dialog.addItem(ItemClass::Button, IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, {40, 41, 50, 14}, "OK");
    dialog.addItem(ItemClass::Button, IDCANCEL, WS_TABSTOP, {95, 41, 50, 14}, "Cancel");
    dialog.addItem(ItemClass::Static, kPromptId, 0, {7, 7, 172, 8}, prompt.substr(0, kLongestPrompt));

    TextBuffer buffer{};
    text.copy(buffer.data(), kLongestAnswer);
    const auto button = DialogBoxIndirectParamA(thisModule(), dialog.get(), owner, textInputDialogProc,
                                                reinterpret_cast<LPARAM>(&buffer));
    return button == IDOK ? std::optional<std::string>(buffer.data()) : std::nullopt;
}

} // namespace velmora
