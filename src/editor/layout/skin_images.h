#pragma once

#include "editor/layout/arp_grid.h"
#include "editor/layout/bitmap_font_metrics.h"
#include "editor/layout/geometry.h"
#include "params/choices.h"

#include <algorithm>
#include <array>

namespace velmora::layout {

/// The images of the skin, by their ids in the normal set.
/// Where only the first of a run is named, the others are reached by addition: `SkinImage::BypassDigit + slot`.
enum class SkinImage : int {
    MainBackground = 10000,
    ModPanel,
    ArpPanel,
    AdvancedPanel,
    PresetPanel,
    AboutBackground,
    ManagerBackground,

    // The twelve knob strips. The ring of a "Centred" one is lit from its top, that of the others from its left end.
    LargeKnob = 10010,
    CentredKnob,
    CentredTimeKnob,
    CentredAmountKnob,
    Knob,
    TimeKnob,
    AmountKnob,
    SmallCentredKnob,
    SmallTimeKnob,
    SmallCentredAmountKnob,
    SmallKnob,
    SmallAmountKnob,

    Led = 10022,
    EditedLed,      // the "Edited Preset" button while the program is modified
    MenuBackground, // only the sheen of the glass: the display's well is part of the panel behind it
    BankMenuBackground,
    FontStrip,
    ToModButton,
    ToArpButton,
    ToPresetButton,
    ToAdvancedButton,
    VariationButton = 10039, // run of four
    StepDownButton = 10043,
    StepUpButton,
    AboutButton = 10046,
    FileMenuBackground = 10048,
    ArpHeader,
    OctaveDownButton = 10051,
    OctaveUpButton,
    TrackingSwitch,
    DimFontStrip = 10059,
    NormalFontStrip,
    NormalDimFontStrip,
    HighlightFontStrip,
    SliderBar = 10064,
    FxSlotDigit,         // run of three
    BypassDigit = 10070, // run of eight
    PreviousWaveButton = 10080,
    NextWaveButton,
    HelpBackground = 10300,
    FxPanel = 10700, // one for each effect type
};

constexpr SkinImage operator+(SkinImage first, int offset) {
    return static_cast<SkinImage>(static_cast<int>(first) + offset);
}

constexpr SkinImage fxPanelImage(FxType type) {
    return SkinImage::FxPanel + static_cast<int>(type);
}

/// The id of an image in the set of the given size.
constexpr int skinBitmapId(SkinImage image, SkinSize size) {
    return static_cast<int>(image) + (size == SkinSize::Big ? 1000 : 0);
}

inline constexpr int kSkinImageCount = 96;
inline constexpr int kKnobFrameCount = 65;
inline constexpr Extent kFxPanelExtent{226, 187};

/// `count` images of one shape with consecutive ids. An image's frames lie one above the other; of two frames, the
/// upper is off or released.
struct ImageRun {
    SkinImage first;
    int count;
    Extent frame;
    int frameCount;
    bool sameInBigSkin = false;

    constexpr bool holds(SkinImage image) const { return image >= first && image < first + count; }
};

/// An id that is kept free for a later control. Its image is the emblem.
constexpr ImageRun spareImage(int id) {
    return {static_cast<SkinImage>(id), 1, {26, 26}, 1};
}

inline constexpr auto kImageRuns = std::to_array<ImageRun>({
    {SkinImage::MainBackground, 1, kWindowExtent, 1},
    {SkinImage::ModPanel, 2, {522, 253}, 1},
    {SkinImage::AdvancedPanel, 2, {229, 203}, 1},
    {SkinImage::AboutBackground, 2, kWindowExtent, 1},
    {SkinImage::LargeKnob, 1, {50, 50}, kKnobFrameCount},
    {SkinImage::CentredKnob, 6, {37, 37}, kKnobFrameCount},
    {SkinImage::SmallCentredKnob, 5, {30, 30}, kKnobFrameCount},
    {SkinImage::Led, 2, {26, 26}, 2},
    {SkinImage::MenuBackground, 1, {44, 19}, 1},
    {SkinImage::BankMenuBackground, 1, {188, 19}, 1},
    {SkinImage::FontStrip, 1, {kGlyphCellSize, kGlyphCellSize}, kGlyphCount},
    {SkinImage::ToModButton, 4, {56, 19}, 2},
    {SkinImage::VariationButton, 4, {14, 14}, 2},
    {SkinImage::StepDownButton, 2, {11, 18}, 2},
    spareImage(10045),
    {SkinImage::AboutButton, 1, {200, 42}, 2},
    {SkinImage::FileMenuBackground, 1, {26, 26}, 1},
    {SkinImage::ArpHeader, 1, kArpHeader, kArpStepCount},
    {SkinImage::OctaveDownButton, 2, {14, 12}, 2},
    {SkinImage::TrackingSwitch, 1, {13, 6}, 2},
    spareImage(10054),
    {SkinImage::DimFontStrip, 4, {kGlyphCellSize, kGlyphCellSize}, kGlyphCount},
    {SkinImage::SliderBar, 1, {15, 39}, 1},
    {SkinImage::FxSlotDigit, 3, {10, 10}, 2},
    spareImage(10068),
    {SkinImage::BypassDigit, 8, {9, 9}, 2},
    spareImage(10078),
    {SkinImage::PreviousWaveButton, 2, {9, 8}, 2, true},
    spareImage(10101),
    {SkinImage::HelpBackground, 1, {440, 440}, 1},
    {SkinImage::FxPanel, kFxTypeCount, kFxPanelExtent, 1},
    spareImage(10800),
    spareImage(10803),
});

constexpr const ImageRun& runOf(SkinImage image) {
    return *std::ranges::find_if(kImageRuns, [image](const ImageRun& run) { return run.holds(image); });
}

/// The pixels of one frame, which is the size of a control that shows the image.
constexpr Extent framePixels(SkinImage image, SkinSize size) {
    const ImageRun& run = runOf(image);
    if (size == SkinSize::Normal || run.sameInBigSkin)
        return run.frame;
    return {(run.frame.width * 3 + 1) / 2, (run.frame.height * 3 + 1) / 2};
}

/// The pixels of the whole image.
constexpr Extent imagePixels(SkinImage image, SkinSize size) {
    const ImageRun& run = runOf(image);
    const Extent frame = framePixels(image, size);
    // The arpeggiator's header is addressed in units, so its big frames are 25.5 pixels apart.
    if (image == SkinImage::ArpHeader)
        return {frame.width, scaled(run.frame.height * run.frameCount, size)};
    return {frame.width, frame.height * run.frameCount};
}

} // namespace velmora::layout
