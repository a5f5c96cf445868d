/*
 * Builds the matching dialog view for each request and hands its ownership to the frame through
 * `openModal`. Nothing is returned to the caller: an answer arrives later through the handler
 * moved into the view.
 */
#include "platform/gui/modal/drawn_dialogs.h"

#include "platform/gui/frame.h"
#include "platform/gui/modal/file_dialog.h"
#include "platform/gui/modal/message_dialog.h"
#include "platform/gui/modal/text_dialog.h"

namespace velmora {

void DrawnDialogs::textInputDialog(std::string prompt, std::string title, std::string text, TextHandler onOk) {
    frame.openModal(std::make_unique<TextDialog>(frame, std::move(prompt), std::move(title), text, std::move(onOk)));
}

void DrawnDialogs::fileOpenDialog(FileDialogRequest request, TextHandler onPath) {
    frame.openModal(std::make_unique<FileDialog>(frame, FileDialog::Purpose::Open, request, std::move(onPath)));
}

void DrawnDialogs::fileSaveDialog(FileDialogRequest request, TextHandler onPath) {
    frame.openModal(std::make_unique<FileDialog>(frame, FileDialog::Purpose::Save, request, std::move(onPath)));
}

void DrawnDialogs::showMessage(std::string text) {
    frame.openModal(std::make_unique<MessageDialog>(frame, text));
}

// The handler is the sole difference from `showMessage`. There is no callback for a refusal, so
// the caller learns of a yes and nothing else.
void DrawnDialogs::askYesNo(std::string text, std::function<void()> onYes) {
    frame.openModal(std::make_unique<MessageDialog>(frame, text, std::move(onYes)));
}

bool DrawnDialogs::modalDialogOpen() const {
    return frame.getModalView() != nullptr;
}

} // namespace velmora
