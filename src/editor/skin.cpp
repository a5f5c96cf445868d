#include "editor/skin.h"

#include "embedded/skinPack.h"

#include <charconv>

namespace velmora {
namespace {

/// Takes a number, and the character that ends it, off the front of `text`.
std::size_t takeNumber(std::string_view& text) {
    std::size_t number = 0;
    const char* end = std::from_chars(text.data(), text.data() + text.size(), number).ptr;
    text.remove_prefix(end - text.data() + 1);
    return number;
}

/// In the pack, each image is a line with its id and its length, followed by that many bytes of PNG.
std::string_view findPng(std::size_t id) {
    for (std::string_view rest = embedded::skinPack(); !rest.empty();) {
        const bool found = takeNumber(rest) == id;
        const std::size_t length = takeNumber(rest);
        if (found)
            return rest.substr(0, length);
        rest.remove_prefix(length);
    }
    return {};
}

} // namespace

const CBitmap& Skin::bitmap(layout::SkinImage image) {
    CBitmap& bitmap = decoded[image];
    if (bitmap.empty())
        bitmap = CBitmap::fromPng(findPng(layout::skinBitmapId(image, skinSize)));
    return bitmap;
}

} // namespace velmora
