#pragma once

#include "editor/layout/geometry.h"
#include "params/param_id.h"

#include <algorithm>

// The arpeggiator's step grid. Pixels count from the corner of `kArpDisplay`.

namespace velmora::layout {

enum class ArpRow { Step, Tie, Slide, Transpose, Velocity, Free };

inline constexpr int kArpRowCount = 6;
inline constexpr int kArpColumnPitch = 25;
inline constexpr int kArpRowPitch = 20;
inline constexpr Extent kArpHeader{403, 17};

constexpr PixelRect arpCell(ArpRow row, int step, SkinSize size) {
    constexpr int kMargin = 2;
    constexpr int kCellHeight = 15;
    const int column = scaled(kArpColumnPitch * step, size) + (size == SkinSize::Big ? 4 : 0);
    const int top = kArpRowPitch * (static_cast<int>(row) + 1);
    return {column + scaled(kMargin, size), scaled(top, size), column + scaled(kArpColumnPitch - kMargin, size),
            scaled(top + kCellHeight, size)};
}

/// Where the strip that marks the playing step is shown.
constexpr PixelRect arpHeaderRect(SkinSize size) {
    return {0, 0, scaled(kArpHeader.width, size), scaled(kArpHeader.height, size)};
}

/// The row of `SkinImage::ArpHeader` at which the frame for `step` begins.
constexpr int arpHeaderOffset(int step, SkinSize size) {
    return scaled(kArpHeader.height * step, size);
}

constexpr int arpStepAt(int x, SkinSize size) {
    return std::clamp(static_cast<int>(static_cast<float>(x) / (kArpColumnPitch * scaleOf(size))), 0,
                      kArpStepCount - 1);
}

/// The header counts as part of the first row.
constexpr ArpRow arpRowAt(int y, SkinSize size) {
    const int row = (y - scaled(kArpHeader.height, size)) / scaled(kArpRowPitch, size);
    return static_cast<ArpRow>(std::clamp(row, 0, kArpRowCount - 1));
}

} // namespace velmora::layout
