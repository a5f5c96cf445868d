/*
 * Draws the fixed artwork of the arpeggiator panel: its plate, the captions of menus, switches and
 * knobs, and the lines of the step grid. The grid takes its geometry from the same cell function
 * as the layout and works in window pixels, while the rest of the panel uses unscaled layout
 * coordinates.
 */
#include "backgrounds.h"

#include "editor/layout/arp_grid.h"
#include "editor/layout/arp_panel.h"

namespace velmora::skin {
namespace {

using namespace layout;

// Indexed by row number, so the order has to match `ArpRow`.
constexpr std::array<std::string_view, kArpRowCount> kRowCaptions{"STEP", "TIE", "SLIDE", "TUNE", "VEL", "FREE"};
constexpr int kStepsPerBeat = 4;

/// The lines run in the gaps between the cells, which the display fills itself.
void drawGrid(Faceplate& face) {
    constexpr Color kLine = rgb(ControlPalette::kArpFrame);
    // Cells are measured from the display's corner, so the lines below add the grid's left or top
    // to them.
    const Rect grid = face.inWindow(pixelsOf(kArpDisplay, face.size()));
    const auto cellAt = [&](int row, int step) { return arpCell(static_cast<ArpRow>(row), step, face.size()); };
    face.display(kArpDisplay);

    for (int row = 0; row < kArpRowCount; ++row) {
        const double top = grid.top + cellAt(row, 0).top;
        // One pixel high, just above the row; the lines of the first two rows are drawn at full
        // strength.
        face.canvas().rect({grid.left, top - 1, grid.right, top}).fill(kLine.faded(row < 2 ? 1 : 0.55));
        face.label({grid.left - 1, top, grid.right, top + (kArpRowPitch - 1) * face.scale()},
                   {kRowCaptions[row], Side::Left});
    }
    // Starts at 1, as the first step needs no line on its left. Step 4 is on a beat, so its line
    // is brighter and starts at the grid's top; that of step 5 starts at the first row.
    for (int step = 1; step < kArpStepCount; ++step) {
        const double left = grid.left + cellAt(0, step).left - 2;
        const bool onBeat = step % kStepsPerBeat == 0;
        face.canvas()
            .rect({left, onBeat ? grid.top : grid.top + cellAt(0, step).top, left + 1, grid.bottom})
            .fill(onBeat ? kLine.mixed(kDisplayInk, 0.2) : kLine.faded(0.55));
    }
}

} // namespace

void drawArpPanel(Faceplate& face) {
    face.plate({{17, 350}, {252, 350}, {252, 355}, {404, 355}, {404, 347}, {522, 347}, {522, 595}, {17, 595}});
    face.title("ARPEGGIATOR", {25, 363}, kModulation, 245);
    face.control(kToModButton);

    face.display(kArpStepsMenu, {"STEPS"});
    face.display(kArpSpeedMenu, {"SPEED"});
    face.display(kArpModeMenu, {"MODE"});
    face.display(kArpOctavesMenu, {"OCTAVES"});
    face.display(kTiedModeButton, {"TIE MODE"});
    face.display(kSnapshotMenu, {"SNAPSHOT"});
    drawGrid(face);

    face.control(kArpSyncSwitch, {"SYNC"});
    face.control(kArpLatchSwitch, {"LATCH"});
    face.control(kArpFileMenu, {"FILE"});
    face.control(kArpKeyEntrySwitch, {"KEY ENTRY"});
    // Drawn before the knobs, so that they lie on top of it.
    face.hollow(Rect{138, 547, 391, 591});
    face.knobs(arpKnobLayout, {{Param::ArpNoteLength, "LENGTH"},
                               {Param::ArpSwing, "SWING"},
                               {Param::ArpSlide, "SLIDE"},
                               {Param::ArpVelocityMix, "VEL / KEYB"}});
    // Both hints end 8 units inside the plate's right edge at 522.
    face.text("DRAG A VALUE TO SET IT", {514, 566}, Align::Right, kNoteStyle);
    face.text("CTRL-CLICK RESETS IT", {514, 579}, Align::Right, kNoteStyle);
}

} // namespace velmora::skin
