/*
 * Implements simple controls that draw their value as one image of a strip, and the mouse handling
 * of the two buttons. The toggle finishes its edit within the press, whereas the push button keeps
 * its edit open from press to release.
 */
#include "platform/gui/basic_controls.h"

#include <cmath>
#include <utility>

namespace velmora {

void COnOffButton::draw(CDrawContext& context) {
    drawStripFrame(context, getBackground(), getValue() >= 0.5f, 2);
}

MouseResult COnOffButton::onMouseDown(CPoint, Buttons buttons) {
    if (buttons.left)
        editValue(getValue() < 1 ? 1 : 0);
    return MouseResult::Final;
}

void CKickButton::draw(CDrawContext& context) {
    drawStripFrame(context, getBackground(), getValue() >= 0.5f, 2);
}

MouseResult CKickButton::onMouseDown(CPoint, Buttons buttons) {
    if (!buttons.left)
        return MouseResult::Final;
    // `Handled` keeps the mouse with this button, so that the move or release that ends the edit
    // still arrives.
    pressed = true;
    beginEdit();
    setValue(1);
    notifyListener();
    return MouseResult::Handled;
}

void CKickButton::onMouseMoved(CPoint where, Buttons) {
    if (!getViewSize().contains(where))
        release();
}

void CKickButton::onMouseUp(CPoint, Buttons) {
    release();
}

void CKickButton::release() {
    // Leaving the button releases it, and the later mouse up then finds `pressed` false, so 0 is
    // reported and the edit ended just once.
    if (!std::exchange(pressed, false))
        return;
    setValue(0);
    notifyListener();
    endEdit();
}

void CAnimKnob::draw(CDrawContext& context) {
    // The last frame stands for 1, hence `frameCount - 1`: with 101 frames, 0.25 shows frame 25.
    // Clamping keeps the index inside the strip.
    const auto nearest = std::lround(std::clamp(getValue(), 0.0f, 1.0f) * static_cast<float>(frameCount - 1));
    drawStripFrame(context, getBackground(), static_cast<int>(nearest), frameCount);
}

void CParamDisplay::setFont(CFont newFont) {
    font = newFont;
    setDirty();
}

} // namespace velmora
