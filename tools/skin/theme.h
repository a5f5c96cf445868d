#pragma once

#include "canvas.h"

// Graphite plates between walnut cheeks, lit from above. Colour tells what a thing is for.

namespace velmora::skin {

inline constexpr Color kSound = rgb(0xFF6A30);      // what the signal passes through
inline constexpr Color kTime = rgb(0xFFC266);       // times and rates
inline constexpr Color kModulation = rgb(0x5CCFD6); // what moves other things
inline constexpr Color kNeutral = rgb(0xE4E7EC);

inline constexpr Color kBlack = rgb(0x000000);
inline constexpr Color kWhite = rgb(0xFFFFFF);
inline constexpr Color kChassis = rgb(0x09090B);
inline constexpr Color kPlateTop = rgb(0x3A3D45);
inline constexpr Color kPlateBottom = rgb(0x2A2D35);
inline constexpr Color kCaption = rgb(0xD5D9E0);
inline constexpr Color kNote = rgb(0x9298A4);
inline constexpr Color kDisplayGlass = rgb(layout::ControlPalette::kDisplay);
inline constexpr Color kDisplayInk = rgb(layout::ControlPalette::kText);

} // namespace velmora::skin
