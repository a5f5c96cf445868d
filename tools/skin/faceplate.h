#pragma once

#include "clearance.h"
#include "editor/layout/layout_entry.h"
#include "lettering.h"
#include "theme.h"

#include <limits>
#include <map>
#include <span>

namespace velmora::skin {

enum class Side { Below, Above, Left, Right };
enum class Align { Left, Centre, Right };

/// How a printed text looks, in units.
struct TextStyle {
    Color color = kCaption;
    Weight weight = Weight::Medium;
    double capHeight = 7;
    double tracking = 0.3;
    double maxWidth = std::numeric_limits<double>::infinity(); // a longer text is squeezed

    constexpr TextStyle within(double width) const { return {color, weight, capHeight, tracking, width}; }
};

inline constexpr TextStyle kNoteStyle{kNote};

constexpr TextStyle titleStyle(Color color) {
    return {color, Weight::Bold, 8, 1};
}

/// The text that names a control, and on which side of it.
struct Caption {
    std::string_view text = "";
    Side side = Side::Below;
    TextStyle style = {};
};

/// The captions of the knobs of a layout table.
using KnobCaptions = std::map<Param, std::string_view>;

/// A well that leaves a margin beside text that starts at the very edge of `box`.
constexpr layout::LayoutBox widened(const layout::LayoutBox& box, int left, int right) {
    return {box.tag, box.x - left, box.y, left + box.width + right, box.height};
}

const layout::LayoutEntry& entryOf(std::span<const layout::LayoutEntry> table, Param param);

/// A background being drawn, as large as the window. It knows where its controls will stand, places the captions
/// beside them, and refuses to hand out an image on which a caption cannot be read.
/// Controls are placed as their layout tables say; everything else is given in units from the window's corner.
class Faceplate {
public:
    explicit Faceplate(layout::SkinSize size);

    /// A copy to draw a panel on, where the places of controls count from the panel's corner.
    Faceplate forPanel(const layout::PixelRect& panel) const;

    layout::SkinSize size() const { return skinSize; }
    double scale() const { return layout::scaleOf(skinSize); }
    Canvas& canvas() { return image; }
    Point pixels(Point units) const;
    Rect pixels(const Rect& units) const;
    /// A rectangle of the panel, in the window's pixels.
    Rect inWindow(const layout::PixelRect& rect) const;

    /// Outlines run clockwise.
    void plate(const std::vector<Point>& outline);
    void plate(const Rect& area) { plate(area.corners()); }
    void hollow(const std::vector<Point>& outline);
    void hollow(const Rect& area) { hollow(area.corners()); }

    /// Prints a text with its baseline through `anchor`, and returns the pixels it takes.
    Rect text(std::string_view text, Point anchor, Align align = Align::Left, const TextStyle& style = {});
    /// A section's title, followed by a rule as far as `ruleEnd`.
    void title(std::string_view text, Point anchor, Color color, double ruleEnd = 0);
    /// The title of a section that the signal passes, whose rule is an arrow that points to the next.
    void signalTitle(std::string_view text, Point anchor, double arrowEnd, std::string_view next = "");
    /// The title of a group within a section.
    void heading(std::string_view text, Point anchor, double ruleEnd);
    /// A title that reads upwards.
    void sideTitle(std::string_view text, Point centre, Color color);

    void control(const layout::LayoutEntry& entry, const Caption& caption = {});
    void knobs(std::span<const layout::LayoutEntry> table, const KnobCaptions& captions);
    void display(const layout::LayoutBox& box, const Caption& caption = {});
    /// A display whose caption is level with that of the knob beside it.
    void display(const layout::LayoutBox& box, std::string_view caption, const layout::LayoutEntry& knob);
    /// Prints a caption beside any area, given in pixels.
    void label(const Rect& area, const Caption& caption);

    /// The window's or the panel's image. Throws if a caption is in the way of something.
    Canvas finish() const;

private:
    std::vector<Point> pixels(std::vector<Point> outline) const;
    Rect solidArea(const layout::LayoutEntry& entry) const;
    Lettering letteringOf(const TextStyle& style, std::string_view text) const;
    Rect print(std::string_view text, Point anchorPixels, Align align, const TextStyle& style);
    void rule(const Rect& after, double endPixels, Color color);

    layout::SkinSize skinSize;
    layout::PixelRect part; // of the window
    Canvas image;
    Clearance clearance;
};

} // namespace velmora::skin
