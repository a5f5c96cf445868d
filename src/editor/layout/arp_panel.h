/*
 * Places the controls of one panel: a row of boxes along the top, the step grid below it, switches
 * to its right and knobs underneath.
 */
#pragma once

#include "editor/layout/layout_entry.h"

// The arpeggiator panel. Positions count from the corner of `kLowerLeftPanel`.

namespace velmora::layout {

inline constexpr LayoutEntry kToModButton{EditorTag::ToModPanel, 462, 0, SkinImage::ToModButton};

inline constexpr auto arpKnobLayout = std::to_array<LayoutEntry>({
    {Param::ArpNoteLength, 160, 203, SkinImage::SmallKnob},
    {Param::ArpSwing, 220, 203, SkinImage::SmallKnob},
    {Param::ArpSlide, 280, 203, SkinImage::SmallKnob},
    {Param::ArpVelocityMix, 339, 203, SkinImage::SmallKnob},
});

// The boxes in this row start 73 or 74 apart. This one ends at 42 + 61 = 103, which leaves 12
// before the next at 115.
inline constexpr LayoutBox kArpStepsMenu{Param::ArpSteps, 42, 22, 61};
inline constexpr LayoutBox kArpSpeedMenu{Param::ArpSpeed, 115, 22, 61};
inline constexpr LayoutBox kArpModeMenu{Param::ArpMode, 188, 22, 61};
inline constexpr LayoutBox kArpOctavesMenu{Param::ArpOctaves, 261, 22, 61};
inline constexpr LayoutBox kTiedModeButton{Param::ArpTieMode, 335, 22, 54};
inline constexpr LayoutBox kSnapshotMenu{EditorTag::NoParameter, 408, 22, 61};
// The width has to match kArpHeader, whose strip starts at this corner. The lowest cells end at 20
// * 6 + 15 = 135, inside the height of 139. Its help page is listed under EditorTag::ArpGrid, not
// under the tag it carries.
inline constexpr LayoutBox kArpDisplay{EditorTag::NoParameter, 63, 57, 403, 139};

inline constexpr LayoutEntry kArpSyncSwitch{Param::ArpSync, 481, 79, SkinImage::Led};
inline constexpr LayoutEntry kArpLatchSwitch{Param::ArpLatch, 481, 119, SkinImage::Led};
inline constexpr LayoutEntry kArpFileMenu{EditorTag::ArpFileMenu, 481, 155, SkinImage::FileMenuBackground};
inline constexpr LayoutEntry kArpKeyEntrySwitch{Param::ArpKeyEntry, 69, 207, SkinImage::Led};

} // namespace velmora::layout
