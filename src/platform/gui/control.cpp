/*
 * Implements the value, tag and edit bracket that controls share. A user's change goes to two
 * places: the frame hears where the gesture begins and ends, and the listener hears of the value
 * in between.
 */
#include "platform/gui/control.h"

#include "platform/gui/frame.h"

namespace velmora {

CControl::CControl(const CRect& size, CControlListener* listener, int tag, const CBitmap* background)
    : CView(size), listener(listener), tag(tag) {
    setBackground(background);
}

void CControl::setValue(float newValue) {
    if (std::exchange(value, newValue) != newValue)
        setDirty();
}

void CControl::setTag(int newTag) {
    if (std::exchange(tag, newTag) != newTag)
        setDirty();
}

void CControl::beginEdit() {
    CFrame* frame = getFrame();
    // A begin inside an open edit is ignored, so nested begins still need only one end.
    if (edit || !frame)
        return;
    edit = Edit{frame, tag};
    frame->beginEdit(tag);
}

void CControl::endEdit() {
    // The edit is cleared before the frame is called, so an `endEdit` made from within that call
    // does nothing.
    if (const auto ended = std::exchange(edit, std::nullopt))
        ended->frame->endEdit(ended->tag);
}

void CControl::notifyListener() {
    if (listener)
        listener->valueChanged(*this);
}

void CControl::editValue(float newValue) {
    beginEdit();
    setValue(newValue);
    notifyListener();
    endEdit();
}

void CControl::drawStripFrame(CDrawContext& context, const CBitmap* strip, int index, int count) const {
    if (!strip)
        return;
    // A strip 60 pixels high with 2 images has frames of 30, and index 1 starts at y = 30. `count`
    // must not be 0.
    const int frameHeight = strip->getHeight() / count;
    const CRect place = CRect::at(getViewSize().topLeft(), strip->getWidth(), frameHeight);
    strip->draw(context, place, {0, index * frameHeight});
}

} // namespace velmora
