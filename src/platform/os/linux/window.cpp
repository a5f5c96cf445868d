/*
 * Embeds a child window in the host's window and shows a 32-bit pixel buffer in it. `openWindow`
 * connects to the server, checks the parent, creates the child and hands connection and window to
 * an `X11Window`, which owns them from then on. Events are read only in `pumpEvents`, so the
 * caller has to call it regularly; each event first serves the window's own needs and then goes to
 * the `XInput` that calls the listener. The focus code relies on the connection from `connectToX`:
 * a request for a window that has vanished does nothing.
 */
#include "platform/os/window.h"

#include "platform/os/linux/x_connection.h"
#include "platform/os/linux/x_input.h"

#include <X11/Xutil.h>

#include <optional>

namespace velmora {
namespace {

constexpr int kDepth = 24;
// `StructureNotifyMask` brings the `DestroyNotify` that sets `destroyed`. Key presses are left out
// until the focus is wanted.
constexpr long kEventMask = ExposureMask | StructureNotifyMask | ButtonPressMask | ButtonReleaseMask |
                            PointerMotionMask | EnterWindowMask | LeaveWindowMask;

struct Focus {
    XID window = None;
    int revertTo = RevertToParent;
};

Focus currentFocus(Display* display) {
    Focus focus;
    XGetInputFocus(display, &focus.window, &focus.revertTo);
    return focus;
}

/// The child of the root window that holds `window`; `None` if the window is gone.
XID topLevelOf(Display* display, XID window) {
    XID root = None;
    XID parent = None;
    XID* children = nullptr;
    unsigned childCount = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &childCount))
        return None;
    XFree(children);
    // A window manager may put a frame around the host's window, so the climb goes on until the
    // next parent is the root. The root itself has no parent and is returned as it is.
    return parent == root || parent == None ? window : topLevelOf(display, parent);
}

// The window names its own visual, since the parent's may have another depth.
XID createChild(Display* display, XID parent, const XVisualInfo& visual, WindowPixels pixels) {
    // X refuses a window that would inherit its border from a parent of another depth, so a border
    // pixel is given. It stays 0 and is never seen, as the border is 0 wide.
    XSetWindowAttributes attributes{};
    attributes.colormap = XCreateColormap(display, RootWindow(display, visual.screen), visual.visual, AllocNone);
    attributes.event_mask = kEventMask;
    const XID window = XCreateWindow(display, parent, 0, 0, pixels.width, pixels.height, 0, kDepth, InputOutput,
                                     visual.visual, CWColormap | CWBorderPixel | CWEventMask, &attributes);

    // Some hosts size their own window by these.
    XSizeHints hints{};
    hints.flags = PMinSize | PMaxSize;
    hints.min_width = hints.max_width = pixels.width;
    hints.min_height = hints.max_height = pixels.height;
    XSetWMNormalHints(display, window, &hints);
    return window;
}

// Wraps the pixels without copying them, so they must outlive the window. `XInitImage` works out
// the row length because `bytes_per_line` is 0: 300 pixels of 32 bits make 1200 bytes, so rows
// must follow each other without gaps. `XPutImage` only reads the data, which is why its constness
// can be cast away.
XImage imageOf(WindowPixels pixels) {
    XImage image{};
    image.width = pixels.width;
    image.height = pixels.height;
    image.format = ZPixmap;
    image.data = const_cast<char*>(reinterpret_cast<const char*>(pixels.data));
    image.byte_order = image.bitmap_bit_order = LSBFirst;
    image.bitmap_unit = image.bitmap_pad = image.bits_per_pixel = 32;
    image.depth = kDepth;
    XInitImage(&image);
    return image;
}

class X11Window final : public Window {
public:
    X11Window(XConnection ownConnection, XID window, WindowPixels pixels, WindowListener& listener)
        : connection(std::move(ownConnection)),
          window(window),
          graphics(XCreateGC(display(), window, 0, nullptr)),
          image(imageOf(pixels)),
          input(listener) {
        XMapWindow(display(), window);
        XSync(display(), False);
    }

    // Closing the connection destroys the window.
    ~X11Window() override {
        // The focus goes back first, while the window and the connection still exist.
        setKeyboardFocus(false);
        XFreeGC(display(), graphics);
    }

    void pumpEvents() override {
        // The count is taken once, so events that arrive during the handling wait for the next
        // call and a stream of them cannot hold the caller here.
        for (int waiting = XPending(display()); waiting > 0; --waiting) {
            XEvent event;
            XNextEvent(display(), &event);
            handle(event);
        }
    }

    void present(const CRect& area) override {
        // When the host destroys the parent, this window goes with it, but the object lives on
        // until its owner drops it.
        if (destroyed)
            return;
        XPutImage(display(), window, graphics, &image, area.left, area.top, area.left, area.top, area.width(),
                  area.height());
        // Xlib buffers requests; unflushed, the picture could wait for some later call.
        XFlush(display());
    }

    void setKeyboardFocus(bool wanted) override {
        // `hostFocus` has a value exactly while the focus is wanted. Without this return, a second
        // `true` would record our own window as the one to give the focus back to.
        if (wanted == hostFocus.has_value())
            return;
        // Keys go to the window under the mouse if it listens for them, so it listens only now.
        XSelectInput(display(), window, wanted ? kEventMask | KeyPressMask : kEventMask);
        if (wanted) {
            hostFocus = currentFocus(display());
            takeFocus();
        } else {
            // If the user has gone to another window meanwhile, that one keeps the focus.
            if (currentFocus(display()).window == window)
                XSetInputFocus(display(), hostFocus->window, hostFocus->revertTo, CurrentTime);
            hostFocus.reset();
        }
        XSync(display(), False);
    }

    // `PointerRoot` means that keys follow the mouse, which counts as in front. Otherwise the
    // focus must lie under the same top-level window as ours.
    bool isInFront() override {
        const XID top = topLevelOf(display(), window);
        const XID focus = currentFocus(display()).window;
        return top != None && (focus == PointerRoot || topLevelOf(display(), focus) == top);
    }

    KeySet keysDown() override { return queryKeysDown(display()); }
    Dialogs* systemDialogs() override { return nullptr; }

private:
    Display* display() const { return connection.get(); }
    void takeFocus() { XSetInputFocus(display(), window, RevertToParent, CurrentTime); }

    void handle(XEvent& event) {
        if (event.type == Expose)
            present(CRect::at({event.xexpose.x, event.xexpose.y}, event.xexpose.width, event.xexpose.height));
        else if (event.type == DestroyNotify)
            destroyed = true;
        else if (event.type == MappingNotify)
            XRefreshKeyboardMapping(&event.xmapping);
        else if (event.type == ButtonPress && hostFocus)
            takeFocus(); // the user may have been in another window meanwhile
        input.deliver(event);
    }

    // Declared first, so that `display()` works while the members below are built, and closed
    // after they are gone.
    XConnection connection;
    XID window;
    GC graphics;
    XImage image;
    XInput input;
    std::optional<Focus> hostFocus; // where the focus was, while we hold it
    bool destroyed = false;
};

} // namespace

// `parent` is an X window id in the guise of a pointer, not an address. The result is null if no
// server answers, the parent does not exist or its screen has no 24-bit `TrueColor` visual.
std::unique_ptr<Window> openWindow(void* parent, WindowPixels pixels, WindowListener& listener) {
    XConnection connection = connectToX();
    const auto parentId = reinterpret_cast<XID>(parent);
    XWindowAttributes parentAttributes;
    XVisualInfo visual;
    if (!connection || !XGetWindowAttributes(connection.get(), parentId, &parentAttributes) ||
        !XMatchVisualInfo(connection.get(), XScreenNumberOfScreen(parentAttributes.screen), kDepth, TrueColor, &visual))
        return nullptr;

    const XID window = createChild(connection.get(), parentId, visual, pixels);
    return std::make_unique<X11Window>(std::move(connection), window, pixels, listener);
}

} // namespace velmora
