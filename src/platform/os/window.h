#pragma once

#include "platform/os/dialogs.h"
#include "platform/os/geometry.h"
#include "platform/os/input.h"

#include <cstdint>
#include <memory>

namespace velmora {

/// Receives a window's input on the GUI thread, in the window's coordinates. From a press until its release the
/// mouse is reported outside the window too.
class WindowListener {
public:
    virtual void mouseDown(CPoint where, Buttons buttons) = 0;
    virtual void mouseUp(CPoint where, Buttons buttons) = 0;
    virtual void mouseMoved(CPoint where, Buttons buttons) = 0;
    virtual void mouseLeft() = 0;

    /// `distance` counts notches, positive away from the user.
    virtual void mouseWheel(CPoint where, float distance, Buttons buttons) = 0;

    /// Answers whether the key was used.
    virtual bool keyDown(KeyStroke stroke) = 0;

    /// A window that gets its input from the host's own event loop holds this while it serves a message, since the
    /// host may close the plug-in from within.
    [[nodiscard]] virtual std::shared_ptr<void> keepAlive() { return nullptr; }

protected:
    ~WindowListener() = default;
};

/// What a window shows: rows of 0xAARRGGBB, top first and without padding. The pixels outlive the window, which
/// repaints itself from them when it is uncovered.
struct WindowPixels {
    const std::uint32_t* data = nullptr;
    int width = 0;
    int height = 0;
};

/// A child of the host's window. Every call is harmless after the host has destroyed the parent.
class Window {
public:
    virtual ~Window() = default;

    /// Delivers waiting input where the host's own event loop does not. It never blocks.
    virtual void pumpEvents() = 0;

    /// Copies a changed part of the pixels to the screen.
    virtual void present(const CRect& area) = 0;

    /// Takes the keyboard focus, or hands it back. Without it the host gets every key.
    virtual void setKeyboardFocus(bool wanted) = 0;

    /// Whether the top-level window that holds this one is the one that the user works in.
    virtual bool isInFront() = 0;

    /// Which of the arrow and page keys are down, whoever has the focus.
    virtual KeySet keysDown() = 0;

    /// The system's own dialogs, which live as long as the window; null where the editor has to draw them.
    virtual Dialogs* systemDialogs() = 0;
};

/// Opens a window of the size of `pixels` inside `parent` (an HWND or an X window id); null when that fails.
std::unique_ptr<Window> openWindow(void* parent, WindowPixels pixels, WindowListener& listener);

} // namespace velmora
