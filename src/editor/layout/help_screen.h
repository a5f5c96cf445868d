#pragma once

#include "editor/layout/skin_images.h"

// The help screen, on `SkinImage::HelpBackground`. Its text is as large in both skins, so these are pixels.

namespace velmora::layout {

inline constexpr int kHelpTitleHeight = 20;
/// The width of the paging arrow at each end of the title bar.
inline constexpr int kHelpArrowWidth = 20;

} // namespace velmora::layout
