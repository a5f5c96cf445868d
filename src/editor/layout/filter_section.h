/*
 * Places the controls for two filters, an envelope and an LFO. The knobs in the table can be
 * created in one loop, while the constants after it are for controls that code has to name. Some
 * parameters and places are used twice, so neither a tag nor a position identifies a single
 * control here.
 */
#pragma once

#include "editor/layout/layout_entry.h"

namespace velmora::layout {

// The five knobs at height 229 are 44 apart, from 532 to 708.
inline constexpr auto filterKnobLayout = std::to_array<LayoutEntry>({
    {Param::FilterType, 547, 162, SkinImage::SmallKnob},
    {Param::FilterFrequency, 526, 49, SkinImage::LargeKnob},
    {Param::FilterResonance, 580, 28, SkinImage::Knob},
    {Param::FilterDistortion, 666, 162, SkinImage::SmallKnob},
    {Param::FilterEnvAmount, 580, 100, SkinImage::CentredAmountKnob},
    {Param::FilterVelocityAmount, 627, 98, SkinImage::CentredAmountKnob},
    {Param::FilterKeyTracking, 674, 98, SkinImage::CentredAmountKnob},
    {Param::FilterModWheelAmount, 627, 46, SkinImage::CentredAmountKnob},
    {Param::FilterLfoAmount, 674, 46, SkinImage::CentredAmountKnob},
    {Param::FilterLfoSpeed, 861, 34, SkinImage::TimeKnob},
    {Param::FilterLfoAmountControl, 814, 86, SkinImage::SmallCentredAmountKnob},
    {Param::Filter2Frequency, 732, 58, SkinImage::Knob},
    {Param::FilterAttack, 532, 229, SkinImage::TimeKnob},
    {Param::FilterDecay, 576, 229, SkinImage::TimeKnob},
    {Param::FilterSustain, 620, 229, SkinImage::TimeKnob},
    {Param::FilterFade, 664, 229, SkinImage::CentredTimeKnob},
    {Param::FilterRelease, 708, 229, SkinImage::TimeKnob},
});

// Carries the same tag as the first knob of the table, so both edit one parameter and a change
// through either must show on the other. A search by this tag can meet either control.
inline constexpr LayoutBox kFilterTypeMenu{Param::FilterType, 583, 164, 61};
// The vowel display takes the smoothing button's place for the vocal and formant filters.
inline constexpr LayoutBox kFilterSmoothingButton{Param::FilterSmoothing, 695, 164, 54};
// Shares its corner with kFilterSmoothingButton and is 4 wider, so the two would overlap if both
// were visible.
inline constexpr LayoutBox kVowelDisplay{EditorTag::NoParameter, 695, 164, 58};

inline constexpr LayoutBox kFilter2TypeMenu{Param::Filter2Type, 730, 36, 44};
// Stands outside filterKnobLayout, so a loop over that table does not reach it.
inline constexpr LayoutEntry kFilter2ResonanceKnob{Param::Filter2Resonance, 736, 107, SkinImage::SmallKnob};

inline constexpr LayoutBox kFilterLfoWaveMenu{Param::FilterLfoWave, 803, 36, 54};
inline constexpr LayoutBox kFilterLfoModeMenu{Param::FilterLfoMode, 916, 89, 44};
// Ends at 843 + 61 = 904, 12 before kFilterLfoModeMenu at 916.
inline constexpr LayoutBox kFilterLfoModSourceMenu{Param::FilterLfoModSource, 843, 89, 61};
inline constexpr LayoutEntry kFilterLfoSyncSwitch{Param::FilterLfoSync, 920, 56, SkinImage::Led};
inline constexpr LayoutBox kFilterLfoSpeedDisplay{EditorTag::NoParameter, 896, 36, 58};

} // namespace velmora::layout
