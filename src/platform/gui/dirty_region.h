#pragma once

#include "platform/os/geometry.h"

#include <utility>
#include <vector>

namespace velmora {

/// The parts of a window that wait to be repainted, as rectangles that do not overlap.
class DirtyRegion {
public:
    void add(CRect area) {
        if (area.empty())
            return;
        while (const auto other = findOverlap(area)) {
            area = area.united(*other);
            *other = areas.back();
            areas.pop_back();
        }
        areas.push_back(area);
    }

    std::vector<CRect> take() { return std::exchange(areas, {}); }

private:
    CRect* findOverlap(const CRect& area) {
        const auto found = std::ranges::find_if(areas, [&](const CRect& other) { return other.overlaps(area); });
        return found != areas.end() ? &*found : nullptr;
    }

    std::vector<CRect> areas;
};

} // namespace velmora
