#pragma once

#include "platform/vst/abi.h"

namespace velmora {

/// A plug-in's editor as the host drives it, on its GUI thread. The plug-in owns it (`AudioEffect::setEditor`).
class AEffEditor {
public:
    virtual ~AEffEditor() = default;

    /// The window's size; hosts ask before they open it.
    virtual ERect getRect() = 0;

    /// `parentWindow` is an HWND, or an X window id cast to a pointer.
    virtual bool open(void* parentWindow) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    virtual void idle() = 0;

    // True for an event that was used.
    virtual bool onKeyDown(const VstKeyCode&) { return false; }
    virtual bool onKeyUp(const VstKeyCode&) { return false; }
    virtual bool onWheel(float /*distance*/) { return false; }

    /// The host's preference: 0 circular, 1 relative circular, 2 linear.
    virtual bool setKnobMode(int /*mode*/) { return false; }
};

} // namespace velmora
