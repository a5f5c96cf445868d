/*
 * Draws the arpeggiator's pattern as a grid of rows and steps and turns mouse presses into edits
 * of it. Each cell maps to one parameter, which is read and written through the plugin's display
 * parameters, as are the cells' texts and inks. A press selects a step and then toggles, resets or
 * starts a drag; `drag` holds the state of that drag until the mouse button comes up. The selected
 * range lives in the plugin, not here.
 */
#include "editor/sections/arp_display.h"

#include "editor/controls/draw_helpers.h"
#include "platform/gui/frame.h"

namespace velmora {
namespace {

using layout::ArpRow;

constexpr float kDragRange = 200; // pixels for all of 0..1
constexpr float kFineFactor = 10;

// Adds the step to the parameter of the row's first step. This needs `kRows` in the order of
// `ArpRow`, and the parameters of each row to follow one another in step order.
constexpr Param paramOfCell(ArpRow row, int step) {
    constexpr std::array kRows{Param::ArpStepActive,    Param::ArpStepTie,      Param::ArpStepSlide,
                               Param::ArpStepTranspose, Param::ArpStepVelocity, Param::ArpStepFree};
    return kRows[static_cast<int>(row)] + step;
}

constexpr bool isToggle(ArpRow row) {
    return row <= ArpRow::Slide;
}

// The casts cut toward zero. Transpose shows -36 at 0, 0 at 0.5 (0.495 is cut) and 36 at 1;
// velocity shows 63 at 0.5; the free row shows -50 at 0.25.
ValueText valueText(ArpRow row, float value) {
    switch (row) {
    case ArpRow::Transpose: return numberText(static_cast<int>(value * 72.99 - 36));
    case ArpRow::Velocity: return numberText(static_cast<int>(value * 127));
    case ArpRow::Free: return numberText(static_cast<int>(value * 200 - 100));
    default: return value >= 0.5f ? "X" : "-";
    }
}

} // namespace

ValueText zephArpDisplay::cellText(ArpRow row, int step) const {
    if (row == ArpRow::Step)
        return numberText(step + 1);
    if (!isActive(step))
        return "";
    // A tied step repeats the one before, so its other values are dashed out. The tie row still
    // shows its own mark, from which the user can see why.
    return row != ArpRow::Tie && repeatsPreviousStep(step) ? "---" : valueText(row, valueOf(row, step));
}

float zephArpDisplay::valueOf(ArpRow row, int step) const {
    return plugin.params().getDisplayParameter(paramOfCell(row, step));
}

// The choice of `ArpSteps` is the index of the last step in use and not a count: at choice 0 the
// first step still plays its part, hence the `<=`.
bool zephArpDisplay::isActive(int step) const {
    return step <= plugin.params().displayChoice(Param::ArpSteps) && valueOf(ArpRow::Step, step) >= 0.5f;
}

bool zephArpDisplay::repeatsPreviousStep(int step) const {
    return valueOf(ArpRow::Tie, step) >= 0.5f &&
           plugin.params().displayChoice<TieMode>(Param::ArpTieMode) == TieMode::Normal;
}

CellInk zephArpDisplay::inkOf(int step) const {
    if (step >= plugin.getArpSelectionStart() && step <= plugin.getArpSelectionEnd())
        return CellInk::Highlight;
    return isActive(step) ? CellInk::Normal : CellInk::Dim;
}

CRect zephArpDisplay::placed(const layout::PixelRect& pixels) const {
    return toRect(pixels).moved(getViewSize().topLeft());
}

void zephArpDisplay::draw(CDrawContext& context) {
    for (int row = 0; row < layout::kArpRowCount; ++row)
        for (int step = 0; step < kArpStepCount; ++step)
            drawCell(context, static_cast<ArpRow>(row), step);
    skin.bitmap(layout::SkinImage::ArpHeader)
        .draw(context, placed(layout::arpHeaderRect(skin.size())),
              {0, layout::arpHeaderOffset(plugin.getArpStep(), skin.size())});
}

void zephArpDisplay::drawCell(CDrawContext& context, ArpRow row, int step) const {
    const ValueText text = cellText(row, step);
    // Returns before the fill, so the background shows through where a cell has no text.
    if (text.empty())
        return;
    const CRect cell = placed(layout::arpCell(row, step, skin.size()));
    context.setFillColor(toColor(layout::ControlPalette::kArpCell));
    fillRectAt(cell, context);
    BitmapFont(host.look()).drawCellText(context, cell, text, inkOf(step));
}

MouseResult zephArpDisplay::onMouseDown(CPoint where, Buttons buttons) {
    const CPoint offset = where - getViewSize().topLeft();
    const int step = layout::arpStepAt(offset.x, skin.size());
    if (buttons.alt) {
        markRange(step);
    } else {
        select(step, step);
        pressCell(layout::arpRowAt(offset.y, skin.size()), step, where, buttons);
    }
    notifyListener();
    // Only a drag has more to come. Toggles, resets and range marks are complete with the press.
    return drag ? MouseResult::Handled : MouseResult::Final;
}

void zephArpDisplay::onMouseMoved(CPoint where, Buttons buttons) {
    if (!drag)
        return;
    // Up and right both raise the value.
    const auto distance = static_cast<float>(drag->dragStartPoint.y - where.y + where.x - drag->dragStartPoint.x);
    // Entering fine mode moves the start value so that the cell does not jump. After 40 pixels
    // from 0.5 the value is 0.7; the start becomes 0.5 + 0.0045 * 40 = 0.68, and 0.68 + 40 *
    // 0.0005 is 0.7 again.
    if (buttons.shift && !drag->fine) {
        const float fineStep = drag->dragStep / kFineFactor;
        drag->dragValue += (drag->dragStep - fineStep) * distance;
        drag->dragStep = fineStep;
    }
    drag->fine = buttons.shift;
    const float value = std::clamp(drag->dragValue + distance * drag->dragStep, 0.0f, 1.0f);
    plugin.setDisplayParameter(indexOf(drag->dragParameter), value);
    notifyListener();
}

void zephArpDisplay::onMouseUp(CPoint, Buttons) {
    // Clears the drag and closes the edit that `pressCell` began. After a press that started no
    // drag there is nothing to end.
    if (const auto ended = std::exchange(drag, std::nullopt))
        getFrame()->endEdit(indexOf(ended->dragParameter));
}

void zephArpDisplay::select(int first, int last) {
    plugin.setArpSelectionStart(first);
    plugin.setArpSelectionEnd(last);
}

// The first alt-click marks a single step, and the second stretches the range from the selection's
// end: 3 and then 7 give 3 to 7, and 7 and then 3 give the same. The click after that starts anew.
void zephArpDisplay::markRange(int step) {
    const int other = selectionToggle ? step : plugin.getArpSelectionEnd();
    select(std::min(step, other), std::max(step, other));
    selectionToggle = !selectionToggle;
}

void zephArpDisplay::pressCell(ArpRow row, int step, CPoint where, Buttons buttons) {
    const Param param = paramOfCell(row, step);
    // Cleared in the local copy, so that the second press of a quick pair still equals the exact
    // combination below.
    buttons.doubleClick = false;
    if (buttons == Buttons{.left = true, .control = true}) {
        // Resets a value to full velocity, or to the middle, where transpose and the free row show
        // 0. The toggle rows have no such reset.
        if (!isToggle(row))
            edit(param, row == ArpRow::Velocity ? 1.0f : 0.5f);
    } else if (isToggle(row)) {
        edit(param, valueOf(row, step) < 0.5f ? 1.0f : 0.0f);
    } else if (buttons.left) {
        drag = Drag{param, where, valueOf(row, step), 1 / kDragRange, false};
        getFrame()->beginEdit(indexOf(param));
        // Runs the move with a distance of 0, so that a shift held at the press makes the drag
        // fine from its first pixel.
        onMouseMoved(where, buttons);
    }
}

void zephArpDisplay::edit(Param param, float value) {
    getFrame()->beginEdit(indexOf(param));
    plugin.setDisplayParameter(indexOf(param), value);
    getFrame()->endEdit(indexOf(param));
}

} // namespace velmora
