#pragma once

#include "canvas.h"
#include "editor/layout/skin_images.h"

namespace velmora::skin {

/// One frame of any image that is not a background.
Canvas drawControlFrame(layout::SkinImage image, layout::SkinSize size, int index);

/// All its frames, one above the other.
Canvas drawControlImage(layout::SkinImage image, layout::SkinSize size);

} // namespace velmora::skin
