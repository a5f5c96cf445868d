#pragma once

#include "platform/gui/frame.h"

#include <png.h>

#include <cstdlib>

namespace velmora::test {

/// Writes an opaque bitmap as a PNG file.
inline bool savePng(const CBitmap& bitmap, const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = bitmap.getWidth();
    image.height = bitmap.getHeight();
    image.format = PNG_FORMAT_BGRA;
    return png_image_write_to_file(&image, path.c_str(), 0, bitmap.row(0), 0, nullptr) != 0;
}

/// Repaints the frame and, when VELMORA_SCREENSHOTS names a folder, saves it there for a person to look at.
inline void screenshot(CFrame& frame, const std::string& name) {
    frame.repaint();
    if (const char* folder = std::getenv("VELMORA_SCREENSHOTS"))
        savePng(frame.pixels(), std::string(folder) + '/' + name + (frame.getScale() > 1 ? "-big.png" : ".png"));
}

/// Whether repainting only what is dirty gives the same pixels as repainting everything.
inline bool repaintsCompletely(CFrame& frame) {
    frame.repaint();
    const CBitmap incremental = frame.pixels();
    frame.setDirty();
    frame.repaint();
    return incremental == frame.pixels();
}

} // namespace velmora::test
