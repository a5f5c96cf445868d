/*
 * Encodes a canvas as a PNG in memory through libpng's simplified API. The pixels hold alpha in
 * the top byte and colours multiplied by it, so they are first converted to plain bytes, and alpha
 * is dropped when the whole canvas is opaque.
 */
#include "png_writer.h"

#include <png.h>

#include <algorithm>
#include <stdexcept>

namespace velmora::skin {
namespace {

constexpr std::uint32_t alphaOf(std::uint32_t pixel) {
    return pixel >> 24;
}

/// Red, green, blue and perhaps alpha, the colours no longer multiplied by it.
std::vector<png_byte> straightBytes(std::span<const std::uint32_t> pixels, bool withAlpha) {
    std::vector<png_byte> bytes;
    bytes.reserve(pixels.size() * 4);
    for (const std::uint32_t pixel : pixels) {
        const std::uint32_t alpha = alphaOf(pixel);
        // Adding alpha / 2 rounds to the nearest value: a channel of 64 at alpha 128 gives (16320
        // + 64) / 128 = 128. Alpha 0 is handled apart to avoid dividing by zero.
        for (const int shift : {16, 8, 0})
            bytes.push_back(alpha == 0 ? 0 : ((pixel >> shift & 0xFF) * 0xFF + alpha / 2) / alpha);
        if (withAlpha)
            bytes.push_back(alpha);
    }
    return bytes;
}

} // namespace

std::string encodePng(const Canvas& canvas) {
    const bool opaque =
        std::ranges::all_of(canvas.pixels(), [](std::uint32_t pixel) { return alphaOf(pixel) == 0xFF; });
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(canvas.bounds().width());
    image.height = static_cast<png_uint_32>(canvas.bounds().height());
    image.format = opaque ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
    // No row filters: undoing them would be the larger part of opening the editor.
    image.flags = PNG_IMAGE_FLAG_FAST;

    // The buffer starts at libpng's upper bound; the call then sets `length` to the bytes written,
    // and the string is cut to that.
    std::string file(PNG_IMAGE_PNG_SIZE_MAX(image), '\0');
    png_alloc_size_t length = file.size();
    if (!png_image_write_to_memory(&image, file.data(), &length, 0, straightBytes(canvas.pixels(), !opaque).data(), 0,
                                   nullptr))
        throw std::runtime_error(image.message);
    file.resize(length);
    return file;
}

} // namespace velmora::skin
