#pragma once

#include "platform/os/window.h"

#include <X11/Xlib.h>

namespace velmora {

/// Turns X's mouse and key events into calls of a listener.
class XInput {
public:
    explicit XInput(WindowListener& listener) : listener(listener) {}

    void deliver(XEvent& event);

private:
    void press(const XButtonEvent& event);
    void release(const XButtonEvent& event);
    void type(XKeyEvent& event);
    bool completesDoubleClick(const XButtonEvent& event);

    WindowListener& listener;
    XButtonEvent firstClick{};
};

/// Asks the server which of the keys that have a name in `Key` are down.
KeySet queryKeysDown(Display* display);

} // namespace velmora
