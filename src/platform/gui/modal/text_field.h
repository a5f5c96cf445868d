#pragma once

#include "platform/gui/modal/theme.h"
#include "platform/os/input.h"

namespace velmora {

/// One line of text that is being edited in a dialog, with a caret and a selection.
class TextField {
public:
    static constexpr int kHeight = 24;
    static constexpr std::size_t kMaxLength = 511;

    TextField(const Theme& theme, const CRect& box) : theme(theme), box(box) {}

    const std::string& getText() const { return text; }

    /// Leaves the text selected, so that typing replaces it.
    void setText(std::string_view newText);

    /// Answers whether the key is one that a text field uses.
    bool keyDown(KeyStroke stroke);

    void mouseDown(CPoint where, Buttons buttons);
    void mouseMoved(CPoint where, Buttons buttons);

    void draw(CDrawContext& context) const;

private:
    std::size_t selectionStart() const { return std::min(anchor, caret); }
    std::size_t selectionEnd() const { return std::max(anchor, caret); }
    CRect textArea() const;
    int xOf(std::size_t position) const;
    std::size_t positionAt(int x) const;

    void type(KeyStroke stroke);
    void stepCaret(KeyStroke stroke);
    void moveCaret(std::size_t position, bool selecting);
    void eraseTo(std::size_t position);
    void replaceSelection(std::string_view insertion);
    void selectAll();

    Theme theme;
    CRect box;
    std::string text;
    std::size_t caret = 0;
    std::size_t anchor = 0; // the other end of the selection
    int scroll = 0;
    bool dragging = false;
};

} // namespace velmora
