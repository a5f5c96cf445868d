/*
 * Implements two text controls that work by clicks. One is momentary: it goes to 1 on a press and
 * back to 0 on release, and notifies its listener both times. The other turns its value into a
 * label index, steps that index and stores the matching value, so the value alone holds its state.
 */
#include "editor/controls/text_buttons.h"

#include "editor/controls/draw_helpers.h"
#include "params/selector.h"

namespace velmora {
namespace {

constexpr std::size_t kMaxLabelLength = 255;
constexpr int kDisplayFontSize = 11;

} // namespace

zephTextButton::zephTextButton(const CRect& size, ControlHost& host, int tag, std::string_view label,
                               TextButtonStyle style)
    : CControl(size, &host, tag), host(host), style(style) {
    setLabel(label);
}

void zephTextButton::setLabel(std::string_view text) {
    text = text.substr(0, kMaxLabelLength);
    if (text == label)
        return;
    label = text;
    setDirty();
}

void zephTextButton::draw(CDrawContext& context) {
    const CRect& box = getViewSize();
    // The text area leaves out the last column and row of the view. As a glyph that reaches the
    // right edge is dropped, this makes room for one pixel less.
    const CRect textRect{box.left, box.top, box.right - 1, box.bottom - 1};
    if (!style.systemFont)
        return BitmapFont(host.look()).drawBitmapText(context, textRect, label, {style.centerText, style.glyphOffset});

    context.setFont(textFont());
    context.setFontColor(textColor());
    context.drawString(label, textRect, style.centerText ? TextAlign::Center : TextAlign::Left);
}

CColor zephTextButton::textColor() const {
    using namespace layout::ControlPalette;
    // Dark and grey are settled before the look is read, so the "Normal" settings change only the
    // `Display` ink.
    if (style.ink == TextInk::Dark)
        return toColor(kDisplay);
    if (style.ink == TextInk::Grey)
        return toColor(kGreyText);
    const bool white = style.ink == TextInk::White || host.look().normalText || host.look().normalFont;
    return toColor(white ? kWhiteText : kText);
}

CFont zephTextButton::textFont() const {
    // A size given in the style is used as it is, whatever the skin size.
    return {style.fontSize.value_or(host.look().scaled(kDisplayFontSize))};
}

MouseResult zephTextButton::onMouseDown(CPoint, Buttons buttons) {
    if (!buttons.left)
        return MouseResult::Final;
    setValue(1);
    notifyListener();
    // A knob drag gives this answer too: both need the release that follows. Here onMouseUp
    // returns the value to 0, so a listener that acts on presses must check the value.
    return MouseResult::Handled;
}

void zephTextButton::onMouseUp(CPoint, Buttons) {
    setValue(0);
    notifyListener();
}

zephTextArrayButton::zephTextArrayButton(const CRect& size, ControlHost& host, int tag, const CBitmap* background,
                                         std::span<const std::string_view> labels, LabelStyle style)
    : CParamDisplay(size, &host, tag, background), host(host), labels(labels), style(style) {}

int zephTextArrayButton::currentIndex() const {
    // The index is used on the table without a check, so the value is clamped first. The table
    // must have at least one label, since the count is also a divisor in onMouseDown.
    return selectorOf(labelCount()).index(std::clamp(getValue(), 0.0f, 1.0f));
}

void zephTextArrayButton::draw(CDrawContext& context) {
    drawLabelBox(*this, context);
    BitmapFont(host.look()).drawBitmapText(context, getViewSize(), getLabel(), style);
}

MouseResult zephTextArrayButton::onMouseDown(CPoint, Buttons) {
    // Any mouse button steps forward, and the last label wraps to the first: with three labels,
    // index 2 goes to (2 + 1) % 3 = 0.
    setValue(selectorOf(labelCount()).value((currentIndex() + 1) % labelCount()));
    notifyListener();
    return MouseResult::Final;
}

} // namespace velmora
