#pragma once

#include "platform/gui/dirty_region.h"
#include "platform/gui/menu_item.h"
#include "platform/gui/modal_view.h"
#include "platform/gui/view_container.h"
#include "platform/os/window.h"

#include <optional>

namespace velmora {

/// What a frame tells its editor: the start and end of each edit, always in pairs, for controls of any tag.
class EditListener {
public:
    virtual void beginEdit(int tag) = 0;
    virtual void endEdit(int tag) = 0;

protected:
    ~EditListener() = default;
};

/// The outermost view. It draws what is dirty into its own pixels and hands input to its views, menus and dialogs.
/// It needs no window: a test calls the `WindowListener` operations and reads `pixels()`.
class CFrame : public CViewContainer, public WindowListener {
public:
    /// Opens a window in `parentWindow` unless that is null. `scale` sizes the menus and dialogs.
    CFrame(const CRect& size, void* parentWindow, EditListener* editor, float scale = 1);
    ~CFrame() override;

    /// Delivers waiting input, then repaints.
    void idle();

    /// Draws what is dirty and shows it.
    void repaint();
    void invalidRect(const CRect& area);

    /// True while input is being handled, when the frame must not be destroyed.
    bool isBusy() const { return busyDepth > 0; }

    /// Ends a drag and cancels menus and dialogs. The editor calls it before it destroys its controls.
    void cancelInteraction();

    /// Opens a menu below `anchor`, or wherever it fits, and returns at once. `onClosed` runs after the chosen
    /// item's action, and also when the menu is dismissed.
    void popUpMenu(std::vector<MenuItem> items, const CRect& anchor, std::function<void()> onClosed = {});

    /// The system's dialogs where it has them, else the drawn ones. They live as long as the frame.
    Dialogs& dialogs();

    void openModal(std::unique_ptr<ModalView> view);
    void closeModal(ModalView& view);

    /// The uppermost menu or drawn dialog, or null.
    ModalView* getModalView() const { return modalViews.empty() ? nullptr : modalViews.back().get(); }

    /// Where the mouse is; nothing once it has left the window.
    std::optional<CPoint> getCurrentLocation() const { return mouse; }

    /// The innermost view under the mouse; null while a menu or dialog is up.
    CView* getCurrentView();

    /// Null in a frame without a window. It answers the key state and foreground tests.
    Window* getSystemWindow() const { return window.get(); }
    void setSystemWindow(std::unique_ptr<Window> newWindow);

    void beginEdit(int tag);
    void endEdit(int tag);

    const CBitmap& pixels() const { return buffer; }
    const SystemFont& systemFont() const { return typeface; }
    float getScale() const { return scale; }
    CFrame* getFrame() override { return this; }

    void mouseDown(CPoint where, Buttons buttons) override;
    void mouseUp(CPoint where, Buttons buttons) override;
    void mouseMoved(CPoint where, Buttons buttons) override;
    void mouseLeft() override { mouse.reset(); }
    void mouseWheel(CPoint where, float distance, Buttons buttons) override;
    bool keyDown(KeyStroke stroke) override;

private:
    friend class CView;

    struct Drag {
        CView* view;
        CPoint origin; // of the view's container
        Buttons pressed;
    };

    void pressView(CView& view, CPoint where, Buttons buttons);
    void releaseDrag();
    void forgetDrag();
    void paint(const CRect& area);

    EditListener* editor;
    float scale;
    CBitmap buffer;
    SystemFont typeface;
    DirtyRegion dirty;
    std::optional<CPoint> mouse;
    std::optional<Drag> drag;
    bool lastPressWasModal = false;
    std::vector<std::unique_ptr<ModalView>> modalViews;
    std::vector<std::unique_ptr<ModalView>> closedViews;
    int busyDepth = 0; // above 0 while input is being handled
    std::unique_ptr<Dialogs> drawnDialogs;
    std::unique_ptr<Window> window;
};

} // namespace velmora
