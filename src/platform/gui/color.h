#pragma once

#include <cstdint>

namespace velmora {

struct CColor {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;

    constexpr bool operator==(const CColor&) const = default;
};

/// 0xAARRGGBB, the colour already multiplied by its alpha.
using Pixel = std::uint32_t;

/// Multiplies all four channels by `factor` / 255, two at a time and correctly rounded.
constexpr Pixel faded(Pixel pixel, unsigned factor) {
    constexpr Pixel kLanes = 0x00FF00FF;
    const auto scale = [factor](Pixel lanes) {
        const Pixel product = lanes * factor + 0x00800080;
        return (product + (product >> 8 & kLanes)) >> 8 & kLanes;
    };
    return scale(pixel & kLanes) | scale(pixel >> 8 & kLanes) << 8;
}

/// `above` laid over `below`.
constexpr Pixel blended(Pixel below, Pixel above) {
    return above + faded(below, 255 - (above >> 24));
}

constexpr Pixel toPixel(CColor color) {
    return faded(0xFF000000 | color.red << 16 | color.green << 8 | color.blue, color.alpha);
}

} // namespace velmora
