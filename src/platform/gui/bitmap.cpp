/*
 * Creates images filled with one colour or decoded from PNG data, in the premultiplied form that
 * `blended` expects. Decoding reads the header first, then lets libpng write straight into the new
 * bitmap's pixels.
 */
#include "platform/gui/bitmap.h"

#include "platform/gui/draw_context.h"

#include <png.h>

#include <bit>

namespace velmora {
namespace {

constexpr png_uint_32 kMaxSide = 16384;

Pixel premultiplied(Pixel straight) {
    // With alpha forced to 255, scaling all channels by the old alpha yields that alpha again:
    // 0x80FF0000 becomes 0x80800000.
    return faded(straight | 0xFF000000, straight >> 24);
}

} // namespace

CBitmap::CBitmap(int width, int height, CColor color)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, toPixel(color)) {}

CBitmap CBitmap::fromPng(std::string_view bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // Releases libpng's state on every return path, including the early ones.
    const std::unique_ptr<png_image, decltype(&png_image_free)> cleanup(&image, png_image_free);
    // The sides are checked before the bitmap is allocated, so a huge size in the header cannot
    // demand that memory.
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) ||
        std::max(image.width, image.height) > kMaxSide)
        return {};

    static_assert(std::endian::native == std::endian::little, "the bytes B, G, R, A must read as 0xAARRGGBB");
    // Has to be read before the next line replaces the file's format with the requested one.
    const bool hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_BGRA;
    CBitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    // A row stride of 0 means tightly packed rows, which is how `pixels` is laid out.
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr))
        return {};

    if (hasAlpha)
        std::ranges::transform(bitmap.pixels, bitmap.pixels.begin(), premultiplied);
    return bitmap;
}

void CBitmap::draw(CDrawContext& context, const CRect& rect, CPoint offset) const {
    context.drawBitmap(*this, rect, offset);
}

} // namespace velmora
