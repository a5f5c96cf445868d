#pragma once

#include "editor/controls/control_host.h"
#include "platform/gui/basic_controls.h"

namespace velmora {

/// A knob that is dragged up and down, finely with shift. A double click or a control click resets it.
class velmKnob : public CAnimKnob {
public:
    velmKnob(const CRect& size, ControlHost& host, int tag, const CBitmap* knobStrip);

    MouseResult onMouseDown(CPoint where, Buttons buttons) override;
    void onMouseMoved(CPoint where, Buttons buttons) override;
    void onMouseUp(CPoint where, Buttons buttons) override;
    void onWheel(CPoint where, float distance, Buttons buttons) override;

private:
    void startDrag(CPoint where, Buttons buttons);
    void editIfChanged(float newValue);

    ControlHost& host;
    CPoint firstPoint;
    std::optional<CPoint> lastPoint;
    float startValue = 0;
    float step = 0; // value per pixel
};

} // namespace velmora
