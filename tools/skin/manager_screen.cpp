/*
 * Draws the program manager: a large plate with one display well for each column of programs, and
 * below it a strip with the morph and back buttons. The grid's size and cells come from the
 * layout, so the wells follow any change there.
 */
#include "backgrounds.h"

#include "editor/layout/manager_screen.h"

namespace velmora::skin {

using namespace layout;

void drawManagerScreen(Faceplate& face) {
    face.plate(Rect{17, 6, 983, 555});
    face.title("PROGRAM MANAGER", {33, 24}, kNeutral, 820);
    face.text("CLICK A PROGRAM TO SELECT IT", {967, 24}, Align::Right, kNoteStyle);
    for (int column = 0; column < kManagerColumnCount; ++column) {
        // Cells are numbered down each column, so column 1 begins at index kManagerRowCount.
        const LayoutBox first = managerCell(column * kManagerRowCount);
        face.display(widened({first.tag, first.x, first.y - 1, first.width, kManagerList.height + 4}, 2, 2));
    }

    face.plate(Rect{17, 557, 983, 595});
    face.control(kStoreMorphAButton, {"STORE AS MORPH A", Side::Right});
    face.display(kStoredMorphADisplay);
    face.control(kStoreMorphBButton, {"STORE AS MORPH B", Side::Right});
    face.display(kStoredMorphBDisplay);
    face.control(kManagerBackButton, {"BACK", Side::Left});
}

} // namespace velmora::skin
