#pragma once

#include "platform/gui/modal/dialog_view.h"
#include "platform/gui/modal/text_field.h"
#include "platform/os/dialogs.h"

namespace velmora {

/// Asks for one line of text.
class TextDialog final : public DialogView {
public:
    TextDialog(CFrame& frame, std::string prompt, std::string title, std::string_view text, Dialogs::TextHandler onOk);

    const std::string& getPrompt() const { return prompt; }
    const std::string& getText() const { return field.getText(); }

    MouseResult onMouseDown(CPoint where, Buttons pressed) override;
    void onMouseMoved(CPoint where, Buttons pressed) override;
    void onKeyDown(KeyStroke stroke) override;

private:
    void drawContent(CDrawContext& context) const override;

    std::string prompt;
    TextField field;
};

} // namespace velmora
