/*
 * Answers dialogs from within the call that opens them: the request is recorded first, then the
 * handler gets the scripted answer before the call returns, so a test needs no event loop.
 */
#pragma once

#include "platform/os/dialogs.h"

#include <optional>
#include <vector>

namespace velmora::test {

/// A user who answers every dialog at once, and remembers what was shown.
class ScriptedDialogs : public Dialogs {
public:
    ScriptedDialogs() = default;
    explicit ScriptedDialogs(std::optional<std::string> answer) : answer(std::move(answer)) {}

    void textInputDialog(std::string prompt, std::string title, std::string text, TextHandler onOk) override {
        textInputs.push_back({prompt, title, text});
        reply(onOk);
    }
    void fileOpenDialog(FileDialogRequest request, TextHandler onPath) override {
        fileRequests.push_back(request);
        reply(onPath);
    }
    // Requests to save land in `fileRequests` too, in order with those to open, and get the same
    // answer.
    void fileSaveDialog(FileDialogRequest request, TextHandler onPath) override { fileOpenDialog(request, onPath); }
    void showMessage(std::string text) override { messages.push_back(text); }
    void askYesNo(std::string text, std::function<void()> onYes) override {
        questions.push_back(text);
        if (saysYes)
            onYes();
    }
    // No dialog outlives the call that opened it.
    bool modalDialogOpen() const override { return false; }

    std::optional<std::string> answer; // a text or a path; nothing cancels
    bool saysYes = true;

    struct TextInput {
        std::string prompt, title, text;
    };
    std::vector<TextInput> textInputs;
    std::vector<FileDialogRequest> fileRequests;
    std::vector<std::string> messages;
    std::vector<std::string> questions;

private:
    // Without an answer the handler is not called at all. An empty string still counts as an
    // answer and is passed on.
    void reply(const TextHandler& handler) const {
        if (answer)
            handler(*answer);
    }
};

} // namespace velmora::test
