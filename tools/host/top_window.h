#pragma once

#include <memory>
#include <string>

namespace velmora::host {

/// A top-level window of fixed size, for an editor to open in.
class TopWindow {
public:
    /// Shows the window. Throws `std::runtime_error` if there is no display.
    TopWindow(const std::string& title, int width, int height);
    ~TopWindow();

    /// The HWND or X window id, as a plug-in takes it.
    void* handle() const;

    /// Serves events for about `milliseconds`; false once the user has asked to close the window.
    bool serveEvents(int milliseconds);

private:
    struct Native;
    std::unique_ptr<Native> native;
};

} // namespace velmora::host
