#pragma once

#include "editor/layout/control_tag.h"
#include "editor/layout/geometry.h"
#include "editor/layout/skin_images.h"

#include <array>

namespace velmora::layout {

/// The place of a control that is as large as one frame of its image: a knob, a switch, a button, a file menu.
struct LayoutEntry {
    ControlTag tag;
    int x;
    int y;
    SkinImage image;
};

inline constexpr int kMenuHeight = 19;

/// The place of a control that has a size of its own: a menu or a display.
struct LayoutBox {
    ControlTag tag;
    int x;
    int y;
    int width;
    int height = kMenuHeight;
};

inline constexpr LayoutBox kWholeWindow{EditorTag::NoParameter, 0, 0, kWindowExtent.width, kWindowExtent.height};

constexpr PixelRect pixelsOf(const LayoutEntry& entry, SkinSize size) {
    return pixelsAt({entry.x, entry.y}, framePixels(entry.image, size), size);
}

constexpr PixelRect pixelsOf(const LayoutBox& box, SkinSize size) {
    return pixelsAt({box.x, box.y}, {scaled(box.width, size), scaled(box.height, size)}, size);
}

/// The place of a control that stands elsewhere in the big skin.
template <typename Place>
struct PerSize {
    Place normal;
    Place big;

    constexpr const Place& operator[](SkinSize size) const { return size == SkinSize::Big ? big : normal; }
};

template <typename Place>
constexpr PixelRect pixelsOf(const PerSize<Place>& place, SkinSize size) {
    return pixelsOf(place[size], size);
}

/// `box`, one unit further down in the big skin.
constexpr PerSize<LayoutBox> lowerWhenBig(LayoutBox box) {
    return {box, {box.tag, box.x, box.y + 1, box.width, box.height}};
}

} // namespace velmora::layout
