#pragma once

#include "platform/os/dialogs.h"

#include <windows.h>

#include <deque>
#include <memory>
#include <optional>

namespace velmora {

/// Windows' own dialogs for one editor window.
///
/// Such a dialog runs a message loop in which the host may do anything, close the editor included. So none is shown
/// from within the editor's code: a question waits until the window gets `kShowMessage` and calls `showWaiting`.
class SystemDialogs final : public Dialogs {
public:
    static constexpr UINT kShowMessage = WM_USER;

    explicit SystemDialogs(const HWND& window) : window(window) {}
    ~SystemDialogs() override;

    void textInputDialog(std::string prompt, std::string title, std::string text, TextHandler onOk) override;
    void fileOpenDialog(FileDialogRequest request, TextHandler onPath) override;
    void fileSaveDialog(FileDialogRequest request, TextHandler onPath) override;
    void showMessage(std::string text) override;
    void askYesNo(std::string text, std::function<void()> onYes) override;
    bool modalDialogOpen() const override { return !questions.empty(); }

    /// This object may be gone when the call returns.
    void showWaiting();

private:
    struct Question {
        std::function<std::optional<std::string>(HWND owner)> ask;
        TextHandler onAnswer;
    };

    void enqueue(Question question);

    const HWND& window;
    std::deque<Question> questions; // the first is the one shown
    HWND ownerOfShown = nullptr;
    std::shared_ptr<char> lifetime = std::make_shared<char>();
};

} // namespace velmora
