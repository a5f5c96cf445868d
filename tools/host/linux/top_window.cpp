/*
 * Provides a fixed-size X11 window that can hold a plug-in's editor. The constructor creates and
 * shows it, handle passes its ID on, and serveEvents has to be called again and again to wait for
 * events and learn whether the user has closed it.
 */
#include "host/top_window.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <stdexcept>

namespace velmora::host {
namespace {

void fixSize(Display* display, Window window, int width, int height) {
    XSizeHints hints{};
    hints.flags = PMinSize | PMaxSize;
    // Equal limits ask the window manager not to let the user resize the window.
    hints.min_width = hints.max_width = width;
    hints.min_height = hints.max_height = height;
    XSetWMNormalHints(display, window, &hints);
}

} // namespace

struct TopWindow::Native {
    Display* display = XOpenDisplay(nullptr);
    Window window = 0;
    Atom closeRequest = 0;
};

TopWindow::TopWindow(const std::string& title, int width, int height) : native(std::make_unique<Native>()) {
    auto& [display, window, closeRequest] = *native;
    if (!display)
        throw std::runtime_error("cannot open the X display");

    window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, width, height, 0, 0, 0);
    XStoreName(display, window, title.c_str());
    fixSize(display, window, width, height);
    closeRequest = XInternAtom(display, "WM_DELETE_WINDOW", False);
    // With this the window manager sends a message on closing instead of cutting the connection,
    // so serveEvents can report it.
    XSetWMProtocols(display, window, &closeRequest, 1);
    XMapWindow(display, window);
    XSync(display, False); // the editor has a connection of its own, and must find the window on the server
}

TopWindow::~TopWindow() {
    // This also destroys the window, which belongs to the connection.
    XCloseDisplay(native->display);
}

void* TopWindow::handle() const {
    return reinterpret_cast<void*>(native->window);
}

bool TopWindow::serveEvents(int milliseconds) {
    pollfd connection{ConnectionNumber(native->display), POLLIN, 0};
    // poll sees just the socket, not the events that Xlib has already queued; the loop below
    // empties that queue, so that none is left waiting for new traffic.
    poll(&connection, 1, milliseconds);
    while (XPending(native->display) > 0) {
        XEvent event;
        XNextEvent(native->display, &event);
        if (event.type == ClientMessage && static_cast<Atom>(event.xclient.data.l[0]) == native->closeRequest)
            return false;
    }
    return true;
}

} // namespace velmora::host
