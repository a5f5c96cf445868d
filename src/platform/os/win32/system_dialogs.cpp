/*
 * Queues questions to the user and shows them one at a time in modal dialogs. Each request packs
 * its arguments into a `Question` and posts a message, upon which `showWaiting` runs the dialogs
 * and calls the handlers. An answer without a value means that the user declined, and no handler
 * is called. `ownerOfShown` is set just while a dialog is up: it stops nested calls of
 * `showWaiting` and tells the destructor what to cancel.
 */
#include "platform/os/win32/system_dialogs.h"

#include "platform/os/win32/module.h"
#include "platform/os/win32/text_dialog.h"

#include <cderr.h>
#include <commdlg.h>

#include <array>

namespace velmora {
namespace {

using Answer = std::optional<std::string>;

Answer runFileDialog(HWND owner, const FileDialogRequest& request, decltype(GetOpenFileNameA)* run, DWORD flags) {
    // The pattern serves as its own description.
    const std::string filter = request.pattern + '\0' + request.pattern + '\0';
    // For `*.mid;*.midi` the extension is `mid`, which Windows adds to a name typed without one. A
    // pattern with no dot is taken whole, as `npos + 1` is 0.
    const std::string firstPattern = request.pattern.substr(0, request.pattern.find(';'));
    const std::string extension = firstPattern.substr(firstPattern.find('.') + 1);
    std::array<char, MAX_PATH> path{};
    request.initialFile.copy(path.data(), path.size() - 1);

    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter.c_str();
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = path.size();
    dialog.lpstrInitialDir = request.initialFolder.c_str();
    dialog.lpstrTitle = request.title.c_str();
    dialog.lpstrDefExt = extension.c_str();
    // The current folder belongs to the whole process, so the dialog must not leave it changed for
    // the host.
    dialog.Flags = OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | flags;

    bool chosen = run(&dialog);
    // Cancelling returns false as well but leaves the error at 0, so a cancelled dialog does not
    // come up again.
    if (!chosen && CommDlgExtendedError() == FNERR_INVALIDFILENAME) {
        // A program's name, offered as the file's, may hold characters that no file name can.
        path.front() = '\0';
        chosen = run(&dialog);
    }
    return chosen ? Answer(path.data()) : std::nullopt;
}

// Only Yes is an answer. A box with just OK returns `IDOK`, so the empty handler from
// `showMessage` is never called.
Answer runMessageBox(HWND owner, const std::string& text, UINT buttons) {
    return MessageBoxA(owner, text.c_str(), "", buttons | MB_DEFBUTTON2) == IDYES ? Answer("") : std::nullopt;
}

BOOL CALLBACK cancelIfDialogOf(HWND window, LPARAM owner) {
    const bool isDialog = GetClassWord(window, GCW_ATOM) == reinterpret_cast<ULONG_PTR>(WC_DIALOG);
    if (!isDialog || GetWindow(window, GW_OWNER) != reinterpret_cast<HWND>(owner))
        return TRUE;
    EndDialog(window, IDCANCEL);
    return FALSE; // the topmost is ours
}

} // namespace

SystemDialogs::~SystemDialogs() {
    if (!ownerOfShown)
        return;
    // The dialog's loop is further up this thread's stack and will return into our code, unloaded or not.
    thisModule(GET_MODULE_HANDLE_EX_FLAG_PIN);
    EnumThreadWindows(GetCurrentThreadId(), cancelIfDialogOf, reinterpret_cast<LPARAM>(ownerOfShown));
}

// The closure holds copies and nothing of this object, which may be destroyed while the dialog is
// up.
void SystemDialogs::textInputDialog(std::string prompt, std::string title, std::string text, TextHandler onOk) {
    enqueue({[=](HWND owner) { return runTextDialog(owner, prompt, title, text); }, std::move(onOk)});
}

void SystemDialogs::fileOpenDialog(FileDialogRequest request, TextHandler onPath) {
    enqueue({[=](HWND owner) { return runFileDialog(owner, request, GetOpenFileNameA, 0); }, std::move(onPath)});
}

void SystemDialogs::fileSaveDialog(FileDialogRequest request, TextHandler onPath) {
    enqueue({[=](HWND owner) { return runFileDialog(owner, request, GetSaveFileNameA, OFN_OVERWRITEPROMPT); },
             std::move(onPath)});
}

void SystemDialogs::showMessage(std::string text) {
    enqueue({[=](HWND owner) { return runMessageBox(owner, text, MB_OK); }, {}});
}

void SystemDialogs::askYesNo(std::string text, std::function<void()> onYes) {
    enqueue({[=](HWND owner) { return runMessageBox(owner, text, MB_YESNO); }, [=](const std::string&) { onYes(); }});
}

void SystemDialogs::enqueue(Question question) {
    questions.push_back(std::move(question));
    PostMessageA(window, kShowMessage, 0, 0);
}

void SystemDialogs::showWaiting() {
    const std::weak_ptr<char> alive = lifetime;
    // The dialog's loop can deliver another `kShowMessage`. That inner call finds `ownerOfShown`
    // set and leaves, and this loop shows the new question later. `alive` comes first, since a
    // handler may have destroyed the members tested after it.
    while (!alive.expired() && !ownerOfShown && !questions.empty()) {
        const Question question = questions.front();
        ownerOfShown = GetAncestor(window, GA_ROOT);
        const Answer answer = question.ask(ownerOfShown);
        if (alive.expired())
            return;
        ownerOfShown = nullptr;
        // Removed before the handler runs, so `modalDialogOpen` no longer counts it and the
        // handler may ask anew.
        questions.pop_front();
        if (answer)
            question.onAnswer(*answer);
    }
}

} // namespace velmora
