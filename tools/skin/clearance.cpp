/*
 * Checks recorded captions against the controls and against each other, and returns the clashes as
 * readable lines.
 */
#include "clearance.h"

#include <algorithm>

namespace velmora::skin {
namespace {

constexpr double kCaptionGap = 2; // pixels

} // namespace

std::vector<std::string> Clearance::faults() const {
    std::vector<std::string> found;
    for (auto caption = captions.begin(); caption != captions.end(); ++caption) {
        const Rect& area = caption->area;
        const std::string name = '"' + caption->text + "\" at " + std::to_string(static_cast<int>(area.left)) + ", " +
                                 std::to_string(static_cast<int>(area.top));
        if (std::ranges::any_of(controls, [&](const Rect& control) { return control.overlaps(area); }))
            found.push_back(name + " lies under a control");
        // Looks only at later captions, so a pair is reported once. Overlap is strict: if one
        // caption ends at 10, a neighbour starting at 12 passes and one at 11 does not.
        for (auto other = caption + 1; other != captions.end(); ++other) {
            if (other->area.overlaps(area.grown(kCaptionGap)))
                found.push_back(name + " touches \"" + other->text + '"');
        }
    }
    return found;
}

} // namespace velmora::skin
