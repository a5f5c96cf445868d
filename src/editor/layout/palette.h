#pragma once

#include <cstdint>

namespace velmora::layout {

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

/// The colours in which the controls draw.
namespace ControlPalette {
inline constexpr Rgb kDisplay{24, 0, 24};
inline constexpr Rgb kGateCellOff{128, 24, 8};
inline constexpr Rgb kText{255, 48, 16};
inline constexpr Rgb kGateCellOn{192, 32, 12};
inline constexpr Rgb kArpCell{24, 0, 22};
inline constexpr Rgb kArpFrame{94, 12, 20};
inline constexpr Rgb kWhiteText{255, 255, 255};
inline constexpr Rgb kGreyText{204, 204, 204};
} // namespace ControlPalette

/// The ink of the five font strips.
namespace FontInk {
inline constexpr Rgb kRed = ControlPalette::kText;
inline constexpr Rgb kGrey{201, 201, 201};
inline constexpr Rgb kDimRed{136, 12, 0};
inline constexpr Rgb kDimGrey{135, 135, 135};
inline constexpr Rgb kHighlight{224, 105, 0};
} // namespace FontInk

} // namespace velmora::layout
