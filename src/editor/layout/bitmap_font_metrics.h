#pragma once

#include <algorithm>
#include <array>

// A font strip is one column of square cells, one for each of the codes 32 to 127. Small letters look like capitals.

namespace velmora::layout {

inline constexpr int kGlyphCount = 96;
inline constexpr int kGlyphCellSize = 16;
/// Drawing starts this far into a cell.
inline constexpr int kGlyphSkippedRows = 2;

/// How far each glyph advances, its spacing included. No more of its cell than that is shown.
inline constexpr std::array<int, kGlyphCount> glyphWidths{
    4, 3, 5, 7, 8, 8, 5, 2, 4, 5, 6, 6, 3, 6, 3, 8, // blank to /
    7, 4, 8, 7, 7, 7, 7, 7, 8, 7, 3, 3, 4, 6, 4, 6, // 0 to ?
    4, 8, 8, 8, 8, 7, 7, 8, 8, 4, 8, 8, 6, 8, 8, 8, // @ to O
    8, 8, 8, 8, 6, 8, 8, 8, 7, 7, 7, 5, 5, 5, 5, 6, // P to _
    5, 8, 8, 8, 8, 7, 7, 8, 8, 4, 8, 8, 6, 8, 8, 8, // ` to o
    8, 8, 8, 8, 6, 8, 8, 8, 7, 7, 7, 4, 4, 4, 4, 4, // p to delete
};

/// Control characters and everything beyond ASCII are the blank.
constexpr int glyphIndex(char character) {
    return std::max(static_cast<signed char>(character) - ' ', 0);
}

} // namespace velmora::layout
