#pragma once

#include "editor/layout/skin_images.h"
#include "platform/gui/bitmap.h"

#include <map>

namespace velmora {

constexpr CRect toRect(const layout::PixelRect& pixels) {
    return {pixels.left, pixels.top, pixels.right, pixels.bottom};
}

/// The embedded images of one size. Each is decoded when it is first asked for, and stays as long as the skin.
class Skin {
public:
    explicit Skin(layout::SkinSize size) : skinSize(size) {}

    layout::SkinSize size() const { return skinSize; }
    const CBitmap& bitmap(layout::SkinImage image);

private:
    layout::SkinSize skinSize;
    std::map<layout::SkinImage, CBitmap> decoded;
};

} // namespace velmora
