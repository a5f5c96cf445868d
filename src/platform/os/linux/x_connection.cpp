#include "platform/os/linux/x_connection.h"

#include <X11/Xlibint.h>

namespace velmora {
namespace {

constexpr int kLastErrorCode = 255;

Bool dropError(Display*, XErrorEvent*, xError*) {
    return False;
}

} // namespace

XConnection connectToX() {
    XConnection connection(XOpenDisplay(nullptr));
    // Xlib's error handler is one for the whole process and the host's to set; the default one exits. These hooks
    // belong to one connection and come first, so our errors never reach it.
    if (connection)
        for (int code = 1; code <= kLastErrorCode; ++code)
            XESetWireToError(connection.get(), code, dropError);
    return connection;
}

} // namespace velmora
