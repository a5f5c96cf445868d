#pragma once

#include "platform/os/dialogs.h"

namespace velmora {

class CFrame;

/// Dialogs that the kit draws inside a frame. They are modal to that frame alone, and each call returns at once.
class DrawnDialogs final : public Dialogs {
public:
    explicit DrawnDialogs(CFrame& frame) : frame(frame) {}

    void textInputDialog(std::string prompt, std::string title, std::string text, TextHandler onOk) override;
    void fileOpenDialog(FileDialogRequest request, TextHandler onPath) override;
    void fileSaveDialog(FileDialogRequest request, TextHandler onPath) override;
    void showMessage(std::string text) override;
    void askYesNo(std::string text, std::function<void()> onYes) override;

    /// An open menu counts too: it uses the keys as a dialog does.
    bool modalDialogOpen() const override;

private:
    CFrame& frame;
};

} // namespace velmora
