/*
 * Places one set of envelope, LFO and slot controls that two envelopes, two LFOs and eight slots
 * share: the select buttons choose what the set edits, so its tags have to be changed with the
 * selection. The amounts and destinations of the envelopes and LFOs are outside that set and exist
 * once for each. For a position in the window, add the 0, 347 of the panel's corner.
 */
#pragma once

#include "editor/layout/layout_entry.h"

// The modulation panel. Positions count from the corner of `kLowerLeftPanel`; the tags are those of envelope 1, LFO 1
// and slot 1.

namespace velmora::layout {

inline constexpr LayoutEntry kToArpButton{EditorTag::ToArpPanel, 462, 0, SkinImage::ToArpButton};

// Index 0 is envelope 1. Each select button in this panel has its switch in `kBypassSwitches` 3
// units to the left and 6 down, so 99, 13 goes with 96, 19. Move the two together.
inline constexpr auto kEnvSelectButtons = std::to_array<LayoutEntry>({
    {EditorTag::NoParameter, 99, 13, SkinImage::Led},
    {EditorTag::NoParameter, 126, 13, SkinImage::Led},
});
inline constexpr auto kLfoSelectButtons = std::to_array<LayoutEntry>({
    {EditorTag::NoParameter, 285, 13, SkinImage::Led},
    {EditorTag::NoParameter, 314, 13, SkinImage::Led},
});
// Two rows of four, 28 units apart both ways, and the index is the slot's number less one. Index 5
// is slot 6 at 440, 61, whose switch has the tag `ModBypass + 5` and the image `BypassDigit + 5`.
// This needs the eight bypass parameters to be numbered consecutively.
inline constexpr auto kModSlotButtons = std::to_array<LayoutEntry>({
    {EditorTag::NoParameter, 412, 33, SkinImage::Led},
    {EditorTag::NoParameter, 440, 33, SkinImage::Led},
    {EditorTag::NoParameter, 468, 33, SkinImage::Led},
    {EditorTag::NoParameter, 496, 33, SkinImage::Led},
    {EditorTag::NoParameter, 412, 61, SkinImage::Led},
    {EditorTag::NoParameter, 440, 61, SkinImage::Led},
    {EditorTag::NoParameter, 468, 61, SkinImage::Led},
    {EditorTag::NoParameter, 496, 61, SkinImage::Led},
});

/// The number beside each of the buttons above is the switch that bypasses what the button selects.
inline constexpr auto kBypassSwitches = std::to_array<LayoutEntry>({
    {Param::ModBypass, 409, 39, SkinImage::BypassDigit},
    {Param::ModBypass + 1, 437, 39, SkinImage::BypassDigit + 1},
    {Param::ModBypass + 2, 465, 39, SkinImage::BypassDigit + 2},
    {Param::ModBypass + 3, 493, 39, SkinImage::BypassDigit + 3},
    {Param::ModBypass + 4, 409, 67, SkinImage::BypassDigit + 4},
    {Param::ModBypass + 5, 437, 67, SkinImage::BypassDigit + 5},
    {Param::ModBypass + 6, 465, 67, SkinImage::BypassDigit + 6},
    {Param::ModBypass + 7, 493, 67, SkinImage::BypassDigit + 7},
    {Param::Env1Bypass, 96, 19, SkinImage::BypassDigit},
    {Param::Env2Bypass, 123, 19, SkinImage::BypassDigit + 1},
    {Param::Lfo1Bypass, 282, 19, SkinImage::BypassDigit},
    {Param::Lfo2Bypass, 311, 19, SkinImage::BypassDigit + 1},
});

/// The first `kRetargetedEnvKnobCount` follow the selected envelope.
inline constexpr auto freeEnvKnobLayout = std::to_array<LayoutEntry>({
    {Param::Env1Attack, 30, 36, SkinImage::TimeKnob},
    {Param::Env1Decay, 74, 36, SkinImage::TimeKnob},
    {Param::Env1Sustain, 118, 36, SkinImage::TimeKnob},
    {Param::Env1Fade, 162, 36, SkinImage::CentredTimeKnob},
    {Param::Env1Release, 206, 36, SkinImage::TimeKnob},
    {Param::Env1VelocityToSpeed, 199, 106, SkinImage::SmallCentredAmountKnob},
    {Param::Env1KeyToSpeed, 198, 151, SkinImage::SmallCentredAmountKnob},
    {Param::Env1Amount, 40, 100, SkinImage::CentredAmountKnob},
    {Param::Env2Amount, 38, 196, SkinImage::CentredAmountKnob},
    {Param::EnvAmountControl, 43, 151, SkinImage::SmallCentredAmountKnob},
});
// Covers `Env1Attack` to `Env1KeyToSpeed`. The three amounts after them keep their own parameters,
// so another knob that follows the selection has to go before `Env1Amount` and raise this count.
inline constexpr int kRetargetedEnvKnobCount = 7;

inline constexpr LayoutEntry kFreeEnvSyncSwitch{Param::Env1Sync, 201, 204, SkinImage::Led};
// The big skin has y at 154 instead of 153. As 229.5 is truncated, that is pixel 231 instead of
// 229: one unit moves the menu by two pixels.
inline constexpr auto kFreeEnvModSourceMenu = lowerWhenBig({Param::EnvModSource, 76, 153, 66});
// The index is the envelope, whichever one is selected, because each menu has a tag of its own.
inline constexpr std::array kFreeEnvDestMenus{lowerWhenBig({Param::Env1Destination, 75, 103, 67}),
                                              lowerWhenBig({Param::Env2Destination, 75, 199, 67})};

/// Only the first follows the selected LFO.
inline constexpr auto freeLfoKnobLayout = std::to_array<LayoutEntry>({
    {Param::Lfo1Speed, 258, 36, SkinImage::TimeKnob},
    {Param::Lfo1Amount, 270, 100, SkinImage::CentredAmountKnob},
    {Param::Lfo2Amount, 270, 195, SkinImage::CentredAmountKnob},
    {Param::LfoAmountControl, 273, 151, SkinImage::SmallCentredAmountKnob},
});

inline constexpr LayoutBox kFreeLfoWaveMenu{Param::Lfo1Wave, 352, 20, 44};
inline constexpr LayoutBox kFreeLfoModeMenu{Param::Lfo1Mode, 352, 57, 44};
inline constexpr LayoutEntry kFreeLfoSyncSwitch{Param::Lfo1Sync, 313, 56, SkinImage::Led};
// Starts at 295, where the 37 units of the speed knob at 258 end.
inline constexpr auto kFreeLfoSpeedDisplay = lowerWhenBig({EditorTag::NoParameter, 295, 37, 48});
inline constexpr auto kFreeLfoModSourceMenu = lowerWhenBig({Param::LfoModSource, 302, 153, 69});
inline constexpr std::array kFreeLfoDestMenus{lowerWhenBig({Param::Lfo1Destination, 305, 103, 67}),
                                              lowerWhenBig({Param::Lfo2Destination, 305, 199, 67})};

// One knob stands for all eight slots, so it edits slot 1 until it is given the tag of another.
inline constexpr LayoutEntry kModAmountKnob{Param::Mod1Amount, 408, 143, SkinImage::CentredAmountKnob};
inline constexpr LayoutEntry kModAmountControlKnob{Param::Mod1AmountControl, 409, 195,
                                                   SkinImage::SmallCentredAmountKnob};
inline constexpr auto kModSlotSourceMenu = lowerWhenBig({Param::Mod1Source, 413, 103, 100});
inline constexpr auto kModSlotDestMenu = lowerWhenBig({Param::Mod1Destination, 444, 145, 67});
inline constexpr auto kModSlotModSourceMenu = lowerWhenBig({Param::Mod1ModSource, 442, 199, 68});

} // namespace velmora::layout
