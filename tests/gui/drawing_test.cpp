/*
 * Draws into a small canvas in memory and compares single pixels or the bounds of what was drawn.
 * Tests that assign a new bitmap to the canvas go on drawing through the same context. The UTF-8
 * test needs no canvas and stands apart.
 */
#include "platform/gui/draw_context.h"
#include "platform/gui/utf8.h"
#include "platform/os/files.h"
#include "support/screenshot.h"
#include "support/temporary_folder.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

constexpr Pixel kBlack = 0xFF000000;

struct Drawing : testing::Test {
    /// The smallest rectangle around all that is not black.
    CRect inked() const {
        // Empty until the first inked pixel, so that the union doesn't take in the origin by
        // mistake.
        std::optional<CRect> found;
        for (int y = 0; y < canvas.getHeight(); ++y)
            for (int x = 0; x < canvas.getWidth(); ++x)
                if (const CRect dot = CRect::at({x, y}, 1, 1); canvas.pixelAt({x, y}) != kBlack)
                    found = found.value_or(dot).united(dot);
        return found.value_or(CRect{});
    }

    CBitmap canvas{100, 40};
    SystemFont typeface;
    CDrawContext context{canvas, typeface};
};

TEST_F(Drawing, DecodesPngWithAlphaAndRefusesDamagedFiles) {
    const test::TemporaryFolder folder;
    CBitmap straight(2, 1);
    straight.row(0)[0] = 0xFF102030;
    straight.row(0)[1] = 0x80FF0000;
    ASSERT_TRUE(test::savePng(straight, folder / "image.png"));
    const std::string bytes = readFile(folder / "image.png", 4096).value();

    canvas = CBitmap(100, 40, {0, 0, 255});
    CBitmap::fromPng(bytes).draw(context, canvas.bounds());
    EXPECT_EQ(canvas.pixelAt({0, 0}), 0xFF102030);
    // Red with alpha 0x80 over blue leaves 128 of red and 127 of blue.
    EXPECT_EQ(canvas.pixelAt({1, 0}), 0xFF80007F);

    // The closing chunk of a PNG takes 12 bytes, so a cut of 20 damages the one before it too.
    EXPECT_TRUE(CBitmap::fromPng(bytes.substr(0, bytes.size() - 20)).empty());
    EXPECT_TRUE(CBitmap::fromPng("not an image").empty());
}

TEST_F(Drawing, ABitmapStaysWithinItsOwnEdgesTheClipAndTheCanvas) {
    const CBitmap white(10, 10, {255, 255, 255});
    // Read from (4, 7) on, a 10 by 10 image has only 6 by 3 pixels left.
    white.draw(context, {20, 20, 90, 90}, {4, 7});
    EXPECT_EQ(inked(), (CRect{20, 20, 26, 23}));

    canvas = CBitmap(100, 40);
    // The clip lies in the moved coordinates: x 2..50 becomes 92..140 and y 0..9 becomes -5..4, of
    // which the canvas keeps 92..100 and 0..4. The fill starts at 30, below the clip, and adds
    // nothing.
    CDrawContext inner = context.withOrigin({90, -5}).clippedTo({2, 0, 50, 9});
    white.draw(inner, {0, 0, 50, 50});
    inner.fillRect({-1000, 30, 1000, 1000});
    EXPECT_EQ(inked(), (CRect{92, 0, 100, 4}));
}

TEST_F(Drawing, TextHasArialsWidthAndIsCentredAndCutOff) {
    context.setFont({12});
    context.setFontColor({255, 255, 255});
    // 2278 thousandths of 12 are 27.3, and the width is rounded up.
    EXPECT_EQ(context.getStringWidth("Hello"), 28); // 722 + 556 + 222 + 222 + 556 thousandths of 12

    context.drawString("HIH", canvas.bounds(), TextAlign::Center);
    EXPECT_NEAR(inked().centre().x, 50, 1);
    EXPECT_NEAR(inked().centre().y, 20, 1);

    context.drawString(std::string(50, 'W'), {10, 0, 70, 40}, TextAlign::Center);
    EXPECT_EQ(inked().left, 10);
    EXPECT_EQ(inked().right, 70);
}

TEST(Utf8, ReadsWhatItWritesAndTakesStrayBytesAsLatin1) {
    for (const char32_t character : {U'a', U'\u00E4', U'\u20AC', U'\U0001F3B9'}) {
        const std::string bytes = toUtf8(character);
        std::string_view text = bytes;
        EXPECT_EQ(takeCharacter(text), character);
        EXPECT_TRUE(text.empty());
    }
    // 0xE4 announces three bytes, but `z` can't continue it, so one byte alone is taken.
    std::string_view stray = "\xE4z";
    EXPECT_EQ(takeCharacter(stray), U'\u00E4');
    EXPECT_EQ(stray, "z");
}

} // namespace
} // namespace velmora
