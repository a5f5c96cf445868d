/*
 * Draws the modulation panel: three plates side by side for the envelopes, the LFOs and the
 * matrix, then the rows of buttons that lie on them. Plates, hollows and captions come from one
 * function for each section, while placeAll adds the buttons without captions. Menus whose layout
 * differs between editor sizes are arrays indexed by the Faceplate's size.
 */
#include "backgrounds.h"

#include "editor/layout/mod_panel.h"

namespace velmora::skin {
namespace {

using namespace layout;

void drawEnvelopes(Faceplate& face) {
    // The upper edges of the three plates, at 350, 355 and 347, follow the lower edges of the
    // PITCH LFO and PITCH BEND plates in main_screen.cpp with a gap of 2, so they can't be moved
    // alone.
    face.plate(Rect{17, 350, 252, 595});
    face.title("ENVELOPE", {25, 376}, kModulation);
    face.hollow(Rect{22, 440, 174, 590});
    face.hollow(Rect{179, 440, 247, 590});
    face.knobs(freeEnvKnobLayout, {{Param::Env1Attack, "ATTACK"},
                                   {Param::Env1Decay, "DECAY"},
                                   {Param::Env1Sustain, "SUSTAIN"},
                                   {Param::Env1Fade, "FADE"},
                                   {Param::Env1Release, "RELEASE"},
                                   {Param::Env1VelocityToSpeed, "VEL > TIME"},
                                   {Param::Env1KeyToSpeed, "KEY > TIME"},
                                   {Param::Env1Amount, "AMOUNT 1"},
                                   {Param::Env2Amount, "AMOUNT 2"},
                                   {Param::EnvAmountControl, "CONTROL"}});
    // The first index is the destination and the second the editor size. DEST 1 therefore uses
    // index 0.
    face.display(kFreeEnvDestMenus[0][face.size()], {"DEST 1"});
    face.display(kFreeEnvModSourceMenu[face.size()], "SOURCE", entryOf(freeEnvKnobLayout, Param::EnvAmountControl));
    face.display(kFreeEnvDestMenus[1][face.size()], {"DEST 2"});
    face.control(kFreeEnvSyncSwitch, {"SYNC"});
}

void drawLfos(Faceplate& face) {
    face.plate(Rect{254, 355, 402, 595});
    face.title("LFO", {260, 376}, kModulation);
    face.hollow(Rect{259, 440, 397, 590});
    face.knobs(freeLfoKnobLayout, {{Param::Lfo1Speed, "SPEED"},
                                   {Param::Lfo1Amount, "AMOUNT 1"},
                                   {Param::Lfo2Amount, "AMOUNT 2"},
                                   {Param::LfoAmountControl, "CONTROL"}});
    face.display(kFreeLfoSpeedDisplay[face.size()]);
    face.control(kFreeLfoSyncSwitch, {"SYNC"});
    face.display(kFreeLfoWaveMenu, {"WAVE"});
    face.display(kFreeLfoModeMenu, {"MODE"});
    face.display(kFreeLfoDestMenus[0][face.size()], {"DEST 1"});
    // The caption takes its height from the CONTROL knob, as the envelope's SOURCE does from its
    // own.
    face.display(kFreeLfoModSourceMenu[face.size()], "SOURCE", entryOf(freeLfoKnobLayout, Param::LfoAmountControl));
    face.display(kFreeLfoDestMenus[1][face.size()], {"DEST 2"});
}

void drawMatrix(Faceplate& face) {
    face.plate(Rect{404, 347, 522, 595});
    face.title("MATRIX", {411, 363}, kModulation);
    face.control(kToArpButton);
    face.heading("SLOT", {411, 380}, 514);
    face.hollow(Rect{407, 440, 519, 590});
    face.display(kModSlotSourceMenu[face.size()], {"SOURCE"});
    face.control(kModAmountKnob, {"AMT"});
    face.display(kModSlotDestMenu[face.size()], {"DEST"});
    face.control(kModAmountControlKnob, {"CTRL"});
    // The knob is a single layout entry here, so it is passed directly instead of being looked up
    // with entryOf.
    face.display(kModSlotModSourceMenu[face.size()], "CTRL SOURCE", kModAmountControlKnob);
}

void placeAll(Faceplate& face, std::span<const LayoutEntry> controls) {
    for (const LayoutEntry& control : controls)
        face.control(control);
}

} // namespace

// The buttons must follow the three sections, whose plates would otherwise be painted over them.
void drawModPanel(Faceplate& face) {
    drawEnvelopes(face);
    drawLfos(face);
    drawMatrix(face);

    // The bypass switches show the numbers of the buttons beside them.
    placeAll(face, kEnvSelectButtons);
    placeAll(face, kLfoSelectButtons);
    placeAll(face, kModSlotButtons);
    placeAll(face, kBypassSwitches);
    // The hint ends 7 units inside the envelope plate's right edge at 252 and shares the baseline
    // of the ENVELOPE title.
    face.text("NUMBER = BYPASS", {245, 376}, Align::Right, kNoteStyle);
}

} // namespace velmora::skin
