#pragma once

#include "editor/layout/layout_entry.h"

// The program manager, on `SkinImage::ManagerBackground`, which has the wells and the captions of these controls.

namespace velmora::layout {

inline constexpr int kManagerColumnCount = 4;
inline constexpr int kManagerRowCount = kProgramCount / kManagerColumnCount;
inline constexpr int kManagerColumnPitch = 236;
inline constexpr Extent kManagerCell{224, 16};
inline constexpr int kManagerListWidth = (kManagerColumnCount - 1) * kManagerColumnPitch + kManagerCell.width;
inline constexpr int kManagerListHeight = kManagerRowCount * kManagerCell.height;

/// The list of all programs, column after column.
inline constexpr LayoutBox kManagerList{EditorTag::NoParameter, 34, 34, kManagerListWidth, kManagerListHeight};

/// The place of one program's label, counted from the window's corner.
constexpr LayoutBox managerCell(int program) {
    return {EditorTag::NoParameter, kManagerList.x + program / kManagerRowCount * kManagerColumnPitch,
            kManagerList.y + program % kManagerRowCount * kManagerCell.height, kManagerCell.width, kManagerCell.height};
}

// Each button stores the selected program, and the display beside it names the stored one.
inline constexpr LayoutEntry kStoreMorphAButton{EditorTag::NoParameter, 30, 563, SkinImage::Led};
inline constexpr LayoutBox kStoredMorphADisplay{EditorTag::NoParameter, 150, 566, 200};
inline constexpr LayoutEntry kStoreMorphBButton{EditorTag::NoParameter, 386, 563, SkinImage::Led};
inline constexpr LayoutBox kStoredMorphBDisplay{EditorTag::NoParameter, 506, 566, 200};
inline constexpr LayoutEntry kManagerBackButton{EditorTag::NoParameter, 944, 563, SkinImage::Led};

} // namespace velmora::layout
