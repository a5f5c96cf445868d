#pragma once

#include "platform/os/geometry.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

namespace velmora {

/// A size of the system font, in pixels to the em.
struct CFont {
    int size = 12;
    bool bold = false;
};

/// The embedded sans-serif typeface, which has Arial's metrics. It keeps the glyphs that it has rendered.
class SystemFont {
public:
    struct Glyph {
        CRect box; // relative to the pen on the baseline
        std::vector<std::uint8_t> coverage;
    };

    /// A glyph is rendered for this many pen positions within a pixel, which keeps small text evenly spaced.
    static constexpr int kPhaseCount = 3;

    SystemFont();
    ~SystemFont();

    const Glyph& glyph(char32_t character, CFont font, int phase);
    float advance(char32_t character, CFont font) const;
    int width(std::string_view text, CFont font) const;
    static int capitalHeight(CFont font);

private:
    class Face;
    const Face& faceOf(CFont font) const { return font.bold ? *bold : *regular; }

    std::unique_ptr<Face> regular;
    std::unique_ptr<Face> bold;
    std::map<std::tuple<char32_t, int, bool, int>, Glyph> rendered;
};

} // namespace velmora
