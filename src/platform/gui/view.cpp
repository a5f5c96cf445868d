/*
 * Gives views their default drawing, hit test and redraw requests. A change ends in setDirty,
 * which finds the frame through the chain of parents and passes it the view's rectangle in window
 * coordinates.
 */
#include "platform/gui/view.h"

#include "platform/gui/frame.h"

namespace velmora {

CView::~CView() {
    if (draggingFrame)
        draggingFrame->forgetDrag();
    if (parent)
        parent->removeView(*this);
}

void CView::draw(CDrawContext& context) {
    if (background)
        background->draw(context, size);
}

CView* CView::viewAt(CPoint where) {
    return visible && mouseEnabled && size.contains(where) ? this : nullptr;
}

void CView::setDirty() {
    if (CFrame* frame = getFrame(); frame && visible)
        frame->invalidRect(frameRect());
}

void CView::setViewSize(const CRect& newSize) {
    // The old rectangle must be redrawn as well as the new one.
    setDirty();
    size = newSize;
    setDirty();
}

CRect CView::frameRect() const {
    return parent ? size.moved(parent->frameRect().topLeft()) : size;
}

void CView::setBackground(const CBitmap* bitmap) {
    if (std::exchange(background, bitmap) != bitmap)
        setDirty();
}

void CView::setVisible(bool shown) {
    if (shown == visible)
        return;
    // A hidden view is never marked, so only one of the two calls acts: the first when hiding, the
    // second when showing.
    setDirty();
    visible = shown;
    setDirty();
}

CFrame* CView::getFrame() {
    return parent ? parent->getFrame() : nullptr;
}

} // namespace velmora
