#include "display_font.h"

#include "editor/layout/bitmap_font_metrics.h"

#include <array>
#include <cctype>
#include <cmath>
#include <map>
#include <sstream>

namespace velmora::skin {
namespace {

/// A glyph is drawn with a pen, so that it falls on whole pixels at any size. Blanks part its strokes, and a stroke
/// is a row of points of two digits each, the column and the row on the grid of `traceDisplayGlyph`.
struct Glyph {
    const char* strokes;
    int inkWidth = 0;  // where the advance less the usual gap does not suit
    bool fine = false; // too crowded for the big pen
};

// clang-format off
const std::map<char, Glyph> kGlyphs{
    {'!', {"0005 0808", 1}},
    {'"', {"0002 4042", 3, true}},
    {'#', {"1117 3137 0343 0545", 5, true}},
    {'$', {"41110203143445463707 2028", 5, true}},
    {'%', {"4008 0010110100 3747483837", 7, true}},
    {'&', {"48020110313206071845", 4, true}},
    {'\'', {"0002", 1}},
    {'(', {"40212748", 3}},
    {')', {"00212708", 3}},
    {'*', {"2125 0244 4204", 5, true}},
    {'+', {"2226 0444"}},
    {',', {"474809", 2}},
    {'-', {"0444", 4}},
    {'.', {"0848", 2}},
    {'/', {"4008"}},
    {'0', {"103041473818070110", 5}},
    {'1', {"012028", 3}},
    {'2', {"011030414334140508 0848"}},
    {'3', {"01103041433424 344547381807"}},
    {'4', {"000545 4048"}},
    {'5', {"400004344547381807"}},
    {'6', {"30100107183847453404"}},
    {'7', {"00404128"}},
    {'8', {"103041433414030110 3445473818070514"}},
    {'9', {"18384741301001031444"}},
    {':', {"0202 0707", 1}},
    {';', {"4242 474809", 2}},
    {'<', {"420446"}},
    {'=', {"0343 0545"}},
    {'>', {"024406"}},
    {'?', {"011030414225 2828"}},
    {'@', {"48080040452522", 3, true}},
    {'A', {"080110304148 0545"}},
    {'B', {"0434454738080030414334"}},
    {'C', {"4130100107183847"}},
    {'D', {"00304147380800"}},
    {'E', {"40000848 0434"}},
    {'F', {"400008 0434"}},
    {'G', {"41301001071838474424"}},
    {'H', {"0008 4048 0444"}},
    {'I', {"0040 2028 0848"}},
    {'J', {"4047381807"}},
    {'K', {"0008 401404 1448"}},
    {'L', {"000848"}},
    {'M', {"0800 002440 4048", 7}},
    {'N', {"0800 0147 4048"}},
    {'O', {"103041473818070110"}},
    {'P', {"08003041433404"}},
    {'Q', {"103041473818070110 2648"}},
    {'R', {"08003041433404 2448"}},
    {'S', {"413010010314344547381807"}},
    {'T', {"0040 2028"}},
    {'U', {"000718384740"}},
    {'V', {"002840", 7}},
    {'W', {"0008 082448 4840", 7}},
    {'X', {"00014748 40410708"}},
    {'Y', {"0002244240 2428"}},
    {'Z', {"004041070848"}},
    {'[', {"40000848", 3}},
    {'\\', {"0048"}},
    {']', {"00404808", 3}},
    {'^', {"022042", 3}},
    {'_', {"0848"}},
    {'`', {"0041", 2}},
    {'{', {"40212304252748"}},
    {'|', {"2028"}},
    {'}', {"00212344252708"}},
    {'~', {"04233443"}},
};
// clang-format on

/// The rows of a cell that a capital takes, and the pen that draws it.
struct CellMetrics {
    double top;
    double bottom;
    double pen;
    double chamfer;
};

constexpr CellMetrics kNormalCell{7, 16, 1, 1};
constexpr CellMetrics kBigCell{9, 23, 2, 2};

/// The big width for each normal one. An odd width has a middle stroke, for which the big pen needs an even one.
constexpr std::array kBigInkWidths{0, 2, 2, 4, 6, 8, 9, 10};

constexpr double kFinePen = 1.3;
constexpr double kDotLength = 0.01; // a stroke of no length would leave no mark

char capitalOf(char character) {
    return static_cast<char>(std::toupper(character));
}

int inkPixels(char character, layout::SkinSize size) {
    const int advance = layout::glyphWidths[layout::glyphIndex(character)];
    const int given = kGlyphs.at(capitalOf(character)).inkWidth;
    const int units = given > 0 ? given : advance - (advance > 6 ? 2 : 1);

    return size == layout::SkinSize::Big ? kBigInkWidths.at(units) : units;
}

} // namespace

Canvas& traceDisplayGlyph(Canvas& canvas, char character, const Rect& box, double chamfer) {
    const Point middle{box.left + std::ceil(box.width() / 2), box.centre().y};
    const double quarter = std::round(box.height() / 4);
    const std::array columns{box.left, box.left + chamfer, middle.x, box.right - chamfer, box.right};
    const std::array rows{box.top,    box.top + chamfer,   box.top + quarter,    middle.y - chamfer,
                          middle.y,   middle.y + chamfer,  box.bottom - quarter, box.bottom - chamfer,
                          box.bottom, box.bottom + chamfer};

    std::istringstream strokes(kGlyphs.at(capitalOf(character)).strokes);
    for (std::string stroke; strokes >> stroke;) {
        std::vector<Point> points;
        for (std::size_t i = 0; i < stroke.size(); i += 2)
            points.push_back({columns.at(stroke[i] - '0'), rows.at(stroke[i + 1] - '0')});
        if (points.size() == 2 && points[0].x == points[1].x && points[0].y == points[1].y)
            points[1].x += kDotLength;
        canvas.lines(points);
    }
    return canvas;
}

void drawFontCell(Canvas& cell, char character, Color ink, layout::SkinSize size) {
    if (!kGlyphs.contains(capitalOf(character)))
        return;
    CellMetrics metrics = size == layout::SkinSize::Big ? kBigCell : kNormalCell;
    if (kGlyphs.at(capitalOf(character)).fine)
        metrics.pen = std::min(metrics.pen, kFinePen);
    const Rect box =
        Rect{0, metrics.top, static_cast<double>(inkPixels(character, size)), metrics.bottom}.grown(-metrics.pen / 2);
    traceDisplayGlyph(cell, character, box, metrics.chamfer).stroke(ink.faded(0.13), metrics.pen + 2, LineEnd::Round);
    // Over that glow twice, so that the slanted strokes are as bright as the straight ones.
    for (const double strength : {1.0, 0.6})
        traceDisplayGlyph(cell, character, box, metrics.chamfer)
            .stroke(ink.faded(strength), metrics.pen, LineEnd::Square);
}

} // namespace velmora::skin
