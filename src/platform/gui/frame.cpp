/*
 * Connects a window to the tree of views: it routes input, collects dirty areas and paints them
 * into a buffer that the window presents. While a modal view is open it receives the input, except
 * that a running drag keeps the mouse. A press starts the drag, which lasts until its button is
 * released or the view answers `Final`. Event handlers count themselves in `busyDepth`, and `idle`
 * frees closed views only when that count is zero.
 */
#include "platform/gui/frame.h"

#include "platform/gui/modal/drawn_dialogs.h"
#include "platform/gui/modal/popup_menu.h"

namespace velmora {
namespace {

/// Counts a scope in. A handler may make the host call idle, which must not free the view that is being served.
class Busy {
public:
    explicit Busy(int& depth) : depth(depth) { ++depth; }
    Busy(const Busy&) = delete;
    ~Busy() { --depth; }

private:
    int& depth;
};

CPoint originOf(const CView& view) {
    // The place in the frame of the view's own (0, 0); subtracting it turns a frame position into
    // the view's coordinates.
    return view.frameRect().topLeft() - view.getViewSize().topLeft();
}

bool sharesButton(Buttons a, Buttons b) {
    return (a.left && b.left) || (a.middle && b.middle) || (a.right && b.right);
}

} // namespace

CFrame::CFrame(const CRect& size, void* parentWindow, EditListener* editor, float scale)
    : CViewContainer(size),
      editor(editor),
      scale(scale),
      buffer(size.width(), size.height()),
      drawnDialogs(std::make_unique<DrawnDialogs>(*this)) {
    if (parentWindow)
        window = openWindow(parentWindow, {buffer.row(0), buffer.getWidth(), buffer.getHeight()}, *this);
    setDirty();
}

CFrame::~CFrame() {
    // The view under a drag must lose its pointer to this frame. The window goes next, while the
    // buffer and the handlers it was given still exist.
    forgetDrag();
    window.reset();
}

void CFrame::idle() {
    // An `idle` call made from within a handler skips the events and the freeing, but still
    // repaints.
    if (busyDepth == 0) {
        if (window)
            window->pumpEvents();
        closedViews.clear();
    }
    repaint();
}

void CFrame::repaint() {
    // `take` empties the list first, so whatever becomes dirty during painting waits for the next
    // repaint.
    for (const CRect& area : dirty.take()) {
        paint(area);
        if (window)
            window->present(area);
    }
}

void CFrame::paint(const CRect& area) {
    const CDrawContext clipped = CDrawContext(buffer, typeface).clippedTo(area);
    CDrawContext context = clipped;
    // Views blend onto what is there, so the area is first covered with the default opaque black
    // to remove the old picture.
    context.fillRect(area);
    draw(context);
    for (const auto& view : modalViews) {
        // Each modal view starts from a fresh context, without the colours, font or origin that
        // earlier drawing left behind.
        context = clipped;
        view->draw(context);
    }
}

void CFrame::invalidRect(const CRect& area) {
    dirty.add(area.intersected(buffer.bounds()));
}

void CFrame::cancelInteraction() {
    const Busy busy(busyDepth);
    // The drag ends first, so that its view can close its edit. The loop then relies on `cancel`
    // closing the modal view, and also catches a view opened meanwhile.
    releaseDrag();
    while (ModalView* view = getModalView())
        view->cancel();
}

void CFrame::popUpMenu(std::vector<MenuItem> items, const CRect& anchor, std::function<void()> onClosed) {
    openModal(std::make_unique<PopupMenu>(*this, std::move(items), anchor, std::move(onClosed)));
}

Dialogs& CFrame::dialogs() {
    Dialogs* system = window ? window->systemDialogs() : nullptr;
    return system ? *system : *drawnDialogs;
}

void CFrame::openModal(std::unique_ptr<ModalView> view) {
    view->setDirty();
    modalViews.push_back(std::move(view));
    if (window)
        window->setKeyboardFocus(true);
}

void CFrame::closeModal(ModalView& view) {
    const auto found = std::ranges::find(modalViews, &view, &std::unique_ptr<ModalView>::get);
    if (found == modalViews.end())
        return;
    view.setDirty();
    // A view may close itself from its own handler, so it is kept alive here until `idle` can free
    // it.
    closedViews.push_back(std::move(*found));
    modalViews.erase(found);
    // The keyboard stays with the window until the last modal view has closed.
    if (window)
        window->setKeyboardFocus(!modalViews.empty());
}

CView* CFrame::getCurrentView() {
    CView* view = mouse && !getModalView() ? viewAt(*mouse) : nullptr;
    return view != this ? view : nullptr;
}

void CFrame::setSystemWindow(std::unique_ptr<Window> newWindow) {
    window = std::move(newWindow);
    setDirty();
}

void CFrame::beginEdit(int tag) {
    if (editor)
        editor->beginEdit(tag);
}

void CFrame::endEdit(int tag) {
    if (editor)
        editor->endEdit(tag);
}

void CFrame::mouseDown(CPoint where, Buttons buttons) {
    const Busy busy(busyDepth);
    mouse = where;
    // A second press of the dragging button means that its release got lost; other buttons wait for that release.
    if (drag && !sharesButton(buttons, drag->pressed))
        return;
    releaseDrag();

    // The second half of a double click on a menu entry or a dialog's button must not reset the knob behind it.
    ModalView* modal = getModalView();
    // The exchange stands before `&&` so that every press that gets here updates the flag, not
    // only double clicks.
    const bool strayClick = std::exchange(lastPressWasModal, modal != nullptr) && buttons.doubleClick;
    if (modal)
        modal->onMouseDown(where, buttons);
    else if (CView* view = getCurrentView(); view && !strayClick)
        pressView(*view, where, buttons);
}

void CFrame::pressView(CView& view, CPoint where, Buttons buttons) {
    // The drag is recorded before the view's handler runs, so that a call back into the frame
    // already finds it.
    drag = Drag{&view, originOf(view), buttons};
    view.draggingFrame = this;
    if (view.onMouseDown(where - drag->origin, buttons) == MouseResult::Final)
        forgetDrag();
}

void CFrame::mouseUp(CPoint where, Buttons buttons) {
    const Busy busy(busyDepth);
    mouse = where;
    if (drag) {
        if (sharesButton(buttons, drag->pressed))
            releaseDrag();
    } else if (ModalView* modal = getModalView()) {
        modal->onMouseUp(where, buttons);
    }
}

void CFrame::releaseDrag() {
    if (!drag)
        return;
    // The drag is copied and forgotten before the view is told, so a handler that cancels the
    // interaction cannot cause a second release.
    const Drag ended = *drag;
    forgetDrag();
    // Uses the last known mouse position, since a release can also come from `cancelInteraction`,
    // which has none of its own.
    ended.view->onMouseUp(mouse.value_or(CPoint{}) - ended.origin, ended.pressed);
}

void CFrame::forgetDrag() {
    if (drag)
        drag->view->draggingFrame = nullptr;
    drag.reset();
}

void CFrame::mouseMoved(CPoint where, Buttons buttons) {
    const Busy busy(busyDepth);
    mouse = where;
    // The release is lost when the host hides the window during a drag, and the host must not be left touching.
    if (drag && !sharesButton(buttons, drag->pressed))
        releaseDrag();
    // Tested again because the release above may have ended the drag; the move then goes to a
    // modal view, if one is open.
    if (drag)
        drag->view->onMouseMoved(where - drag->origin, buttons);
    else if (ModalView* modal = getModalView())
        modal->onMouseMoved(where, buttons);
}

void CFrame::mouseWheel(CPoint where, float distance, Buttons buttons) {
    const Busy busy(busyDepth);
    mouse = where;
    // Turning the wheel during a drag is ignored, so it cannot start a second change inside the
    // open one.
    if (drag)
        return;
    if (CView* view = getModalView() ? getModalView() : getCurrentView())
        view->onWheel(where - originOf(*view), distance, buttons);
}

bool CFrame::keyDown(KeyStroke stroke) {
    const Busy busy(busyDepth);
    ModalView* modal = getModalView();
    if (!modal)
        return false;
    if (stroke.key == Key::Escape)
        modal->cancel();
    else
        modal->onKeyDown(stroke);
    // A modal view swallows every key, even one it has no use for; without one, false tells the
    // caller that the key was not used.
    return true;
}

} // namespace velmora
