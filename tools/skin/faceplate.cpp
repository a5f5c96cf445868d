/*
 * Draws a window's background from measures in units and keeps, beside the image, a record of
 * where captions and controls stand. The constructor paints the chassis; plates, titles, controls
 * and displays are then added in any order that paints well, and nearly all lettering passes
 * through letteringOf and print, which also enters it in the record. The image covers the whole
 * window even for a panel: only `part` differs, which shifts the places of controls and decides
 * what finish cuts out. finish comes last, because it judges the record before it gives out an
 * image.
 */
#include "faceplate.h"

#include "button_art.h"
#include "control_images.h"
#include "surfaces.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace velmora::skin {
namespace {

using namespace layout;

constexpr double kGapAboveOrBelow = 3;
constexpr double kGapBeside = 4;
constexpr double kRuleGap = 6;

} // namespace

// The reference points into the caller's table, so the table has to outlive it. If a tag occurs
// twice, the first entry wins.
const LayoutEntry& entryOf(std::span<const LayoutEntry> table, Param param) {
    const auto entry = std::ranges::find(table, param, [](const LayoutEntry& each) { return each.tag.param(); });
    if (entry == table.end())
        throw std::runtime_error("no control has the tag " + std::to_string(indexOf(param)));
    return *entry;
}

// The order of the fields matters here: `part` is worked out from `skinSize`, and `image` takes
// its size from `part`.
Faceplate::Faceplate(SkinSize size)
    : skinSize(size),
      part(pixelsAt({}, framePixels(SkinImage::MainBackground, size), size)),
      image({part.width(), part.height()}) {
    drawChassis(image, scale());
}

// The copy takes over both the pixels and the clearance record as they are now, so the main screen
// must be drawn before a panel is taken from it. What is drawn on the copy leaves this face as it
// was.
Faceplate Faceplate::forPanel(const PixelRect& panel) const {
    Faceplate copy(skinSize);
    copy.image.paste(image, {});
    copy.clearance = clearance;
    copy.part = panel;
    return copy;
}

// Rounding down each edge, rather than a width, keeps neighbours joined. At a scale of 1.5, units
// 3 to 5 become pixels 4 to 7, and units 5 to 7 become 7 to 10, with neither a gap nor an overlap.
Point Faceplate::pixels(Point units) const {
    return {std::floor(units.x * scale()), std::floor(units.y * scale())};
}

Rect Faceplate::pixels(const Rect& units) const {
    const Point first = pixels(Point{units.left, units.top});
    const Point last = pixels(Point{units.right, units.bottom});
    return {first.x, first.y, last.x, last.y};
}

std::vector<Point> Faceplate::pixels(std::vector<Point> outline) const {
    for (Point& corner : outline)
        corner = pixels(corner);
    return outline;
}

Rect Faceplate::inWindow(const PixelRect& rect) const {
    const double x = part.left;
    const double y = part.top;
    return {x + rect.left, y + rect.top, x + rect.right, y + rect.bottom};
}

void Faceplate::plate(const std::vector<Point>& outline) {
    drawPlate(image, pixels(outline), scale());
}

void Faceplate::hollow(const std::vector<Point>& outline) {
    drawHollow(image, pixels(outline), scale());
}

Lettering Faceplate::letteringOf(const TextStyle& style, std::string_view text) const {
    // Capitals of whole pixels keep their level strokes sharp.
    Lettering lettering{style.weight, std::floor(style.capHeight * scale()), style.tracking * scale()};
    // The width is measured while `squeeze` is still 1, so it is the natural one. A text of 50
    // pixels with room for 40 gets 0.8; a shorter one stays at 1 and is not stretched.
    lettering.squeeze = std::min(1.0, style.maxWidth * scale() / lettering.width(text));
    return lettering;
}

Rect Faceplate::print(std::string_view text, Point anchorPixels, Align align, const TextStyle& style) {
    const Lettering lettering = letteringOf(style, text);
    const double width = lettering.width(text);
    // The share of the width that lies left of the anchor. A text 40 pixels wide at x = 100 starts
    // at 100, 80 or 60.
    const double share = align == Align::Left ? 0 : align == Align::Centre ? 0.5 : 1;
    const Point origin{anchorPixels.x - share * width, std::round(anchorPixels.y)};
    // The shadow, a pixel lower, has to come before the text that covers it.
    lettering.trace(image, text, origin + Point{0, 1}).fill(kBlack.faded(0.45));
    lettering.trace(image, text, origin).fill(style.color);

    // The area reaches from the baseline to the top of the capitals, so strokes below the baseline
    // are not counted.
    const Rect area{origin.x, origin.y - lettering.capHeight, origin.x + width, origin.y};
    clearance.addCaption(text, area);
    return area;
}

Rect Faceplate::text(std::string_view text, Point anchor, Align align, const TextStyle& style) {
    return print(text, pixels(anchor), align, style);
}

void Faceplate::rule(const Rect& after, double endPixels, Color color) {
    const double top = std::floor(after.centre().y);
    const Rect line{std::round(after.right + kRuleGap * scale()), top, std::round(endPixels), top + 1};
    // An end left of the start draws nothing. The default `ruleEnd` of title, 0, relies on this to
    // leave out the rule.
    if (line.width() > 0)
        image.rect(line).fill(color);
}

void Faceplate::title(std::string_view text, Point anchor, Color color, double ruleEnd) {
    rule(this->text(text, anchor, Align::Left, titleStyle(color)), ruleEnd * scale(), color.faded(0.4));
}

void Faceplate::signalTitle(std::string_view text, Point anchor, double arrowEnd, std::string_view next) {
    const Rect name = this->text(text, anchor, Align::Left, titleStyle(kSound));
    const double radius = 3.5 * scale();
    double end = arrowEnd * scale();
    // The next section's name is set against the arrow's end first, because its left edge then
    // decides where the arrow must stop.
    if (!next.empty())
        end = print(next, {end, name.bottom}, Align::Right, kNoteStyle).left - kGapBeside * scale();
    rule(name, end - radius, kSound.faded(0.6));
    // The half pixel puts the arrowhead on the middle of the rule, which is one pixel high.
    drawArrowhead(image, {end - radius * 0.75, std::floor(name.centre().y) + 0.5}, radius, Direction::Right, kSound);
}

void Faceplate::heading(std::string_view text, Point anchor, double ruleEnd) {
    rule(this->text(text, anchor, Align::Left, {kNote, Weight::Bold, 7, 0.8}), ruleEnd * scale(), kWhite.faded(0.13));
}

void Faceplate::sideTitle(std::string_view text, Point centre, Color color) {
    const Lettering lettering = letteringOf(titleStyle(color), text);
    // letteringOf gives a capital height of whole pixels, so the cast loses nothing; the width is
    // rounded up so that the last letter is not cut.
    Canvas line({static_cast<int>(std::ceil(lettering.width(text))), static_cast<int>(lettering.capHeight)});
    lettering.trace(line, text, {0, lettering.capHeight}).fill(color);

    const Canvas upright = line.turnedLeft();
    const Point middle = upright.bounds().centre();
    // Whole pixels for the corner keep the turned letters as sharp as they were drawn.
    const Point corner = pixels(centre) - Point{std::floor(middle.x), std::floor(middle.y)};
    image.paste(upright, corner);
    clearance.addCaption(text, upright.bounds().moved(corner));
}

void Faceplate::label(const Rect& area, const Caption& caption) {
    const auto& [text, side, style] = caption;
    // This also keeps empty texts from print: their width is minus the tracking, which would make
    // the squeeze negative.
    if (text.empty())
        return;
    const double height = letteringOf(style, text).capHeight;
    // print wants a baseline, so a caption at the side goes half its height below the centre.
    // Below an area that ends at 100, with a gap of 3 and capitals of 7, the baseline is 110 and
    // the letters fill 103 to 110.
    const double level = area.centre().y + height / 2;
    const double vertical = std::floor(kGapAboveOrBelow * scale());
    const double beside = kGapBeside * scale();
    switch (side) {
    case Side::Below: print(text, {area.centre().x, area.bottom + vertical + height}, Align::Centre, style); break;
    case Side::Above: print(text, {area.centre().x, area.top - vertical}, Align::Centre, style); break;
    case Side::Left: print(text, {area.left - beside, level}, Align::Right, style); break;
    case Side::Right: print(text, {area.right + beside, level}, Align::Left, style); break;
    }
}

// An image is mostly smaller than its frame, and a caption keeps its distance from what can be seen.
Rect Faceplate::solidArea(const LayoutEntry& entry) const {
    const Rect frame = inWindow(pixelsOf(entry, skinSize));
    return drawControlFrame(entry.image, skinSize, 0).solidBounds().moved({frame.left, frame.top});
}

void Faceplate::control(const LayoutEntry& entry, const Caption& caption) {
    const Rect solid = solidArea(entry);
    clearance.addControl(solid);
    label(solid, caption);
}

// Each knob of the table needs a caption that is not empty, so a knob added to a layout cannot go
// unnamed. A caption whose tag is not in the table goes unnoticed.
void Faceplate::knobs(std::span<const LayoutEntry> table, const KnobCaptions& captions) {
    for (const LayoutEntry& knob : table) {
        const auto caption = captions.find(knob.tag.param());
        if (caption == captions.end() || caption->second.empty())
            throw std::runtime_error("the knob of tag " + std::to_string(knob.tag) + " has no caption");
        control(knob, {caption->second});
    }
}

void Faceplate::display(const LayoutBox& box, const Caption& caption) {
    const Rect glass = inWindow(pixelsOf(box, skinSize));
    drawWell(image, glass, scale());
    clearance.addControl(glass.grown(1));
    label(glass.grown(1), caption);
}

// Stretching the area down to the knob's visible bottom gives this caption the baseline that
// control gives the knob's own, as long as both use the default side and style.
void Faceplate::display(const LayoutBox& box, std::string_view caption, const LayoutEntry& knob) {
    display(box);
    Rect area = inWindow(pixelsOf(box, skinSize));
    area.bottom = solidArea(knob).bottom;
    label(area, {caption});
}

// Gathers all the faults before it throws, so that one run reports every caption to be moved.
Canvas Faceplate::finish() const {
    std::string report;
    for (const std::string& fault : clearance.faults())
        report += "\n  " + fault;
    if (!report.empty())
        throw std::runtime_error("captions are in the way:" + report);
    return image.cropped(part);
}

} // namespace velmora::skin
