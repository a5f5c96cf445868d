#pragma once

#include "editor/controls/control_host.h"

namespace velmora {

/// A bar that grows upward with its value, 0..`kTravel`. It only shows: the mouse does not move it.
class zephVSlider : public CControl {
public:
    static constexpr int kTravel = 37;

    zephVSlider(const CRect& size, ControlHost& host, int tag) : CControl(size, &host, tag), host(host) {}

    void draw(CDrawContext& context) override;

private:
    ControlHost& host;
};

/// The 16 steps of the gate effect, kept in the value as a bit mask. A click toggles a step.
class zephTrelkDisplay : public CControl {
public:
    zephTrelkDisplay(const CRect& size, ControlHost& host, int tag) : CControl(size, &host, tag), host(host) {}

    void draw(CDrawContext& context) override;
    MouseResult onMouseDown(CPoint where, Buttons buttons) override;

private:
    unsigned mask() const;
    int cellPitch() const;

    ControlHost& host;
};

} // namespace velmora
