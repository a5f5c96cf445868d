#include "platform/gui/modal/text_dialog.h"

namespace velmora {
namespace {

constexpr int kWidth = 320;
constexpr int kPromptHeight = 12;
constexpr int kFieldTop = kPromptHeight + 8;

} // namespace

TextDialog::TextDialog(CFrame& frame, std::string prompt, std::string title, std::string_view text,
                       Dialogs::TextHandler onOk)
    : DialogView(frame, std::move(title), kWidth, kFieldTop + TextField::kHeight),
      prompt(std::move(prompt)),
      field(theme, contentRow(kFieldTop, TextField::kHeight)) {
    field.setText(text);
    const auto accept = [this, onOk = std::move(onOk)] {
        close();
        onOk(field.getText());
    };
    setButtons({{"OK", accept}, {"Cancel", [this] { close(); }}}, 0);
}

MouseResult TextDialog::onMouseDown(CPoint where, Buttons pressed) {
    field.mouseDown(where, pressed);
    return DialogView::onMouseDown(where, pressed);
}

void TextDialog::onMouseMoved(CPoint where, Buttons pressed) {
    field.mouseMoved(where, pressed);
    DialogView::onMouseMoved(where, pressed);
}

void TextDialog::onKeyDown(KeyStroke stroke) {
    if (field.keyDown(stroke))
        redraw();
    else
        DialogView::onKeyDown(stroke);
}

void TextDialog::drawContent(CDrawContext& context) const {
    theme.drawText(context, prompt, contentRow(0, kPromptHeight), Theme::kText);
    field.draw(context);
}

} // namespace velmora
