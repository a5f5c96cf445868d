#pragma once

#include "canvas.h"

#include <string_view>

namespace velmora::skin {

enum class Weight { Medium, Bold };

/// How a line of printed text looks. The lengths are pixels.
struct Lettering {
    Weight weight = Weight::Medium;
    double capHeight = 0;
    double tracking = 0;
    double squeeze = 1; // the share of its natural width that the text takes

    double width(std::string_view text) const;
    /// Adds the outlines of `text`, from the left end of its baseline, to the canvas's path.
    Canvas& trace(Canvas& canvas, std::string_view text, Point origin) const;
};

} // namespace velmora::skin
