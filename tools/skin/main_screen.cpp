/*
 * Draws the artwork of the main screen, section by section, on one Faceplate: plates, titles,
 * hollows, displays and captions. Control positions come from the editor's layout tables, while
 * plate outlines are written here as numbers in layout units that leave a gap of 2 between
 * neighbours. Knob captions are set one layout table at a time, apart from the plates, because a
 * table's knobs can stand on several plates. drawMainScreen fixes the order, and the Faceplate is
 * all that the sections share.
 */
#include "backgrounds.h"

#include "editor/layout/filter_section.h"
#include "editor/layout/main_screen.h"
#include "editor/layout/pitch_section.h"

namespace velmora::skin {
namespace {

using namespace layout;

void drawFilters(Faceplate& face) {
    // The outline widens at y 155 to run below the FILTER 2 plate, which starts at x 722 and ends
    // at y 153. Its corners go clockwise from the top left, the order by which drawPlate in
    // surfaces.cpp tells lower edges from upper ones.
    face.plate({{524, 6}, {720, 6}, {720, 155}, {753, 155}, {753, 205}, {524, 205}});
    face.signalTitle("FILTER 1", {532, 21}, 713);
    face.hollow({{621, 30}, {717, 30}, {717, 150}, {576, 150}, {576, 94}, {621, 94}});
    face.text("CUTOFF MOD", {669, 42}, Align::Centre, kNoteStyle);
    // Given a layout entry instead of a side, the caption stands level with that of the entry's
    // knob, so MODE lines up with TYPE and STYLE with DIST.
    face.display(kFilterTypeMenu, "MODE", entryOf(filterKnobLayout, Param::FilterType));
    face.display(kFilterSmoothingButton, "STYLE", entryOf(filterKnobLayout, Param::FilterDistortion));

    face.plate(Rect{722, 6, 784, 153});
    face.title("FILTER 2", {730, 21}, kSound);
    face.display(kFilter2TypeMenu, {"TYPE", Side::Above, kNoteStyle});
    face.control(kFilter2ResonanceKnob, {"RES / PAN"});

    face.plate(Rect{524, 207, 753, 281});
    // Only the title is set here, since the envelope's knobs are in filterKnobLayout and get their
    // captions from captionFilterKnobs.
    face.title("FILTER ENVELOPE", {532, 222}, kModulation, 745);
}

void drawFilterLfo(Faceplate& face) {
    face.plate(Rect{786, 6, 983, 134});
    face.title("FILTER LFO", {794, 21}, kModulation, 975);
    face.hollow(Rect{803, 82, 910, 128});
    face.display(kFilterLfoWaveMenu, {"WAVE"});
    face.display(kFilterLfoSpeedDisplay);
    face.control(kFilterLfoSyncSwitch, {"SYNC", Side::Right});
    // Both menus below take their caption height from this knob, so SOURCE, MODE and CONTROL form
    // one line.
    const LayoutEntry& control = entryOf(filterKnobLayout, Param::FilterLfoAmountControl);
    face.display(kFilterLfoModSourceMenu, "SOURCE", control);
    face.display(kFilterLfoModeMenu, "MODE", control);
}

void captionFilterKnobs(Faceplate& face) {
    // The captions are keyed by parameter, not by position, so CUTOFF can serve both filters. The
    // resonance knob of FILTER 2 is not in this list, because drawFilters gives it its caption
    // directly.
    face.knobs(filterKnobLayout, {{Param::FilterType, "TYPE"},
                                  {Param::FilterFrequency, "CUTOFF"},
                                  {Param::FilterResonance, "RES"},
                                  {Param::FilterDistortion, "DIST"},
                                  {Param::FilterEnvAmount, "ENV"},
                                  {Param::FilterVelocityAmount, "VELOCITY"},
                                  {Param::FilterKeyTracking, "KEY"},
                                  {Param::FilterModWheelAmount, "WHEEL"},
                                  {Param::FilterLfoAmount, "LFO"},
                                  {Param::FilterLfoSpeed, "SPEED"},
                                  {Param::FilterLfoAmountControl, "CONTROL"},
                                  {Param::Filter2Frequency, "CUTOFF"},
                                  {Param::FilterAttack, "ATTACK"},
                                  {Param::FilterDecay, "DECAY"},
                                  {Param::FilterSustain, "SUSTAIN"},
                                  {Param::FilterFade, "FADE"},
                                  {Param::FilterRelease, "RELEASE"}});
}

void drawAmplifier(Faceplate& face) {
    // The upper left corner is cut out around FILTER 2: the part left of x 786 starts only at y
    // 155, while the rest starts at 136, just under the FILTER LFO plate that ends at 134.
    face.plate({{786, 136}, {983, 136}, {983, 281}, {755, 281}, {755, 155}, {786, 155}});
    face.signalTitle("AMPLIFIER", {794, 152}, 975, "EFFECTS");
    // The hollow stays 3 units inside the plate's left, right and lower edges (755, 983 and 281).
    face.hollow(Rect{758, 225, 980, 278});
    face.text("ENVELOPE", {763, 221}, Align::Left, {kModulation, Weight::Bold, 7, 0.8});
}

void drawPitch(Faceplate& face) {
    // The lower edge steps at x 254 to fit the plates of mod_panel.cpp: ENVELOPE starts at y 350
    // under the part ending at 348, and LFO at 355 under the part ending at 353. Move both sides
    // together.
    face.plate({{17, 283}, {402, 283}, {402, 353}, {254, 353}, {254, 348}, {17, 348}});
    face.title("PITCH LFO", {25, 297}, kModulation, 394);
    face.knobs(pitchLfoKnobLayout, {{Param::PitchLfoSpeed, "SPEED"},
                                    {Param::PitchLfoAmount, "AMOUNT"},
                                    {Param::PitchLfoAmountControl, "CONTROL"}});
    const LayoutEntry& control = entryOf(pitchLfoKnobLayout, Param::PitchLfoAmountControl);
    face.display(kPitchLfoModSourceMenu, "SOURCE", control);
    face.display(kPitchLfoSpeedDisplay);
    face.display(kPitchLfoWaveMenu, {"WAVE"});
    // This switch has one entry for each editor size, so the Faceplate's size picks the one to
    // draw.
    face.control(kPitchLfoSyncSwitch[face.size()], {"SYNC", Side::Right});

    face.plate(Rect{404, 283, 522, 345});
    face.title("PITCH BEND", {411, 297}, kModulation, 514);
    face.display(kBendDownMenu, {"DOWN"});
    face.display(kBendUpMenu, {"UP"});
    face.display(kPitchBendSlider);
}

void drawPlayModes(Faceplate& face) {
    // The right part ends at y 361 and the left at 366, matching the plate in preset_panels.cpp,
    // whose upper edge lies at 363 and 368.
    face.plate({{755, 283}, {983, 283}, {983, 361}, {908, 361}, {908, 366}, {755, 366}});
    face.title("PLAY MODE", {763, 297}, kNeutral, 896);
    face.display(kPlayModeMenu);
    face.text("MODE", {856, 334}, Align::Right);
    face.display(kPortModeMenu, {"PORT MODE", Side::Above});
    face.display(kChordModeMenu, {"CHORD"});
    face.control(kPreviewButton, {"DEMO", Side::Right});
}

void drawEffects(Faceplate& face) {
    face.plate(Rect{524, 283, 753, 468});

    face.plate(Rect{524, 470, 753, 551});
    face.sideTitle("FX MOD", {535, 510}, kModulation);
    // Each routing reads as one line: its three captions stand level with that of its knob.
    constexpr std::array kAmounts{Param::FxMod1Amount, Param::FxMod2Amount};
    // The routing counts from 0 in the arrays but from 1 in the captions, so routing 0 gives
    // SOURCE 1 and DEST 1. Both menu arrays need an entry for each amount.
    for (std::size_t routing = 0; routing < kAmounts.size(); ++routing) {
        const std::string number = std::to_string(routing + 1);
        const LayoutEntry& amount = entryOf(mainKnobLayout, kAmounts[routing]);
        face.display(kFxModSourceMenus[routing], "SOURCE " + number, amount);
        face.display(kFxModDestMenus[routing], "DEST " + number, amount);
    }
}

void drawFoot(Faceplate& face) {
    face.plate(Rect{524, 553, 753, 595});
    face.control(kAboutButton);

    face.plate(Rect{755, 566, 983, 595});
    face.display(widened(kTitleDisplay, 3, 0));
    face.control(kManualButton, {"?", Side::Left, titleStyle(kCaption)});
}

void captionMainKnobs(Faceplate& face) {
    // These knobs belong to several sections, among them the amplifier envelope and the FX MOD
    // amounts, so no single section can caption the whole table.
    face.knobs(mainKnobLayout, {{Param::MainVolume, "VOLUME"},
                                {Param::VelocityToVolume, "VEL > VOL"},
                                {Param::MainPanning, "PAN"},
                                {Param::PortSpeed, "PORT"},
                                {Param::UnisonAmount, "DETUNE"},
                                {Param::UnisonSpread, "SPREAD"},
                                {Param::AmpAttack, "ATTACK"},
                                {Param::AmpDecay, "DECAY"},
                                {Param::AmpSustain, "SUSTAIN"},
                                {Param::AmpFade, "FADE"},
                                {Param::AmpRelease, "RELEASE"},
                                {Param::FxMod1Amount, "AMOUNT 1"},
                                {Param::FxMod2Amount, "AMOUNT 2"}});
}

} // namespace

// The knob captions come after the plates they stand on, since a plate painted later would cover
// them.
void drawMainScreen(Faceplate& face) {
    drawOscillators(face);
    drawFilters(face);
    drawFilterLfo(face);
    captionFilterKnobs(face);
    drawAmplifier(face);
    drawPitch(face);
    drawPlayModes(face);
    drawEffects(face);
    drawFoot(face);
    captionMainKnobs(face);
}

} // namespace velmora::skin
