/*
 * Draws the two panels that take the same place at the lower right, PRESET and ADVANCED. Both
 * begin with the same plate, and each has a button leading to the other. The preset panel adds the
 * program and bank controls, the variations and the morph section, while the advanced panel holds
 * oversampling, shapes and strum.
 */
#include "backgrounds.h"

#include "editor/layout/advanced_panel.h"
#include "editor/layout/preset_panel.h"

namespace velmora::skin {
namespace {

using namespace layout;

void drawPlateWithTitle(Faceplate& face, std::string_view title) {
    // The step at x 910 fits under the PLAY MODE plate in main_screen.cpp, whose lower edge
    // changes from 366 to 361 at x 908. Changing one outline means changing the other.
    face.plate({{755, 368}, {910, 368}, {910, 363}, {983, 363}, {983, 564}, {755, 564}});
    face.title(title, {763, 381}, kNeutral, 905);
}

void drawProgramAndBank(Faceplate& face) {
    face.display(kProgramMenu);
    face.control(kProgramDownButton);
    face.control(kProgramUpButton);
    face.heading("BANK", {763, 423}, 973);
    face.display(kBankMenu);
    face.control(kBankDownButton);
    face.control(kBankUpButton);
}

void drawMorph(Faceplate& face) {
    face.heading("MORPH", {763, 512}, 828);
    face.control(kGeneratedPresetButton, {"GEN", Side::Above});
    // The preset knobs are taken by position: entry 0 is the morph knob and entry 1 the variation
    // knob. Reordering the table would swap their captions.
    face.control(presetKnobLayout[0], {"A - B", Side::Above});
    // The two menus overlap, so they share one well.
    face.display({kMorphAMenu.tag, kMorphAMenu.x, kMorphAMenu.y, kMorphAMenu.width,
                  kMorphBMenu.y + kMorphBMenu.height + 2 - kMorphAMenu.y});
    // The shared well gets no caption of its own, so each letter is placed from its menu's
    // rectangle at the current size, shifted by 2 and 1.
    face.label(face.inWindow(pixelsOf(kMorphAMenu, face.size())).moved({2, 1}), {"A", Side::Right});
    face.label(face.inWindow(pixelsOf(kMorphBMenu, face.size())).moved({2, 1}), {"B", Side::Right});
}

} // namespace

void drawPresetPanel(Faceplate& face) {
    drawPlateWithTitle(face, "PRESET");
    face.control(kToAdvancedButton);
    drawProgramAndBank(face);

    face.control(kEditedPresetButton, {"EDIT"});
    face.control(kOriginalPresetButton, {"ORIG"});
    face.control(kFileMenu, {"FILE"});
    face.control(kEcsMenu, {"ECS"});
    face.control(kManagerButton, {"MANAGER", Side::Right});

    face.hollow(Rect{834, 460, 899, 523});
    face.control(presetKnobLayout[1], {"VARIATION"});
    // Each variation button is itself an array with one entry for each editor size.
    for (const auto& button : kVariationButtons)
        face.control(button[face.size()]);
    drawMorph(face);
}

void drawAdvancedPanel(Faceplate& face) {
    drawPlateWithTitle(face, "ADVANCED");
    face.control(kToPresetButton);
    // The hollow is painted before the oversampling controls so that it doesn't cover them.
    face.hollow(Rect{864, 388, 978, 431});
    face.display(kOversamplingMenu, {"OVERSAMPLE"});
    face.control(kOversamplingFilterSwitch, {"FILTER"});
    face.heading("SHAPES", {763, 450}, 975);
    face.heading("STRUM", {763, 513}, 975);
    face.control(kStrumSyncSwitch, {"SYNC"});
    face.text("PLAYS THE NOTES OF A CHORD", {975, 534}, Align::Right, kNoteStyle);
    face.text("ONE AFTER THE OTHER", {975, 547}, Align::Right, kNoteStyle);
    face.knobs(advancedKnobLayout, {{Param::AnalogDrift, "ANALOG"},
                                    {Param::GlobalTuning, "TUNING"},
                                    {Param::AttackShape, "ATTACK"},
                                    {Param::DecayReleaseShape, "DECAY / RELEASE"},
                                    {Param::VelocityShape, "VELOCITY"},
                                    {Param::StrumTime, "TIME"}});
}

} // namespace velmora::skin
