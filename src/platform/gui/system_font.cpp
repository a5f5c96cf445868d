/*
 * Turns characters into 8-bit coverage bitmaps and measures text with stb_truetype, using two font
 * files embedded in the program. A glyph request looks in the `rendered` map first, and only a
 * miss makes the regular or bold face draw. Advances and widths come straight from the font's
 * metrics and bypass that map.
 */
#include "platform/gui/system_font.h"

#include "embedded/boldFont.h"
#include "embedded/regularFont.h"
#include "platform/gui/utf8.h"

#include <cmath>

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

namespace velmora {
namespace {

constexpr float kCapitalHeight = 0.688f; // of the em

// Light strokes on a dark ground look thin and grey when their coverage is blended as it is.
std::uint8_t emboldened(std::uint8_t coverage) {
    // An exponent below 1 lifts the middle tones and keeps both ends: 0 stays 0, 255 stays 255,
    // and 128 becomes 147.
    constexpr float kGamma = 0.8f;
    return static_cast<std::uint8_t>(std::lround(255 * std::pow(coverage / 255.0f, kGamma)));
}

// Control characters such as tab and newline are measured and drawn as a space.
int printable(char32_t character) {
    return character < U' ' ? ' ' : static_cast<int>(character);
}

} // namespace

class SystemFont::Face {
public:
    explicit Face(std::string_view file) {
        // stb_truetype keeps a pointer into the data and makes no copy, so the bytes must outlive
        // the face.
        stbtt_InitFont(&info, reinterpret_cast<const unsigned char*>(file.data()), 0);
    }

    float advance(char32_t character, int size) const {
        int units = 0;
        stbtt_GetCodepointHMetrics(&info, printable(character), &units, nullptr);
        return static_cast<float>(units) * scaleOf(size);
    }

    Glyph render(char32_t character, CFont font, float shift) const {
        // In place of hinting, the height is stretched so that capitals end on a pixel's edge.
        const float scaleX = scaleOf(font.size);
        // At size 12 capitals would be 8.256 pixels high. They are rounded to 8, so the vertical
        // scale is that of an em of 8 / 0.688 = 11.63 pixels, while the horizontal scale stays at
        // 12.
        const float scaleY = scaleOf(capitalHeight(font)) / kCapitalHeight;
        const int code = printable(character);

        Glyph glyph;
        CRect& box = glyph.box;
        // The y axis points down, so `top` is negative for what rises above the baseline. A space
        // gets an empty box and no coverage.
        stbtt_GetCodepointBitmapBoxSubpixel(&info, code, scaleX, scaleY, shift, 0, &box.left, &box.top, &box.right,
                                            &box.bottom);
        glyph.coverage.resize(box.width() * box.height());
        stbtt_MakeCodepointBitmapSubpixel(&info, glyph.coverage.data(), box.width(), box.height(), box.width(), scaleX,
                                          scaleY, shift, 0, code);
        std::ranges::transform(glyph.coverage, glyph.coverage.begin(), emboldened);
        return glyph;
    }

private:
    float scaleOf(int size) const { return stbtt_ScaleForMappingEmToPixels(&info, static_cast<float>(size)); }

    stbtt_fontinfo info{};
};

SystemFont::SystemFont()
    : regular(std::make_unique<Face>(embedded::regularFont())), bold(std::make_unique<Face>(embedded::boldFont())) {}

// Defined here because deleting a Face needs its complete type, which the header only declares.
SystemFont::~SystemFont() = default;

const SystemFont::Glyph& SystemFont::glyph(char32_t character, CFont font, int phase) {
    // Map nodes do not move and nothing erases them, so a returned reference holds as long as the
    // font does.
    const auto [entry, isNew] = rendered.try_emplace({character, font.size, font.bold, phase});
    if (isNew)
        entry->second = faceOf(font).render(character, font, static_cast<float>(phase) / kPhaseCount);
    return entry->second;
}

float SystemFont::advance(char32_t character, CFont font) const {
    return faceOf(font).advance(character, font.size);
}

int SystemFont::width(std::string_view text, CFont font) const {
    // Fractions are summed and rounded up once at the end; rounding each advance would add up to a
    // visible error.
    float total = 0;
    while (!text.empty())
        total += advance(takeCharacter(text), font);
    return static_cast<int>(std::ceil(total));
}

int SystemFont::capitalHeight(CFont font) {
    return static_cast<int>(std::lround(kCapitalHeight * static_cast<float>(font.size)));
}

} // namespace velmora
