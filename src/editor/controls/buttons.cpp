/*
 * Turns clicks into value changes: the switch leaves left clicks to its base class and right
 * clicks to the host's menu, while the radio button sets itself to 1 and notifies its listener.
 */
#include "editor/controls/buttons.h"

namespace velmora {

MouseResult velmOnOff::onMouseDown(CPoint where, Buttons buttons) {
    if (getTag() == kNoParameterTag)
        return MouseResult::Final;
    if (buttons.left)
        return COnOffButton::onMouseDown(where, buttons);
    if (buttons.right && parameterMenuEnabled)
        host.showParameterMenu(*this);
    return MouseResult::Final;
}

void zephRadioButton::draw(CDrawContext& context) {
    drawStripFrame(context, host.look().ledBitmap, getValue() != 0, 2);
}

MouseResult zephRadioButton::onMouseDown(CPoint, Buttons buttons) {
    // A lit button ignores clicks, so it cannot turn itself off. Without a parameter, a click of
    // another mouse button lights it too.
    if ((buttons.left || getTag() == kNoParameterTag) && getValue() != 1) {
        setValue(1);
        notifyListener();
    }
    return MouseResult::Final;
}

} // namespace velmora
