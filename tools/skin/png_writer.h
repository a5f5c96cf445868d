#pragma once

#include "canvas.h"

#include <string>

namespace velmora::skin {

/// The canvas as a PNG file that is quick to decode.
std::string encodePng(const Canvas& canvas);

} // namespace velmora::skin
