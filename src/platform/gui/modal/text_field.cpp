#include "platform/gui/modal/text_field.h"

#include "platform/gui/utf8.h"

namespace velmora {

void TextField::setText(std::string_view newText) {
    text = newText.substr(0, kMaxLength);
    selectAll();
}

bool TextField::keyDown(KeyStroke stroke) {
    switch (stroke.key) {
    case Key::Character: type(stroke); return true;
    case Key::Backspace: eraseTo(previousCharacter(text, caret)); return true;
    case Key::Delete: eraseTo(nextCharacter(text, caret)); return true;
    case Key::Home: moveCaret(0, stroke.shift); return true;
    case Key::End: moveCaret(text.size(), stroke.shift); return true;
    case Key::Left:
    case Key::Right: stepCaret(stroke); return true;
    default: return false;
    }
}

void TextField::mouseDown(CPoint where, Buttons buttons) {
    dragging = buttons.left && box.contains(where);
    if (dragging && buttons.doubleClick) {
        dragging = false;
        selectAll();
    } else if (dragging) {
        moveCaret(positionAt(where.x), buttons.shift);
    }
}

void TextField::mouseMoved(CPoint where, Buttons buttons) {
    if (dragging && buttons.left)
        moveCaret(positionAt(where.x), true);
}

void TextField::draw(CDrawContext& context) const {
    theme.drawBox(context, box, Theme::kField, Theme::kSelection);
    const CRect area = textArea();
    CDrawContext inside = context.clippedTo(area.inset(-theme.scaled(2), 0));

    const bool hasSelection = anchor != caret;
    inside.setFillColor(hasSelection ? Theme::kSelection : Theme::kAccent);
    inside.fillRect({xOf(selectionStart()), area.top, xOf(selectionEnd()) + (hasSelection ? 0 : 1), area.bottom});
    theme.drawText(inside, text, {xOf(0), area.top, xOf(text.size()), area.bottom}, Theme::kBrightText);
}

CRect TextField::textArea() const {
    return box.inset(theme.scaled(7), theme.scaled(4));
}

int TextField::xOf(std::size_t position) const {
    return textArea().left - scroll + theme.textWidth(std::string_view(text).substr(0, position));
}

std::size_t TextField::positionAt(int x) const {
    std::size_t position = 0;
    while (position < text.size() && 2 * x > xOf(position) + xOf(nextCharacter(text, position)))
        position = nextCharacter(text, position);
    return position;
}

void TextField::type(KeyStroke stroke) {
    if (!stroke.control)
        replaceSelection(toUtf8(stroke.character));
    else if (stroke.character == U'a' || stroke.character == U'A')
        selectAll();
}

void TextField::stepCaret(KeyStroke stroke) {
    const bool forward = stroke.key == Key::Right;
    if (anchor != caret && !stroke.shift)
        moveCaret(forward ? selectionEnd() : selectionStart(), false);
    else
        moveCaret(forward ? nextCharacter(text, caret) : previousCharacter(text, caret), stroke.shift);
}

void TextField::moveCaret(std::size_t position, bool selecting) {
    caret = position;
    if (!selecting)
        anchor = position;

    const CRect area = textArea();
    scroll += xOf(caret) - std::clamp(xOf(caret), area.left, area.right);
    scroll = std::min(scroll, std::max(theme.textWidth(text) - area.width(), 0));
}

void TextField::eraseTo(std::size_t position) {
    if (anchor == caret)
        anchor = position;
    replaceSelection({});
}

void TextField::replaceSelection(std::string_view insertion) {
    const std::size_t start = selectionStart();
    const std::size_t removed = selectionEnd() - start;
    if (text.size() - removed + insertion.size() > kMaxLength)
        return;
    text.replace(start, removed, insertion);
    moveCaret(start + insertion.size(), false);
}

void TextField::selectAll() {
    anchor = 0;
    moveCaret(text.size(), true);
}

} // namespace velmora
