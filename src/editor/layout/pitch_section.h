/*
 * Places the controls of the pitch LFO and, to their right, those of the pitch bend, counted from
 * the window's corner.
 */
#pragma once

#include "editor/layout/layout_entry.h"

namespace velmora::layout {

inline constexpr auto pitchLfoKnobLayout = std::to_array<LayoutEntry>({
    {Param::PitchLfoSpeed, 205, 302, SkinImage::TimeKnob},
    {Param::PitchLfoAmount, 40, 302, SkinImage::AmountKnob},
    {Param::PitchLfoAmountControl, 87, 302, SkinImage::SmallCentredAmountKnob},
});

inline constexpr LayoutBox kPitchLfoModSourceMenu{Param::PitchLfoModSource, 117, 304, 61};
inline constexpr LayoutBox kPitchLfoSpeedDisplay{EditorTag::NoParameter, 241, 304, 58};
inline constexpr LayoutBox kPitchLfoWaveMenu{Param::PitchLfoWave, 326, 304, 54};
// The big skin has a place of its own: 258, 322 becomes pixel 387, 483, where 283, 331 would
// become 424, 496. Both places need the same tag.
inline constexpr PerSize<LayoutEntry> kPitchLfoSyncSwitch{{Param::PitchLfoSync, 283, 331, SkinImage::Led},
                                                          {Param::PitchLfoSync, 258, 322, SkinImage::Led}};

inline constexpr LayoutBox kBendDownMenu{Param::PitchBendDown, 411, 304, 34};
inline constexpr LayoutBox kBendUpMenu{Param::PitchBendUp, 478, 304, 34};
// Stands in the gap between the bend menus, which runs from 445 to 478.
inline constexpr LayoutBox kPitchBendSlider{EditorTag::NoParameter, 455, 302, 14, 37};

} // namespace velmora::layout
