/*
 * Draws a bar that uncovers its image from the bottom, and a row of step cells whose on and off
 * bits live in the control's float value. No copy of the bits is kept: drawing and clicking both
 * decode the value through mask(), and a click encodes the changed mask before it notifies the
 * listener.
 */
#include "editor/controls/displays.h"

#include "editor/controls/draw_helpers.h"
#include "editor/layout/fx_panel.h"

namespace velmora {
namespace {

using layout::kGateCellCount;

// The mask is written into the middle of its share of 0..1, so that it reads back the same.
constexpr float kMaskFactor = 65535.9f;
constexpr float kMaskCount = 1 << kGateCellCount;

} // namespace

void zephVSlider::draw(CDrawContext& context) {
    const CRect& box = getViewSize();
    context.setFillColor(toColor(layout::ControlPalette::kDisplay));
    fillRectAt(box, context);

    const ControlLook& look = host.look();
    // The rows cut off at the top. The target's top and the source offset move by the same amount,
    // so the image stays in place while more of it appears.
    const int hidden = std::clamp(static_cast<int>((kTravel - getValue()) * look.scale()), 0, look.scaled(kTravel));
    if (look.sliderBitmap)
        look.sliderBitmap->draw(context, {box.left, box.top + hidden, box.right, box.bottom}, {0, hidden});
}

void zephTrelkDisplay::draw(CDrawContext& context) {
    using namespace layout::ControlPalette;
    const ControlLook& look = host.look();
    const CRect firstCell =
        CRect::at(getViewSize().topLeft(), look.scaled(layout::kGateCellWidth), look.scaled(layout::kGateCellHeight));
    for (int step = 0; step < kGateCellCount; ++step) {
        context.setFillColor(toColor(mask() >> step & 1 ? kGateCellOn : kGateCellOff));
        fillRectAt(firstCell.moved({step * cellPitch(), 0}), context);
    }
}

MouseResult zephTrelkDisplay::onMouseDown(CPoint where, Buttons) {
    // A click in the gap after a cell counts for that cell.
    const int step = std::clamp((where.x - getViewSize().left) / cellPitch(), 0, kGateCellCount - 1);
    // With mask 5, a click on step 1 gives 7, stored as 7.5 / 65536. Decoding gives about 7.49999,
    // which truncates to 7 again.
    setValue((static_cast<float>(mask() ^ 1u << step) + 0.5f) / kMaskCount);
    notifyListener();
    return MouseResult::Final;
}

unsigned zephTrelkDisplay::mask() const {
    // A value of 1 decodes to 65535, all steps on. A factor of 65536 would set only bit 16 there
    // and show every step off.
    return static_cast<unsigned>(std::clamp(getValue(), 0.0f, 1.0f) * kMaskFactor);
}

int zephTrelkDisplay::cellPitch() const {
    return host.look().scaled(layout::kGateCellPitch);
}

} // namespace velmora
