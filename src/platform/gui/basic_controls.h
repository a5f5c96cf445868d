#pragma once

#include "platform/gui/control.h"

namespace velmora {

/// A switch that a left click toggles. Its background holds the dark state above the lit one.
class COnOffButton : public CControl {
public:
    using CControl::CControl;

    void draw(CDrawContext& context) override;
    MouseResult onMouseDown(CPoint where, Buttons buttons) override;
};

/// A push button, with the same two images. It reports 1 when pressed, and 0 when released or left by the mouse.
class CKickButton : public CControl {
public:
    using CControl::CControl;

    void draw(CDrawContext& context) override;
    MouseResult onMouseDown(CPoint where, Buttons buttons) override;
    void onMouseMoved(CPoint where, Buttons buttons) override;
    void onMouseUp(CPoint where, Buttons buttons) override;

private:
    void release();

    bool pressed = false;
};

/// Shows a value in 0..1 as one frame of a vertical strip.
class CAnimKnob : public CControl {
public:
    CAnimKnob(const CRect& size, CControlListener* listener, int tag, int frameCount, const CBitmap* strip)
        : CControl(size, listener, tag, strip), frameCount(frameCount) {}

    void draw(CDrawContext& context) override;

private:
    int frameCount;
};

/// The base of controls that show text over a background.
class CParamDisplay : public CControl {
public:
    using CControl::CControl;

    CFont getFont() const { return font; }
    void setFont(CFont newFont);

private:
    CFont font;
};

} // namespace velmora
