#pragma once

#include "editor/layout/layout_entry.h"

#include <string_view>

// The effect panel. Positions count from the corner of `kFxPanel`; the tags are those of slot 1.

namespace velmora::layout {

/// Knobs a to h, then mix and pan. The first eight take their image from `FxPanelContent::knobImage`.
inline constexpr auto fxKnobLayout = std::to_array<LayoutEntry>({
    {fxKnob(0, 0), 29, 75, SkinImage::SmallKnob},
    {fxKnob(0, 1), 74, 75, SkinImage::SmallKnob},
    {fxKnob(0, 2), 119, 75, SkinImage::SmallKnob},
    {fxKnob(0, 3), 164, 75, SkinImage::SmallKnob},
    {fxKnob(0, 4), 29, 115, SkinImage::SmallKnob},
    {fxKnob(0, 5), 74, 115, SkinImage::SmallKnob},
    {fxKnob(0, 6), 119, 115, SkinImage::SmallKnob},
    {fxKnob(0, 7), 164, 115, SkinImage::SmallKnob},
    {Param::FxMix, 84, 18, SkinImage::CentredKnob},
    {Param::FxPan, 135, 18, SkinImage::CentredKnob},
});

inline constexpr LayoutBox kFxTypeMenu{Param::FxType, 13, 21, 71};
inline constexpr LayoutEntry kFxBypassSwitch{Param::FxBypass, 9, 49, SkinImage::Led};

inline constexpr auto kFxSlotButtons = std::to_array<LayoutEntry>({
    {EditorTag::LeftClickOnly, 201, 25, SkinImage::Led},
    {EditorTag::LeftClickOnly, 201, 42, SkinImage::Led},
    {EditorTag::LeftClickOnly, 201, 59, SkinImage::Led},
});
inline constexpr auto kFxSlotBypassSwitches = std::to_array<LayoutEntry>({
    {Param::FxSlotBypassButton, 193, 31, SkinImage::FxSlotDigit},
    {Param::FxSlotBypassButton + 1, 193, 48, SkinImage::FxSlotDigit + 1},
    {Param::FxSlotBypassButton + 2, 193, 65, SkinImage::FxSlotDigit + 2},
});

inline constexpr LayoutEntry kFeedEqualSwitch{fxKnob(0, 7), 169, 121, SkinImage::Led};
inline constexpr LayoutEntry kFxFilterSmoothSwitch{fxKnob(0, 4), 31, 118, SkinImage::Led};

inline constexpr LayoutEntry kGateSwingKnob{fxKnob(0, 6), 185, 124, SkinImage::SmallKnob};
inline constexpr int kGateCellCount = 16;
inline constexpr int kGateCellPitch = 10;
inline constexpr int kGateCellWidth = 8;
inline constexpr int kGateCellHeight = 12;
inline constexpr auto kGateDisplays = std::to_array<LayoutBox>({
    {fxKnob(0, 4), 16, 129, 159, kGateCellHeight},
    {fxKnob(0, 5), 16, 144, 159, kGateCellHeight},
});

inline constexpr std::array kVocoderButtons{
    lowerWhenBig({Param::VocoderSource, 14, 155, 48, 11}),
    lowerWhenBig({Param::VocoderMode, 64, 155, 48, 11}),
    lowerWhenBig({Param::SampleLooping, 114, 155, 48, 11}),
    lowerWhenBig({Param::SampleReset, 164, 155, 48, 11}),
};
inline constexpr PerSize<LayoutBox> kSampleNameDisplay{{EditorTag::NoParameter, 15, 170, 189, 12},
                                                       {EditorTag::NoParameter, 15, 170, 187, 12}};

/// The controls that a type shows besides its knobs.
enum class FxExtras {
    None,
    FeedEqual,    // kFeedEqualSwitch
    FilterSmooth, // kFxFilterSmoothSwitch
    Gate,         // kGateSwingKnob and kGateDisplays
    Vocoder,      // kVocoderButtons and kSampleNameDisplay
};

/// What the panel shows for one effect type.
struct FxPanelContent {
    int knobCount;                      // counted from knob a; mix and pan are always there
    std::string_view centredKnobs = ""; // the letters of the knobs whose zero is in the middle
    FxExtras extras = FxExtras::None;

    constexpr SkinImage knobImage(int knob) const {
        const bool centred = centredKnobs.find(static_cast<char>('a' + knob)) != std::string_view::npos;
        return centred ? SkinImage::SmallCentredKnob : SkinImage::SmallKnob;
    }
};

inline constexpr std::array<FxPanelContent, kFxTypeCount> kFxPanelContents{{
    {0},                             // None
    {7, "b"},                        // MonoDelay
    {7, "cd", FxExtras::FeedEqual},  // StereoDelay
    {8, "bf"},                       // Comb
    {7},                             // Reverb
    {7},                             // Chorus
    {7},                             // ChorusDelay
    {7, "d"},                        // Flanger
    {7},                             // Phaser
    {7},                             // WahDelay
    {7, "bg"},                       // Distort
    {4, "d"},                        // LowFi
    {5},                             // AmpSim
    {6, "c"},                        // Waveshaper
    {5},                             // Widener
    {2},                             // AutoPan
    {4, "", FxExtras::Gate},         // Trelk
    {8, "ch", FxExtras::Vocoder},    // Vocoder
    {4, "", FxExtras::FilterSmooth}, // FxFilter
    {5},                             // Equalizer
    {5},                             // Compressor
    {8},                             // Ensemble
    {5},                             // Cabinet
    {8},                             // MultiDistort
    {6},                             // AutoWah
    {7, "cd", FxExtras::FeedEqual},  // TapeDelay
    {7, "d"},                        // TapeFlanger
    {8},                             // AnaloguePhaser
    {7},                             // TapeChorus
    {7},                             // ClipDistort
}};

constexpr const FxPanelContent& fxPanelContent(FxType type) {
    return kFxPanelContents[static_cast<int>(type)];
}

} // namespace velmora::layout
