#include "editor/controls/displays.h"

#include "editor/controls/draw_helpers.h"

namespace velmora {
namespace {

constexpr int kGateStepCount = 16;
constexpr int kCellPitch = 10;
constexpr int kCellWidth = 8;
constexpr int kCellHeight = 12;
constexpr float kMaskFactor = 65535.9f;
constexpr float kMaskCount = 1 << kGateStepCount;

} // namespace

void zephVSlider::draw(CDrawContext& context) {
    const CRect& box = getViewSize();
    context.setFillColor(toColor(layout::ControlPalette::kDisplay));
    fillRectAt(box, context);

    const ControlLook& look = host.look();
    const int hidden = std::clamp(static_cast<int>((kTravel - getValue()) * look.scale()), 0, look.scaled(kTravel));
    if (look.sliderBitmap)
        look.sliderBitmap->draw(context, {box.left, box.top + hidden, box.right, box.bottom}, {0, hidden});
}

void zephTrelkDisplay::draw(CDrawContext& context) {
    using namespace layout::ControlPalette;
    const ControlLook& look = host.look();
    const CRect firstCell = CRect::at(getViewSize().topLeft(), look.scaled(kCellWidth), look.scaled(kCellHeight));
    for (int step = 0; step < kGateStepCount; ++step) {
        context.setFillColor(toColor(mask() >> step & 1 ? kGateCellOn : kGateCellOff));
        fillRectAt(firstCell.moved({step * cellPitch(), 0}), context);
    }
}

MouseResult zephTrelkDisplay::onMouseDown(CPoint where, Buttons) {
    const int step = std::clamp((where.x - getViewSize().left) / cellPitch(), 0, kGateStepCount - 1);
    setValue((static_cast<float>(mask() ^ 1u << step) + 0.5f) / kMaskCount);
    notifyListener();
    return MouseResult::Final;
}

unsigned zephTrelkDisplay::mask() const {
    return static_cast<unsigned>(std::clamp(getValue(), 0.0f, 1.0f) * kMaskFactor);
}

int zephTrelkDisplay::cellPitch() const {
    return host.look().scaled(kCellPitch);
}

} // namespace velmora
