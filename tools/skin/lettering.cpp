/*
 * Turns text into outlines on a canvas's path, using two embedded fonts read with stb_truetype.
 * Typeface works in the font's own units, and Lettering scales them so that a capital has the
 * wanted height in pixels. width and trace step through the characters by the same sum, so a text
 * takes the room that was measured for it; the caller fills the path.
 */
#include "lettering.h"

#include "embedded/boldCaptionFont.h"
#include "embedded/mediumCaptionFont.h"

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include <span>
#include <stdexcept>

namespace velmora::skin {
namespace {

/// The outlines of an embedded font, read directly so that no font setting of the machine has a say.
class Typeface {
public:
    // stb_truetype keeps a pointer to the file's bytes instead of copying them, so they must
    // outlive the typeface.
    explicit Typeface(std::string_view file) {
        if (!stbtt_InitFont(&font, reinterpret_cast<const unsigned char*>(file.data()), 0))
            throw std::runtime_error("a caption font is damaged");
    }

    double capHeight() const {
        int top = 0;
        // The top of a flat letter, measured from the baseline, stands for the height of all
        // capitals.
        stbtt_GetCodepointBox(&font, 'H', nullptr, nullptr, nullptr, &top);
        return top;
    }

    /// From the start of the character at `index` to that of the next.
    double advance(std::string_view text, std::size_t index) const {
        int width = 0;
        // Each char is taken as a code point of its own, so texts have to be ASCII.
        stbtt_GetCodepointHMetrics(&font, text[index], &width, nullptr);
        return width +
               (index + 1 < text.size() ? stbtt_GetCodepointKernAdvance(&font, text[index], text[index + 1]) : 0);
    }

    void trace(Canvas& canvas, char character, Point origin, Point scale) const {
        // Heights in a font grow upwards and those on the canvas downwards, hence the minus.
        const auto place = [&](int x, int y) { return origin + Point{x * scale.x, -y * scale.y}; };
        stbtt_vertex* vertices = nullptr;
        const int count = stbtt_GetCodepointShape(&font, character, &vertices);
        Point pen;
        for (const stbtt_vertex& vertex : std::span(vertices, count)) {
            const Point end = place(vertex.x, vertex.y);
            if (vertex.type == STBTT_vmove) {
                canvas.moveTo(end);
            } else if (vertex.type == STBTT_vline) {
                canvas.lineTo(end);
            } else {
                const Point handle = place(vertex.cx, vertex.cy);
                // A quadratic curve becomes a cubic one with both handles two thirds of the way to
                // the single handle. From 0 to 6 with the handle at 3, they are at 2 and 4.
                canvas.curveTo(handle + (pen - handle) * (1.0 / 3), handle + (end - handle) * (1.0 / 3), end);
            }
            pen = end;
        }
        stbtt_FreeShape(&font, vertices);
    }

private:
    stbtt_fontinfo font{};
};

const Typeface& typefaceOf(Weight weight) {
    // The fonts are set up once, on first use. Initialising a static local is thread-safe, which
    // matters because both sizes are drawn at the same time.
    static const Typeface medium(embedded::mediumCaptionFont());
    static const Typeface bold(embedded::boldCaptionFont());
    return weight == Weight::Bold ? bold : medium;
}

} // namespace

double Lettering::width(std::string_view text) const {
    const Typeface& typeface = typefaceOf(weight);
    // Starting at minus one tracking leaves gaps only between letters: three advances of 5 with a
    // tracking of 1 give -1 + 3 * 6 = 17.
    double sum = -tracking;
    for (std::size_t i = 0; i < text.size(); ++i)
        sum += typeface.advance(text, i) * capHeight / typeface.capHeight() + tracking;
    return sum * squeeze;
}

Canvas& Lettering::trace(Canvas& canvas, std::string_view text, Point origin) const {
    const Typeface& typeface = typefaceOf(weight);
    const double scale = capHeight / typeface.capHeight();
    for (std::size_t i = 0; i < text.size(); ++i) {
        typeface.trace(canvas, text[i], origin, {scale * squeeze, scale});
        // This step must match the sum in width, or centred and right-aligned texts would miss
        // their places.
        origin.x += (typeface.advance(text, i) * scale + tracking) * squeeze;
    }
    return canvas;
}

} // namespace velmora::skin
