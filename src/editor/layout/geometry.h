#pragma once

// Positions are in units of the 1000 x 600 skin unless they are said to be pixels.

namespace velmora::layout {

enum class SkinSize { Normal, Big };

struct Position {
    int x = 0;
    int y = 0;
};

struct Extent {
    int width = 0;
    int height = 0;
};

struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr bool operator==(const PixelRect&) const = default;
};

inline constexpr Extent kWindowExtent{1000, 600};

constexpr float scaleOf(SkinSize size) {
    return size == SkinSize::Big ? 1.5f : 1.0f;
}

/// Units as pixels, truncated.
constexpr int scaled(int units, SkinSize size) {
    return size == SkinSize::Big ? units * 3 / 2 : units;
}

/// The rectangle of something at `position` whose extent is in pixels already.
constexpr PixelRect pixelsAt(Position position, Extent pixels, SkinSize size) {
    const int left = scaled(position.x, size);
    const int top = scaled(position.y, size);
    return {left, top, left + pixels.width, top + pixels.height};
}

} // namespace velmora::layout
