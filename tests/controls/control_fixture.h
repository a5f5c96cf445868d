#pragma once

#include "editor/controls/control_host.h"
#include "support/edit_log.h"
#include "support/user.h"

#include <gmock/gmock.h>

namespace velmora::test {

/// An image whose every pixel tells its row.
inline CBitmap numberedRows(int width, int height) {
    CBitmap image(width, height);
    for (int y = 0; y < height; ++y)
        std::fill_n(image.row(y), width, 0xFF800000 + y);
    return image;
}

/// A frame, and as much of an editor as a control needs.
struct ControlFixture : testing::Test, ControlHost {
    static constexpr int kTag = 7;
    static constexpr int kNothing = -1;

    const ControlLook& look() const override { return settings; }
    void valueChanged(CControl& control) override { log.valueChanged(control); }
    void showParameterMenu(CControl& control) override { menusAskedFor.push_back(control.getTag()); }

    Pixel pixelAt(CPoint where) {
        frame.repaint();
        return frame.pixels().pixelAt(where);
    }

    /// Which row of `strip` is seen at a point.
    int rowAt(CPoint where) { return pixelAt(where) >> 16 == 0xFF80 ? pixelAt(where) & 0xFFFF : kNothing; }

    CBitmap strip = numberedRows(30, 2340);
    ControlLook settings{.fontStrip = &strip, .ledBitmap = &strip, .sliderBitmap = &strip};
    EditLog log;
    std::vector<int> menusAskedFor;
    CFrame frame{{0, 0, 400, 300}, nullptr, &log};
    User user{frame};
};

} // namespace velmora::test
