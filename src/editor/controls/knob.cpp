/*
 * Turns mouse drags, clicks and wheel turns into values in 0..1. A drag is reckoned from the press
 * point and the value held there, not summed from move to move, so rounding does not build up. The
 * press begins the edit, each move to a new point sets the value and notifies the listener, and
 * the release ends the edit; resets and wheel turns go through editValue instead.
 */
#include "editor/controls/knob.h"

#include "editor/layout/skin_images.h"

#include <utility>

namespace velmora {
namespace {

constexpr float kDragPixels = 200; // for the whole range
constexpr float kFineDragPixels = 10000;
constexpr float kWheelIncrement = 0.03f;
constexpr float kFineWheelFactor = 0.25f;

float dragStep(Buttons buttons) {
    return 1 / (buttons.shift ? kFineDragPixels : kDragPixels);
}

} // namespace

velmKnob::velmKnob(const CRect& size, ControlHost& host, int tag, const CBitmap* knobStrip)
    : CAnimKnob(size, &host, tag, layout::kKnobFrameCount, knobStrip), host(host) {}

MouseResult velmKnob::onMouseDown(CPoint where, Buttons buttons) {
    if (getTag() == kNoParameterTag)
        return MouseResult::Final;

    if (buttons.right) {
        host.showParameterMenu(*this);
    } else if (buttons == Buttons{.left = true, .control = true}) {
        // The comparison is exact: with shift held as well, a control click starts a drag.
        editValue(getDefaultValue());
    } else if (buttons == Buttons{.left = true, .doubleClick = true}) {
        editIfChanged(getDefaultValue());
    } else if (buttons.left) {
        startDrag(where, buttons);
        return MouseResult::Handled;
    }
    return MouseResult::Final;
}

void velmKnob::startDrag(CPoint where, Buttons buttons) {
    beginEdit();
    firstPoint = where;
    // Without this, a press where the last drag ended would be dropped as a repeat by the
    // onMouseMoved call below, and `startDrag` would set and report no value.
    lastPoint.reset();
    startValue = getValue();
    step = dragStep(buttons);
    onMouseMoved(where, buttons);
}

void velmKnob::onMouseMoved(CPoint where, Buttons buttons) {
    if (!buttons.left || std::exchange(lastPoint, where) == where)
        return;
    const auto rise = static_cast<float>(firstPoint.y - where.y);

    // When shift changes the step, the start is moved so that the value does not jump.
    const float newStep = dragStep(buttons);
    // From a start of 0.5 and a rise of 40, the normal step gives 0.7. Pressing shift changes the
    // step from 0.005 to 0.0001 and the start to 0.696, and 0.696 + 0.004 is still 0.7.
    startValue += (step - newStep) * rise;
    step = newStep;

    // Only the result is clamped, so a drag beyond the end must come back as far before the value
    // moves. From 0.9, a rise of 40 gives 1, and the value stays there until the rise falls below
    // 20.
    setValue(std::clamp(startValue + rise * step, 0.0f, 1.0f));
    notifyListener();
}

void velmKnob::onMouseUp(CPoint, Buttons) {
    endEdit();
}

void velmKnob::onWheel(CPoint, float distance, Buttons buttons) {
    const float change = distance * kWheelIncrement * (buttons.shift ? kFineWheelFactor : 1);
    if (getTag() != kNoParameterTag)
        editIfChanged(std::clamp(getValue() + change, 0.0f, 1.0f));
}

void velmKnob::editIfChanged(float newValue) {
    if (newValue != getValue())
        editValue(newValue);
}

} // namespace velmora
