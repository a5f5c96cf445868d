/*
 * Draws text onto a small canvas and reads back which glyphs landed in which columns. The font
 * strip is the fixture's image of numbered rows, so each copied pixel tells the strip row it came
 * from, and topRow turns that row back into a character. The font follows the shared settings as
 * they change, so the tests switch size and strips between draws without building a new font.
 */
#include "controls/control_fixture.h"
#include "editor/controls/bitmap_font.h"

namespace velmora {
namespace {

// The box is 23 columns wide and 19 rows high, so each expected string in PlacesEachGlyph has 23
// characters.
constexpr CRect kBox{10, 0, 33, 19};

struct Lettering : test::ControlFixture {
    /// What the top row of the canvas shows: for each pixel the character whose cell it comes from, or a dot.
    std::string topRow(int from, int to) const {
        std::string seen;
        for (int x = from; x < to; ++x) {
            const Pixel pixel = canvas.pixelAt({x, 0});
            // Cells lie one below another from the space on. In the small size M is cell 77 - 32 =
            // 45, whose rows start at 720, and row 722 / 16 gives 45 again.
            seen += pixel == 0xFF000000 ? '.' : static_cast<char>(' ' + (pixel & 0xFFFF) / settings.scaled(16));
        }
        return seen;
    }

    // The order counts: members are built as declared, and the context needs the canvas and the
    // typeface.
    CBitmap canvas{60, 30};
    SystemFont typeface;
    CDrawContext context{canvas, typeface};
    BitmapFont font{settings};
};

TEST_F(Lettering, PlacesEachGlyph) {
    const struct {
        std::string_view text;
        bool big;
        LabelStyle style;
        std::string_view seen;
    } cases[] = {
        {"MMM1", false, {.centerText = false}, "..MMMMMMMMMMMMMMMM1111."},
        {"1\xE4\t1", false, {.centerText = false}, "..1111        1111....."},
        {"L1", false, {}, "......LLLLLL1111......."},
        {"0", true, {.centerText = false}, "...0000000000.........."},
        {"#", true, {}, "......##########......."},
        {"&", true, {}, "........&&&&&&&........"},
        {"&", true, {.roundWidthUp = true}, ".......&&&&&&&........."},
        {"1LMM", true, {}, "111111LLLLLLLLL........"},
    };
    // A byte beyond ASCII and a tab each come out as the space's cell, 4 columns wide. Seven
    // columns of & centre at (23 - 7) / 2 = 8, and with the width rounded up to 8 they start at 7.
    // The last case starts at the left edge and shows neither M.
    for (const auto& [text, big, style, seen] : cases) {
        settings.big = big;
        canvas = CBitmap(60, 30);
        font.drawBitmapText(context, kBox, text, style);
        EXPECT_EQ(topRow(kBox.left, kBox.right), seen);
    }
}

TEST_F(Lettering, AGlyphStartsTwoRowsIntoItsCellPlusTheOffset) {
    settings.big = true;
    font.drawBitmapText(context, kBox, "!", {.centerText = false, .glyphOffset = 4});
    // In the big size ! is the second cell, from row 24. Two rows scale to 3, and the offset adds
    // 4, which makes row 31.
    EXPECT_EQ(canvas.pixelAt({13, 0}) & 0xFFFF, 24 + 3 + 4);
    EXPECT_NE(canvas.pixelAt({13, 21}), 0xFF000000);
    // The glyph covers 22 rows, though the box has only 19, so the box's height does not cut it.
    EXPECT_EQ(canvas.pixelAt({13, 22}), 0xFF000000);
}

TEST_F(Lettering, ACellsTextIsWholeEvenWhereItIsTooWide) {
    font.drawCellText(context, kBox, "-100", CellInk::Normal);
    // The four glyphs take 6 + 4 + 7 + 7 = 24 columns, one more than the box. The range read
    // reaches past both edges to show that last column and the blanks around it.
    EXPECT_EQ(topRow(9, 35), ".------111100000000000000.");
}

TEST_F(Lettering, TheSettingsChooseTheStripOrTheSystemFont) {
    // A strip of 1536 rows holds 96 cells of 16. Each strip has a single colour, so one pixel
    // tells which was used.
    const CBitmap grey(16, 1536, {1, 1, 1}), dimGrey(16, 1536, {2, 2, 2}), orange(16, 1536, {3, 3, 3});
    settings = {
        .normalFont = true, .normalFontStrip = &grey, .normalDimFontStrip = &dimGrey, .highlightFontStrip = &orange};
    for (const auto& [ink, strip] :
         {std::pair{CellInk::Normal, &grey}, {CellInk::Dim, &dimGrey}, {CellInk::Highlight, &orange}}) {
        font.drawCellText(context, kBox, "M", ink);
        EXPECT_EQ(canvas.pixelAt(kBox.centre()), strip->pixelAt({0, 0}));
    }

    settings.normalText = true;
    canvas = CBitmap(60, 30);
    font.drawBitmapText(context, kBox, "II", {});
    // Strip glyphs begin in row 0, as the tests above show, so a black pixel there and a bright
    // one in row 9 mean that the system font drew the text.
    EXPECT_EQ(canvas.pixelAt({kBox.centre().x, 0}), 0xFF000000);
    EXPECT_GT(*std::max_element(canvas.row(9), canvas.row(10)), 0xFF808080);
}

} // namespace
} // namespace velmora
