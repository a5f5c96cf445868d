#pragma once

#include "platform/gui/draw_context.h"
#include "platform/os/input.h"

namespace velmora {

class CFrame;
class CViewContainer;

enum class MouseResult {
    Final,   // the press was all that the view wanted
    Handled, // the view also gets the moves and the release, even if it leaves its container meanwhile
};

/// A rectangle that draws itself and takes the mouse. Its size, its drawing and its mouse positions are all in the
/// coordinates of its container. Containers do not own views: a view that is destroyed leaves its container.
class CView {
public:
    explicit CView(const CRect& size) : size(size) {}
    CView(const CView&) = delete;
    CView& operator=(const CView&) = delete;
    virtual ~CView();

    /// Draws over whatever lies behind the view; the context is clipped to the view.
    virtual void draw(CDrawContext& context);

    virtual MouseResult onMouseDown(CPoint /*where*/, Buttons /*buttons*/) { return MouseResult::Final; }
    virtual void onMouseMoved(CPoint /*where*/, Buttons /*buttons*/) {}
    virtual void onMouseUp(CPoint /*where*/, Buttons /*buttons*/) {}
    virtual void onWheel(CPoint /*where*/, float /*distance*/, Buttons /*buttons*/) {}

    /// The innermost view that takes the mouse at `where`, or null.
    virtual CView* viewAt(CPoint where);

    /// Has the view redrawn at the next idle. Like everything here, it is for the GUI thread only.
    void setDirty();

    const CRect& getViewSize() const { return size; }
    void setViewSize(const CRect& newSize);

    /// The view's rectangle in the coordinates of the window.
    CRect frameRect() const;

    const CBitmap* getBackground() const { return background; }
    void setBackground(const CBitmap* bitmap);

    bool isVisible() const { return visible; }
    void setVisible(bool shown);

    /// A view without the mouse lets it through to what lies behind.
    void setMouseEnabled(bool enabled) { mouseEnabled = enabled; }

    CViewContainer* getParentView() const { return parent; }

    /// Null while the view is in no frame.
    virtual CFrame* getFrame();

private:
    friend class CViewContainer;
    friend class CFrame;

    CRect size;
    const CBitmap* background = nullptr;
    CViewContainer* parent = nullptr;
    CFrame* draggingFrame = nullptr; // between a press on the view and its release
    bool visible = true;
    bool mouseEnabled = true;
};

} // namespace velmora
