#pragma once

#include "canvas.h"

#include <string>
#include <string_view>
#include <vector>

namespace velmora::skin {

/// Remembers where a screen's captions and controls lie, to find the captions that cannot be read.
class Clearance {
public:
    void addControl(const Rect& area) { controls.push_back(area); }
    void addCaption(std::string_view text, const Rect& area) { captions.push_back({std::string(text), area}); }

    /// A line for each caption that lies under a control or touches another caption.
    std::vector<std::string> faults() const;

private:
    struct Caption {
        std::string text;
        Rect area;
    };

    std::vector<Rect> controls;
    std::vector<Caption> captions;
};

} // namespace velmora::skin
