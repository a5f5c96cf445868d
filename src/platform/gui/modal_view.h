#pragma once

#include "platform/gui/view.h"

namespace velmora {

/// A menu or dialog. It covers the whole frame, which owns it and gives it all input while it is uppermost; it gets
/// moves and releases without asking for them.
class ModalView : public CView {
public:
    explicit ModalView(CFrame& frame);

    virtual void onKeyDown(KeyStroke stroke) = 0;

    /// Closes the view as the Escape key does.
    virtual void cancel() { close(); }

    CFrame* getFrame() override { return &frame; }

protected:
    /// Takes the view off the screen. It lives on until the next idle, so a handler may go on after this.
    void close();

    CFrame& frame;
};

} // namespace velmora
