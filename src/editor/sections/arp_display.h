#pragma once

#include "core/a_plugin.h"
#include "editor/controls/bitmap_font.h"
#include "editor/layout/arp_grid.h"
#include "editor/skin.h"

#include <optional>

namespace velmora {

/// The arpeggiator's pattern, a column for each step. Clicks toggle the upper three rows and drags change the lower
/// three; alt-clicks mark a range of steps. While a snapshot is held it shows that and changes nothing.
class zephArpDisplay : public CControl {
public:
    zephArpDisplay(const CRect& size, ControlHost& host, APlugin& plugin, Skin& skin)
        : CControl(size, &host, kNoParameterTag), host(host), plugin(plugin), skin(skin) {}

    /// Empty for a cell that is not drawn.
    ValueText cellText(layout::ArpRow row, int step) const;

    void draw(CDrawContext& context) override;
    MouseResult onMouseDown(CPoint where, Buttons buttons) override;
    void onMouseMoved(CPoint where, Buttons buttons) override;
    void onMouseUp(CPoint where, Buttons buttons) override;

private:
    struct Drag {
        Param dragParameter;
        CPoint dragStartPoint;
        float dragValue; // at the start point
        float dragStep;  // value per pixel
        bool fine;
    };

    float valueOf(layout::ArpRow row, int step) const;
    bool isActive(int step) const;
    bool repeatsPreviousStep(int step) const;
    CellInk inkOf(int step) const;
    void drawCell(CDrawContext& context, layout::ArpRow row, int step) const;
    CRect placed(const layout::PixelRect& pixels) const;

    void select(int first, int last);
    void markRange(int step);
    void pressCell(layout::ArpRow row, int step, CPoint where, Buttons buttons);
    void edit(Param param, float value);

    ControlHost& host;
    APlugin& plugin;
    Skin& skin;
    bool selectionToggle = true; // the next alt-click starts a range
    std::optional<Drag> drag;
};

} // namespace velmora
