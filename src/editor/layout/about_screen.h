/*
 * Fixes where the controls of one screen lie, and pairs each position with the tag that the
 * control carries. The switches form two columns, at 84 and 297, which share their rows: these
 * start at 367 and are 25 apart.
 */
#pragma once

#include "editor/layout/layout_entry.h"

// The about and settings screen, on `SkinImage::AboutBackground`.

namespace velmora::layout {

inline constexpr LayoutBox kAboutBackButton = kWholeWindow;
inline constexpr LayoutBox kVersionDisplay{EditorTag::LeftClickOnly, 149, 106, 250};

inline constexpr LayoutEntry kWhiteTextSwitch{EditorTag::WhiteText, 84, 367, SkinImage::Led};
inline constexpr LayoutEntry kNormalTextSwitch{EditorTag::NormalText, 84, 392, SkinImage::Led};
inline constexpr LayoutEntry kBigScreenSwitch{EditorTag::BigScreen, 84, 417, SkinImage::Led};
inline constexpr LayoutEntry kKeyboardSwitch{EditorTag::KeyStepping, 84, 442, SkinImage::Led};
inline constexpr LayoutEntry kBankWarningSwitch{EditorTag::BankWarning, 84, 467, SkinImage::Led};

inline constexpr LayoutEntry kProgramChangeSwitch{EditorTag::ProgramChange, 297, 367, SkinImage::Led};
inline constexpr LayoutEntry kBankChangeSwitch{EditorTag::BankChange, 297, 392, SkinImage::Led};
inline constexpr LayoutEntry kOldArpSwitch{EditorTag::OldArp, 297, 417, SkinImage::Led};
inline constexpr LayoutEntry kCaptureSwitch{EditorTag::Capture, 297, 442, SkinImage::Led};
// Takes the fifth row of the right column, 2 below the top of kBankWarningSwitch.
inline constexpr LayoutBox kMidiChannelMenu{EditorTag::NoParameter, 270, 469, 44};

inline constexpr LayoutBox kA4Display{EditorTag::LeftClickOnly, 554, 509, 35};
// Ends at 700 + 188 = 888, which leaves 5 before the reset button at 893. A wider box would run
// into it.
inline constexpr LayoutBox kTuningNameDisplay{EditorTag::LeftClickOnly, 700, 509, 188};
inline constexpr LayoutEntry kTuningResetButton{EditorTag::NoParameter, 893, 507, SkinImage::Led};

} // namespace velmora::layout
