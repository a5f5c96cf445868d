#pragma once

#include <X11/Xlib.h>

#include <memory>

namespace velmora {

struct CloseDisplay {
    void operator()(Display* display) const { XCloseDisplay(display); }
};
using XConnection = std::unique_ptr<Display, CloseDisplay>;

/// A connection of our own, on which a request that the server refuses simply has no effect; null without a server.
XConnection connectToX();

} // namespace velmora
