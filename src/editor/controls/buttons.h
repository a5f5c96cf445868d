#pragma once

#include "editor/controls/control_host.h"
#include "platform/gui/basic_controls.h"

namespace velmora {

/// A two-state switch with the parameter menu on a right click.
class velmOnOff : public COnOffButton {
public:
    velmOnOff(const CRect& size, ControlHost& host, int tag, const CBitmap* background)
        : COnOffButton(size, &host, tag, background), host(host) {}

    void disableParameterMenu() { parameterMenuEnabled = false; }

    MouseResult onMouseDown(CPoint where, Buttons buttons) override;

private:
    ControlHost& host;
    bool parameterMenuEnabled = true;
};

/// One of a row of exclusive choices. A click turns it on; its listener turns the others off.
class zephRadioButton : public CControl {
public:
    zephRadioButton(const CRect& size, ControlHost& host, int tag) : CControl(size, &host, tag), host(host) {}

    void draw(CDrawContext& context) override;
    MouseResult onMouseDown(CPoint where, Buttons buttons) override;

private:
    ControlHost& host;
};

} // namespace velmora
