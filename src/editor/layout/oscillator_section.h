/*
 * Places the controls of three oscillators in three columns, counted from the window's corner. The
 * tables go by kind of control and then by oscillator, so an index stands for both; the wave
 * arrows depend on this, as their tag is `NoParameter`. The columns are roughly 165 units apart
 * but not evenly so, which is why each position is listed and none can be derived from its
 * neighbour.
 */
#pragma once

#include "editor/layout/layout_entry.h"

namespace velmora::layout {

// Nine runs of three come first, so run * 3 + oscillator is the index, both counted from 0:
// `Osc2Semi` is 1 * 3 + 1 = 4. The two FM knobs belong to oscillators 2 and 3 and stand last, at
// 27 and 28, where they do not disturb that count.
inline constexpr auto oscKnobLayout = std::to_array<LayoutEntry>({
    {Param::Osc1Volume, 143, 196, SkinImage::LargeKnob},
    {Param::Osc2Volume, 308, 196, SkinImage::LargeKnob},
    {Param::Osc3Volume, 472, 196, SkinImage::LargeKnob},
    {Param::Osc1Semi, 40, 114, SkinImage::CentredKnob},
    {Param::Osc2Semi, 204, 114, SkinImage::CentredKnob},
    {Param::Osc3Semi, 368, 114, SkinImage::CentredKnob},
    {Param::Osc1Fine, 89, 114, SkinImage::CentredKnob},
    {Param::Osc2Fine, 254, 114, SkinImage::CentredKnob},
    {Param::Osc3Fine, 418, 114, SkinImage::CentredKnob},
    {Param::Osc1Spread, 149, 140, SkinImage::Knob},
    {Param::Osc2Spread, 313, 140, SkinImage::Knob},
    {Param::Osc3Spread, 478, 140, SkinImage::Knob},
    {Param::Osc1SubVolume, 149, 89, SkinImage::Knob},
    {Param::Osc2SubVolume, 313, 89, SkinImage::Knob},
    {Param::Osc3SubVolume, 478, 89, SkinImage::Knob},
    {Param::Osc1Pwm, 39, 167, SkinImage::AmountKnob},
    {Param::Osc2Pwm, 204, 167, SkinImage::AmountKnob},
    {Param::Osc3Pwm, 369, 167, SkinImage::AmountKnob},
    {Param::Osc1PwmSpeed, 39, 219, SkinImage::TimeKnob},
    {Param::Osc2PwmSpeed, 204, 219, SkinImage::TimeKnob},
    {Param::Osc3PwmSpeed, 369, 219, SkinImage::TimeKnob},
    {Param::Osc1Symmetry, 153, 31, SkinImage::SmallCentredKnob},
    {Param::Osc2Symmetry, 318, 31, SkinImage::SmallCentredKnob},
    {Param::Osc3Symmetry, 482, 31, SkinImage::SmallCentredKnob},
    {Param::Osc1Type, 32, 32, SkinImage::LargeKnob},
    {Param::Osc2Type, 198, 32, SkinImage::LargeKnob},
    {Param::Osc3Type, 361, 32, SkinImage::LargeKnob},
    {Param::Osc2FmAmount, 255, 219, SkinImage::AmountKnob},
    {Param::Osc3FmAmount, 418, 219, SkinImage::AmountKnob},
});

// Runs of 3, 3, 2, 2 and 3. The sync pair at index 6 starts with oscillator 2, but the output pair
// at index 8 starts with oscillator 1, so go by the tag and not by the place in a pair. The
// tracking switches fit between the octave buttons: 52 to 65, where the buttons end at 49 and
// begin again at 69.
inline constexpr auto oscSwitchLayout = std::to_array<LayoutEntry>({
    {Param::Osc1On, 21, 5, SkinImage::Led},
    {Param::Osc2On, 195, 5, SkinImage::Led},
    {Param::Osc3On, 359, 5, SkinImage::Led},
    {Param::Osc1FreeRunning, 95, 60, SkinImage::Led},
    {Param::Osc2FreeRunning, 260, 60, SkinImage::Led},
    {Param::Osc3FreeRunning, 424, 60, SkinImage::Led},
    {Param::Osc2Sync, 288, 60, SkinImage::Led},
    {Param::Osc3Sync, 452, 60, SkinImage::Led},
    {Param::Osc1Output, 131, 258, SkinImage::Led},
    {Param::Osc2Output, 297, 258, SkinImage::Led},
    {Param::Osc1Tracking, 52, 106, SkinImage::TrackingSwitch},
    {Param::Osc2Tracking, 217, 106, SkinImage::TrackingSwitch},
    {Param::Osc3Tracking, 381, 106, SkinImage::TrackingSwitch},
});

/// Four runs of three oscillators: octave down, octave up, previous wave, next wave.
inline constexpr auto oscArrowLayout = std::to_array<LayoutEntry>({
    {Param::OscOctaveDown, 35, 107, SkinImage::OctaveDownButton},
    {Param::OscOctaveDown + 1, 200, 107, SkinImage::OctaveDownButton},
    {Param::OscOctaveDown + 2, 364, 107, SkinImage::OctaveDownButton},
    {Param::OscOctaveUp, 69, 107, SkinImage::OctaveUpButton},
    {Param::OscOctaveUp + 1, 234, 107, SkinImage::OctaveUpButton},
    {Param::OscOctaveUp + 2, 398, 107, SkinImage::OctaveUpButton},
    {EditorTag::NoParameter, 33, 76, SkinImage::PreviousWaveButton},
    {EditorTag::NoParameter, 198, 76, SkinImage::PreviousWaveButton},
    {EditorTag::NoParameter, 362, 76, SkinImage::PreviousWaveButton},
    {EditorTag::NoParameter, 75, 76, SkinImage::NextWaveButton},
    {EditorTag::NoParameter, 240, 76, SkinImage::NextWaveButton},
    {EditorTag::NoParameter, 404, 76, SkinImage::NextWaveButton},
});

// These have the same tags as the type knobs in `oscKnobLayout`, so each type has two controls
// that must show the same value. The height of 18 replaces `kMenuHeight`; in the big skin 58 x 18
// becomes 87 x 27.
inline constexpr auto kOscWaveMenus = std::to_array<LayoutBox>({
    {Param::Osc1Type, 83, 37, 58, 18},
    {Param::Osc2Type, 248, 37, 58, 18},
    {Param::Osc3Type, 411, 37, 58, 18},
});

// Index 0 is oscillator 2, as with the FM knobs.
inline constexpr auto kOscModModeMenus = std::to_array<LayoutBox>({
    {Param::Osc2FmMode, 251, 197, 44},
    {Param::Osc3FmMode, 415, 197, 44},
});

} // namespace velmora::layout
