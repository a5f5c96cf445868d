/*
 * Lays out a centred panel, paints it over a veil across the whole view, and turns mouse and key
 * input into button actions. The constructor fixes the panel and content rectangles once, and
 * button rectangles are computed from the content on demand, so drawing and hit testing agree. A
 * press remembers a button, moves update the hover, and a release runs the action if it lands on
 * the remembered button. Keys index the row directly, so `setButtons` must supply at least one
 * button before input arrives.
 */
#include "platform/gui/modal/dialog_view.h"

#include "platform/gui/frame.h"

namespace velmora {
namespace {

constexpr int kMargin = 16;
constexpr int kTitleHeight = 32;
constexpr int kButtonWidth = 76;
constexpr int kButtonHeight = 24;
constexpr int kButtonGap = 8;
constexpr CColor kVeil{0, 0, 0, 120};

} // namespace

DialogView::DialogView(CFrame& frame, std::string dialogTitle, int contentWidth, int contentHeight)
    : ModalView(frame), theme(frame), title(std::move(dialogTitle)) {
    // `title` is the member here, already filled from the parameter. With a title and a content
    // height of 100, the unscaled panel height is 48 + 100 + 24 + 32 = 204; without one it is 172.
    const int above = kMargin + (title.empty() ? 0 : kTitleHeight);
    const int width = theme.scaled(contentWidth + 2 * kMargin);
    const int height = theme.scaled(above + contentHeight + kButtonHeight + 2 * kMargin);
    box = CRect::at(getViewSize().centre() - CPoint{width / 2, height / 2}, width, height);
    content = CRect::at(box.topLeft() + CPoint{theme.scaled(kMargin), theme.scaled(above)}, theme.scaled(contentWidth),
                        theme.scaled(contentHeight));
}

void DialogView::setButtons(std::vector<Button> row, std::size_t defaultIndex) {
    buttons = std::move(row);
    defaultButton = defaultIndex;
}

CRect DialogView::contentRow(int top, int height) const {
    return CRect::at(content.topLeft() + CPoint{0, theme.scaled(top)}, content.width(), theme.scaled(height));
}

CRect DialogView::buttonRect(std::size_t index) const {
    // Counts back from the content's right edge, so the last button ends flush with it. With two
    // buttons the unscaled offsets are 2 * 84 - 8 = 160 and 84 - 8 = 76.
    const int fromRight = static_cast<int>(buttons.size() - index) * (kButtonWidth + kButtonGap) - kButtonGap;
    return CRect::at({content.right - theme.scaled(fromRight), content.bottom + theme.scaled(kMargin)},
                     theme.scaled(kButtonWidth), theme.scaled(kButtonHeight));
}

CRect DialogView::besideButtons() const {
    const CRect first = buttonRect(0);
    return {content.left, first.top, first.left - theme.scaled(kButtonGap), first.bottom};
}

std::optional<std::size_t> DialogView::buttonAt(CPoint where) const {
    for (std::size_t index = 0; index < buttons.size(); ++index)
        if (buttonRect(index).contains(where))
            return index;
    return std::nullopt;
}

void DialogView::redraw() {
    frame.invalidRect(box);
}

void DialogView::draw(CDrawContext& context) {
    context.setFillColor(kVeil);
    context.fillRect(getViewSize());
    // The veil may need repainting where the panel does not, so the rest is skipped when neither
    // panel nor shadow is touched.
    if (!context.isVisible(theme.withShadow(box)))
        return;
    theme.drawPanel(context, box);
    if (!title.empty())
        drawTitle(context);
    drawContent(context);
    for (std::size_t index = 0; index < buttons.size(); ++index)
        drawButton(context, index);
}

void DialogView::drawTitle(CDrawContext& context) const {
    const int bottom = box.top + theme.scaled(kTitleHeight);
    context.setFont(theme.boldFont());
    context.setFontColor(Theme::kBrightText);
    context.drawString(title, {content.left, box.top + 1, content.right, bottom});
    context.setFillColor(Theme::kSelection);
    context.fillRect({box.left + 1, bottom, box.right - 1, bottom + 1});
}

void DialogView::drawButton(CDrawContext& context, std::size_t index) const {
    const bool isDefault = index == defaultButton;
    const bool hovered = index == hoveredButton;
    const CColor face = isDefault ? Theme::kSelection : Theme::kRaised;
    const CColor edge = hovered ? Theme::kAccent : isDefault ? face : Theme::kEdge;
    theme.drawBox(context, buttonRect(index), hovered && index == pressedButton ? Theme::kField : face, edge);
    theme.drawText(context, buttons[index].label, buttonRect(index), Theme::kBrightText, TextAlign::Center);
}

MouseResult DialogView::onMouseDown(CPoint where, Buttons pressed) {
    hoveredButton = buttonAt(where);
    // A press with another button clears the remembered one, so its release runs nothing.
    pressedButton = pressed.left ? hoveredButton : std::nullopt;
    redraw();
    return MouseResult::Handled;
}

void DialogView::onMouseMoved(CPoint where, Buttons pressed) {
    const auto hovered = buttonAt(where);
    // The new hover is stored before the comparison. A held left button repaints even without a
    // change, which `FileDialog` relies on while its field or scroll bar is dragged.
    if (std::exchange(hoveredButton, hovered) != hovered || pressed.left)
        redraw();
}

void DialogView::onMouseUp(CPoint where, Buttons) {
    redraw();
    // The press is cleared before the action runs, and no member is used after it, since the
    // action may close this dialog.
    if (const auto index = std::exchange(pressedButton, std::nullopt); index && index == buttonAt(where))
        buttons[*index].action();
}

void DialogView::onKeyDown(KeyStroke stroke) {
    redraw();
    if (stroke.key == Key::Enter)
        buttons[defaultButton].action();
    else if (stroke.key == Key::Tab || stroke.key == Key::Left || stroke.key == Key::Right)
        defaultButton = (defaultButton + 1) % buttons.size();
}

} // namespace velmora
