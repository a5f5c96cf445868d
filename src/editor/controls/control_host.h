#pragma once

#include "editor/layout/control_tag.h"
#include "editor/layout/geometry.h"
#include "platform/gui/control.h"

namespace velmora {

/// The tag of a control that edits no parameter.
inline constexpr int kNoParameterTag = layout::ControlTag(layout::EditorTag::NoParameter);

/// The settings and images that controls draw with. They read it at each draw; a missing image is not drawn.
struct ControlLook {
    bool big = false;
    bool normalFont = false; // grey glyphs in place of red ones
    bool normalText = false; // the system font in place of the bitmap font

    const CBitmap* fontStrip = nullptr;
    const CBitmap* normalFontStrip = nullptr;
    const CBitmap* dimFontStrip = nullptr;
    const CBitmap* normalDimFontStrip = nullptr;
    const CBitmap* highlightFontStrip = nullptr;
    const CBitmap* ledBitmap = nullptr;
    const CBitmap* sliderBitmap = nullptr;

    layout::SkinSize skinSize() const { return big ? layout::SkinSize::Big : layout::SkinSize::Normal; }
    float scale() const { return layout::scaleOf(skinSize()); }
    int scaled(int length) const { return layout::scaled(length, skinSize()); }
};

/// All that the controls know of the editor. It is their listener too, unless one is given another.
class ControlHost : public CControlListener {
public:
    virtual const ControlLook& look() const = 0;

    /// Asked for by a right click; the control's frame knows where the mouse is.
    virtual void showParameterMenu(CControl& control) = 0;

protected:
    ~ControlHost() = default;
};

} // namespace velmora
