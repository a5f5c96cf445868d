/*
 * Checks the finished skin images at both editor sizes against the tables that describe them:
 * dimensions, distinct control states, glyphs that fit their advance, and arpeggiator rows that
 * agree with the hit test.
 */
#include "editor/layout/arp_grid.h"
#include "editor/layout/bitmap_font_metrics.h"
#include "editor/skin.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>

namespace velmora {
namespace {

using namespace layout;

// Frames are stacked from top to bottom. With 10 frames in 300 rows, index 2 covers rows 60 up to
// but not including 90.
std::vector<Pixel> frameOf(Skin& skin, SkinImage image, int index) {
    const CBitmap& bitmap = skin.bitmap(image);
    const int frameCount = runOf(image).frameCount;
    return {bitmap.row(bitmap.getHeight() * index / frameCount),
            bitmap.row(bitmap.getHeight() * (index + 1) / frameCount)};
}

class SkinTest : public testing::TestWithParam<SkinSize> {
protected:
    Skin skin{GetParam()};
};

TEST_P(SkinTest, HasEveryImageAtItsSize) {
    std::set<SkinImage> images;
    for (const ImageRun& run : kImageRuns) {
        for (int nth = 0; nth < run.count; ++nth) {
            const SkinImage image = run.first + nth;
            SCOPED_TRACE(static_cast<int>(image));
            images.insert(image);
            EXPECT_EQ(skin.bitmap(image).getWidth(), imagePixels(image, GetParam()).width);
            EXPECT_EQ(skin.bitmap(image).getHeight(), imagePixels(image, GetParam()).height);
        }
    }
    // The set drops repeats, so the total is right only if the runs name each image and do not
    // leave any out.
    EXPECT_EQ(images.size(), kSkinImageCount);
}

TEST_P(SkinTest, EveryStateOfAControlLooksDifferent) {
    for (const ImageRun& run : kImageRuns) {
        // A single frame has no states to compare, and the glyph strip repeats itself, since small
        // letters look like capitals.
        if (run.frameCount == 1 || run.frameCount == kGlyphCount)
            continue;
        for (int nth = 0; nth < run.count; ++nth) {
            // Equal frames collapse into one entry, so a smaller set means that two states look
            // the same.
            std::set<std::vector<Pixel>> looks;
            for (int frame = 0; frame < run.frameCount; ++frame)
                looks.insert(frameOf(skin, run.first + nth, frame));
            EXPECT_EQ(looks.size(), run.frameCount) << static_cast<int>(run.first + nth);
        }
    }
}

TEST_P(SkinTest, EveryGlyphShowsWholeWithinItsAdvance) {
    const int cellWidth = framePixels(SkinImage::FontStrip, GetParam()).width;
    // Starts behind the space, which has no ink to find.
    for (char character = '!'; character <= '~'; ++character) {
        SCOPED_TRACE(character);
        const std::vector<Pixel> cell = frameOf(skin, SkinImage::FontStrip, glyphIndex(character));
        int inkWidth = 0;
        for (int i = 0; i < std::ssize(cell); ++i) {
            // The top byte is the opacity, and more than about half counts as ink. The remainder
            // gives the column: in a cell 10 wide, pixel 23 is in column 3 and makes the ink 4
            // wide.
            if (cell[i] >> 24 > 0x80)
                inkWidth = std::max(inkWidth, i % cellWidth + 1);
        }
        EXPECT_GT(inkWidth, 0);
        EXPECT_LE(inkWidth, scaled(glyphWidths[glyphIndex(character)], GetParam()));
        EXPECT_EQ(cell, frameOf(skin, SkinImage::FontStrip, glyphIndex(static_cast<char>(std::toupper(character)))));
    }
}

TEST_P(SkinTest, AClickInAnArpCellHitsItsRow) {
    for (int index = 0; index < kArpRowCount; ++index) {
        const auto row = static_cast<ArpRow>(index);
        const PixelRect cell = arpCell(row, 0, GetParam());
        EXPECT_EQ(arpRowAt(cell.top, GetParam()), row);
        // The bottom edge is exclusive, so the last row of pixels that belongs to the cell is one
        // above it.
        EXPECT_EQ(arpRowAt(cell.bottom - 1, GetParam()), row);
    }
}

INSTANTIATE_TEST_SUITE_P(BothSizes, SkinTest, testing::Values(SkinSize::Normal, SkinSize::Big));

} // namespace
} // namespace velmora
