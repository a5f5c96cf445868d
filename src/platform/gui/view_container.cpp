/*
 * Keeps an ordered list of child views in step with each child's parent pointer. Drawing goes from
 * lowest to topmost and the hit test the other way, so the view seen on top is asked first.
 */
#include "platform/gui/view_container.h"

namespace velmora {

CViewContainer::CViewContainer(const CRect& size, const CBitmap* background) : CView(size) {
    setBackground(background);
}

CViewContainer::~CViewContainer() {
    // Children may outlive the container, so their parent pointers are cleared here.
    removeAll();
}

void CViewContainer::addView(CView& view) {
    // Adding a view again to the same container raises it to the top and keeps it listed once.
    if (view.parent)
        view.parent->removeView(view);
    views.push_back(&view);
    view.parent = this;
    view.setDirty();
}

void CViewContainer::removeView(CView& view) {
    if (std::erase(views, &view) == 0)
        return;
    // This must come before the parent is cleared, as the frame is found through it.
    view.setDirty();
    view.parent = nullptr;
}

void CViewContainer::removeAll() {
    while (!views.empty())
        removeView(*views.back());
}

void CViewContainer::draw(CDrawContext& context) {
    CView::draw(context);
    const CDrawContext inside = context.withOrigin(getViewSize().topLeft());
    for (CView* view : views) {
        if (!view->isVisible() || !inside.isVisible(view->getViewSize()))
            continue;
        CDrawContext clipped = inside.clippedTo(view->getViewSize());
        view->draw(clipped);
    }
}

CView* CViewContainer::viewAt(CPoint where) {
    // A container that is hidden or without the mouse shuts out its children too.
    if (!CView::viewAt(where))
        return nullptr;
    for (auto view = views.rbegin(); view != views.rend(); ++view)
        if (CView* hit = (*view)->viewAt(where - getViewSize().topLeft()))
            return hit;
    return this;
}

} // namespace velmora
