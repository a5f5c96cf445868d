#pragma once

#include "platform/gui/color.h"
#include "platform/os/geometry.h"

#include <string_view>
#include <vector>

namespace velmora {

class CDrawContext;

/// An image in memory. Views only point to their bitmaps, so a bitmap has to stay while a view may draw it.
class CBitmap {
public:
    CBitmap() = default;
    CBitmap(int width, int height, CColor color = {});

    /// Decodes the bytes of a PNG file; damaged ones give an empty bitmap.
    static CBitmap fromPng(std::string_view bytes);

    int getWidth() const { return width; }
    int getHeight() const { return height; }
    CRect bounds() const { return {0, 0, width, height}; }
    bool empty() const { return pixels.empty(); }

    Pixel* row(int y) { return pixels.data() + y * width; }
    const Pixel* row(int y) const { return pixels.data() + y * width; }
    Pixel pixelAt(CPoint point) const { return row(point.y)[point.x]; }

    /// Blends the part of the image that begins at `offset` into `rect`.
    void draw(CDrawContext& context, const CRect& rect, CPoint offset = {}) const;

    bool operator==(const CBitmap&) const = default;

private:
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

} // namespace velmora
