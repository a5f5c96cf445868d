/*
 * Places the program and bank menus with their step buttons, the preset buttons and the controls
 * for crossing and variation. Several of them share the tag `NoParameter`, so these can be told
 * apart by their constants but not by their tags.
 */
#pragma once

#include "editor/layout/layout_entry.h"

// The preset panel. Positions count from the corner of `kLowerRightPanel`.

namespace velmora::layout {

inline constexpr LayoutEntry kToAdvancedButton{EditorTag::ToAdvancedPanel, 160, 0, SkinImage::ToAdvancedButton};

inline constexpr auto presetKnobLayout = std::to_array<LayoutEntry>({
    {Param::CrossAmount, 38, 163, SkinImage::Knob},
    {Param::VariationAmount, 98, 117, SkinImage::SmallKnob},
});

inline constexpr LayoutBox kProgramMenu{EditorTag::NoParameter, 8, 29, 190};
// A step button is 11 units wide, so the pair at 197 and 208 touches without a gap.
inline constexpr LayoutEntry kProgramDownButton{EditorTag::NoParameter, 197, 29, SkinImage::StepDownButton};
inline constexpr LayoutEntry kProgramUpButton{EditorTag::NoParameter, 208, 29, SkinImage::StepUpButton};

// As wide as the `BankMenuBackground` image.
inline constexpr LayoutBox kBankMenu{EditorTag::NoParameter, 32, 64, 188};
inline constexpr LayoutEntry kBankDownButton{EditorTag::NoParameter, 8, 65, SkinImage::StepDownButton};
inline constexpr LayoutEntry kBankUpButton{EditorTag::NoParameter, 19, 65, SkinImage::StepUpButton};

inline constexpr LayoutEntry kFileMenu{EditorTag::FileMenu, 161, 93, SkinImage::FileMenuBackground};
inline constexpr LayoutEntry kEcsMenu{EditorTag::EcsMenu, 188, 93, SkinImage::FileMenuBackground};
inline constexpr LayoutEntry kManagerButton{EditorTag::ToManager, 146, 134, SkinImage::Led};

// `EditedLed` is in the same image run as `Led`, so the button keeps its size when it shows that
// image instead.
inline constexpr LayoutEntry kEditedPresetButton{EditorTag::EditedPreset, 11, 93, SkinImage::Led};
inline constexpr LayoutEntry kOriginalPresetButton{EditorTag::OriginalPreset, 39, 93, SkinImage::Led};
inline constexpr LayoutEntry kGeneratedPresetButton{EditorTag::GeneratedPreset, 11, 169, SkinImage::Led};

// A and B have the same units in both skins, while C and D stand one unit further right and down
// in the big one. For C, 119, 104 becomes pixel 178, 156, where 118, 103 would become 177, 154.
// Both places of a button need the same tag and image.
inline constexpr auto kVariationButtons = std::to_array<PerSize<LayoutEntry>>({
    {{EditorTag::VariationA, 86, 124, SkinImage::VariationButton},
     {EditorTag::VariationA, 86, 124, SkinImage::VariationButton}},
    {{EditorTag::VariationB, 93, 104, SkinImage::VariationButton + 1},
     {EditorTag::VariationB, 93, 104, SkinImage::VariationButton + 1}},
    {{EditorTag::VariationC, 118, 103, SkinImage::VariationButton + 2},
     {EditorTag::VariationC, 119, 104, SkinImage::VariationButton + 2}},
    {{EditorTag::VariationD, 128, 122, SkinImage::VariationButton + 3},
     {EditorTag::VariationD, 129, 123, SkinImage::VariationButton + 3}},
});

// The rows are 14 units apart, hence a height below `kMenuHeight`.
inline constexpr LayoutBox kMorphAMenu{EditorTag::NoParameter, 72, 165, 127, 16};
inline constexpr LayoutBox kMorphBMenu{EditorTag::NoParameter, 72, 179, 127, 16};

} // namespace velmora::layout
