/*
 * Constant tables that give controls a tag, a position and an image or a size, which `pixelsOf`
 * turns into pixels for either skin. An entry is as large as one frame of its image, while a box
 * states its own size. The positions here count from the window's corner, those of the effect
 * modulation below `kFxPanel` included.
 */
#pragma once

#include "editor/layout/layout_entry.h"

// The amplifier, the play modes, the effect modulation and the foot of the main screen, and where its panels stand.

namespace velmora::layout {

// A panel is as large as its background, and the positions of its controls count from its corner.
inline constexpr LayoutEntry kLowerLeftPanel{EditorTag::NoParameter, 0, 347, SkinImage::ModPanel};
// The advanced and the preset panel are one image run of 229 x 203, so this place serves both.
inline constexpr LayoutEntry kLowerRightPanel{EditorTag::NoParameter, 753, 363, SkinImage::AdvancedPanel};
inline constexpr LayoutBox kFxPanel{EditorTag::NoParameter, 524, 283, kFxPanelExtent.width, kFxPanelExtent.height};

// In the big skin `MainVolume` moves from 815, 164 to pixel 1222, 246, as 1222.5 is truncated, and
// its 50 x 50 frame grows to 75 x 75.
inline constexpr auto mainKnobLayout = std::to_array<LayoutEntry>({
    {Param::MainVolume, 815, 164, SkinImage::LargeKnob},
    {Param::VelocityToVolume, 872, 172, SkinImage::AmountKnob},
    {Param::MainPanning, 916, 172, SkinImage::CentredKnob},
    {Param::PortSpeed, 869, 301, SkinImage::SmallKnob},
    {Param::UnisonAmount, 765, 302, SkinImage::SmallKnob},
    {Param::AmpAttack, 761, 229, SkinImage::TimeKnob},
    {Param::AmpDecay, 806, 229, SkinImage::TimeKnob},
    {Param::AmpSustain, 848, 229, SkinImage::TimeKnob},
    {Param::AmpFade, 893, 229, SkinImage::CentredTimeKnob},
    {Param::AmpRelease, 938, 229, SkinImage::TimeKnob},
    {Param::FxMod1Amount, 620, 472, SkinImage::SmallCentredAmountKnob},
    {Param::FxMod2Amount, 620, 512, SkinImage::SmallCentredAmountKnob},
    {Param::UnisonSpread, 800, 326, SkinImage::SmallKnob},
});

inline constexpr LayoutBox kPlayModeMenu{Param::PlayMode, 795, 304, 61};
inline constexpr LayoutBox kPortModeMenu{Param::PortMode, 899, 304, 61};
inline constexpr LayoutBox kChordModeMenu{Param::ChordMode, 926, 330, 44};
inline constexpr LayoutEntry kPreviewButton{EditorTag::Preview, 853, 345, SkinImage::Led};

// The index is the modulation's number less one, in the same order as in `kFxModDestMenus`, so a
// new row belongs in both.
inline constexpr auto kFxModSourceMenus = std::to_array<LayoutBox>({
    {Param::FxMod1Source, 546, 475, 75},
    {Param::FxMod2Source, 546, 515, 75},
});
inline constexpr auto kFxModDestMenus = std::to_array<LayoutBox>({
    {Param::FxMod1Destination, 655, 475, 75},
    {Param::FxMod2Destination, 655, 515, 75},
});

inline constexpr LayoutBox kTitleDisplay{EditorTag::NoParameter, 763, 571, 182, 18};
inline constexpr LayoutEntry kManualButton{EditorTag::Manual, 952, 570, SkinImage::Led};
inline constexpr LayoutEntry kAboutButton{EditorTag::About, 538, 550, SkinImage::AboutButton};

} // namespace velmora::layout
