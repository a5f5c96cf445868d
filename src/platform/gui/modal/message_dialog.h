#pragma once

#include "platform/gui/modal/dialog_view.h"

namespace velmora {

/// A text with "OK"; or, given `onYes`, a question with "Yes" and "No".
class MessageDialog final : public DialogView {
public:
    MessageDialog(CFrame& frame, const std::string& text, std::function<void()> onYes = {});

    const std::string& getText() const { return text; }

private:
    MessageDialog(CFrame& frame, const std::string& text, const std::vector<std::string>& lines);

    void drawContent(CDrawContext& context) const override;

    std::string text;
    std::vector<std::string> lines;
};

} // namespace velmora
