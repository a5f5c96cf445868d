/*
 * Draws the fixed artwork of the about screen: nameplate, signal-flow diagram, the plates for
 * editor, MIDI and tuning settings, and a closing line. Each part draws its plate first and its
 * contents on top. Plates and most texts have literal coordinates, while switches and displays
 * come from the layout, so moving a control there can call for a change here. Coordinates go to
 * the faceplate unscaled; only what is drawn straight on the canvas is converted to pixels first.
 */
#include "backgrounds.h"

#include "button_art.h"
#include "editor/layout/about_screen.h"
#include "logo.h"

namespace velmora::skin {
namespace {

using namespace layout;

constexpr TextStyle kLabelStyle{kCaption, Weight::Medium, 8, 0.2};

void drawNameplate(Faceplate& face) {
    // The wordmark, emblem and both lines of text are centred on the version display and follow it
    // when it moves.
    constexpr double kMiddle = kVersionDisplay.x + kVersionDisplay.width / 2;
    face.plate(Rect{17, 6, 524, 326});
    // The wordmark goes straight to the canvas, so its size has to be scaled here as well as its
    // position.
    drawWordmark(face.canvas(), face.pixels(Point{kMiddle, 62}), 35 * face.scale(), kWhite);
    face.display(kVersionDisplay);
    drawEmblem(face.canvas(), face.pixels(Rect{kMiddle - 52, 152, kMiddle + 52, 256}));
    face.text("POLYPHONIC SYNTHESIZER", {kMiddle, 286}, Align::Centre, {kCaption, Weight::Bold, 10, 3});
    face.text("BY HALVIK", {kMiddle, 305}, Align::Centre, {kNote, Weight::Medium, 8, 3});
}

/// One stage of the signal's way, with what modulates it on its right.
struct Stage {
    std::string_view name;
    std::string_view detail;
    std::string_view modulators;
};

// Listed in drawing order, from top to bottom. Six boxes fill the plate: the last spans 400 to
// 446, and a seventh would start at 470, the plate's lower edge.
constexpr std::array<Stage, 6> kStages{{
    {"PLAY MODE", "16 voices, unison, chords", "Arpeggiator"},
    {"OSCILLATORS 1, 2, 3", "128 waves, sub, sync, FM and ring", "Pitch LFO, pitch bend, PWM"},
    {"FILTER 1", "Distortion, then one of 27 filters", "Filter envelope, filter LFO"},
    {"FILTER 2", "After filter 1, or split beside it", "Free envelopes, LFOs, matrix"},
    {"AMPLIFIER", "Volume and pan", "Amplifier envelope, velocity"},
    {"EFFECTS 1, 2, 3", "Three slots in series, 29 types", "FX modulation"},
}};

// Knows two directions: an arrow whose end is lower than its start points down, and any other is
// drawn as pointing left.
void drawArrow(Faceplate& face, Point from, Point to, Color color) {
    const Point offset{0.5, 0.5}; // the middle of a pixel
    const double radius = 4 * face.scale();
    const bool down = to.y > from.y;
    // The head sits one radius short of the end, above it for a downward arrow and to its right
    // for a leftward one.
    const Point head = face.pixels(to) + offset + (down ? Point{0, -radius} : Point{radius, 0});
    face.canvas().lines({face.pixels(from) + offset, head}).stroke(color, 1);
    drawArrowhead(face.canvas(), head, radius, down ? Direction::Down : Direction::Left, color);
}

void drawSignalFlow(Faceplate& face) {
    constexpr double kPitch = 70;
    face.plate(Rect{526, 6, 983, 470});
    face.title("SIGNAL FLOW", {538, 26}, kSound, 971);
    // Each box is 46 high and the pitch is 70, which leaves 24 between boxes for the arrow.
    Rect box{566, 50, 766, 96};
    for (const Stage& stage : kStages) {
        const Point centre = box.centre();
        face.hollow(box);
        // The first stage is recognized by its address, so the loop has to take the stages by
        // reference.
        face.text(stage.name, centre + Point{0, -4}, Align::Centre,
                  titleStyle(&stage == &kStages.front() ? kNeutral : kSound));
        face.text(stage.detail, centre + Point{0, 12}, Align::Centre, kLabelStyle);
        drawArrow(face, {box.right + 36, centre.y}, {box.right + 3, centre.y}, kModulation);
        face.text(stage.modulators, {box.right + 44, centre.y + 4}, Align::Left, {kModulation, Weight::Medium, 8, 0.2});
        // The last stage has nothing below it. For the first box the arrow runs from 99 to 118,
        // and the next box starts at 120.
        if (&stage != &kStages.back())
            drawArrow(face, {centre.x, box.bottom + 3}, {centre.x, box.top + kPitch - 2}, kSound);
        box = box.moved({0, kPitch});
    }
}

// Gives the switches, and the tuning reset button, one label style and side.
void drawSwitch(Faceplate& face, const LayoutEntry& entry, std::string_view label) {
    face.control(entry, {label, Side::Right, kLabelStyle});
}

void drawEditorSettings(Faceplate& face) {
    face.plate(Rect{17, 328, 258, 555});
    face.title("EDITOR", {29, 348}, kNeutral, 246);
    drawSwitch(face, kWhiteTextSwitch, "White text");
    drawSwitch(face, kNormalTextSwitch, "Normal text");
    drawSwitch(face, kBigScreenSwitch, "Big screen");
    drawSwitch(face, kKeyboardSwitch, "Computer keyboard up / down");
    drawSwitch(face, kBankWarningSwitch, "Bank warning on");
    // One sentence split by hand over two lines, 14 units apart.
    face.text("The screen changes its size when", {138, 522}, Align::Centre, {kNote, Weight::Medium, 8, 0.2});
    face.text("the plug-in is next loaded.", {138, 536}, Align::Centre, {kNote, Weight::Medium, 8, 0.2});
}

void drawMidiSettings(Faceplate& face) {
    // The right edge steps in from 524 to 508 below 470, to make room for the tuning plate, which
    // starts at 510.
    face.plate({{260, 328}, {524, 328}, {524, 470}, {508, 470}, {508, 555}, {260, 555}});
    face.title("MIDI", {270, 348}, kNeutral, 512);
    drawSwitch(face, kProgramChangeSwitch, "MIDI program change");
    drawSwitch(face, kBankChangeSwitch, "MIDI bank change");
    drawSwitch(face, kOldArpSwitch, "Old arp mode");
    drawSwitch(face, kCaptureSwitch, "External MIDI control capture mode");
    face.display(kMidiChannelMenu, {"MIDI channel", Side::Right, kLabelStyle});
}

void drawTuning(Faceplate& face) {
    face.plate(Rect{510, 472, 983, 555});
    face.title("TUNING", {522, 492}, kNeutral, 971);
    face.display(kA4Display, {"A4 =", Side::Left, kLabelStyle});
    face.display(kTuningNameDisplay, {"Tuning scale:", Side::Left, kLabelStyle});
    drawSwitch(face, kTuningResetButton, "Reset");
}

} // namespace

// Neighbouring plates keep 2 units between them, such as 326 to 328 and 555 to 557, so an edge
// that moves needs its neighbour moved too.
void drawAboutScreen(Faceplate& face) {
    drawNameplate(face);
    drawSignalFlow(face);
    drawEditorSettings(face);
    drawMidiSettings(face);
    drawTuning(face);
    face.plate(Rect{17, 557, 983, 595});
    face.text("CLICK ANYWHERE ELSE TO GO BACK", {500, 580}, Align::Centre, {kNote, Weight::Bold, 8, 1.5});
}

} // namespace velmora::skin
