/*
 * Places the controls of one panel, with the knobs in a table that code can walk in a loop and the
 * others as constants to be used by name.
 */
#pragma once

#include "editor/layout/layout_entry.h"

// The advanced panel. Positions count from the corner of `kLowerRightPanel`.

namespace velmora::layout {

inline constexpr LayoutEntry kToPresetButton{EditorTag::ToPresetPanel, 160, 0, SkinImage::ToPresetButton};

inline constexpr auto advancedKnobLayout = std::to_array<LayoutEntry>({
    {Param::AnalogDrift, 9, 20, SkinImage::Knob},
    {Param::GlobalTuning, 76, 23, SkinImage::SmallCentredKnob},
    {Param::AttackShape, 13, 95, SkinImage::SmallCentredKnob},
    {Param::DecayReleaseShape, 76, 95, SkinImage::SmallCentredKnob},
    {Param::VelocityShape, 167, 95, SkinImage::SmallCentredKnob},
    {Param::StrumTime, 13, 156, SkinImage::SmallKnob},
});

inline constexpr LayoutBox kOversamplingMenu{Param::Oversampling, 123, 32, 44};
// The menu to its left ends at 123 + 44 = 167, so 18 are free between the two.
inline constexpr LayoutEntry kOversamplingFilterSwitch{Param::OversamplingFilter, 185, 30, SkinImage::Led};
inline constexpr LayoutEntry kStrumSyncSwitch{Param::StrumSync, 52, 160, SkinImage::Led};

} // namespace velmora::layout
