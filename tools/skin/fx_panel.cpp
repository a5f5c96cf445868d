/*
 * Draws the background of an effect's panel, which depends on the effect's type. drawFxPanel looks
 * up the content of the type and lays down the nameplate, the controls that the slot has for all
 * effects, the effect's own knobs with their captions, and last the extras that a few effects
 * bring. Places come from the layout tables or are given in units of the window, not of the panel.
 */
#include "backgrounds.h"

#include "editor/layout/fx_panel.h"
#include "params/names.h"

#include <algorithm>
#include <cctype>

namespace velmora::skin {
namespace {

using namespace layout;

constexpr TextStyle kKnobStyle = TextStyle{}.within(40);
constexpr double kMiddle = 638;

std::string inCapitals(std::string_view text) {
    // Spaces and full stops at the end are dropped: in "Dec. " the last other character is at 2,
    // so three remain and give "DEC". A text of nothing else becomes empty, since npos + 1 is 0.
    std::string capitals(text.substr(0, text.find_last_not_of(" .") + 1));
    std::ranges::transform(capitals, capitals.begin(), [](char letter) { return std::toupper(letter); });
    return capitals;
}

/// The name that the host shows where there is room for it, or else the short one.
std::string knobCaption(FxType type, int knob) {
    constexpr std::size_t kLongestName = 8;
    const std::string_view name = FxKnobParameterNames[static_cast<int>(type)][knob];
    // A name of eight characters is still shown, while one of nine gives way to the short caption.
    const bool suits = name.size() <= kLongestName && !name.starts_with("Mix"); // the slot has a mix of its own
    return inCapitals(suits ? name : FxKnobCaptions[static_cast<int>(type)][knob]);
}

void drawSlotControls(Faceplate& face) {
    face.signalTitle("EFFECTS", {532, 297}, 745, "OUTPUT");
    face.display(kFxTypeMenu, {"TYPE"});
    face.control(kFxBypassSwitch, {"BYPASS ALL", Side::Right});
    // The knob table holds the effect's own knobs first, at 0 to kFxKnobCount - 1, and then the
    // slot's mix and pan.
    face.control(fxKnobLayout[kFxKnobCount], {"MIX"});
    face.control(fxKnobLayout[kFxKnobCount + 1], {"PAN"});
    face.sideTitle("SLOT", {708, 338}, kNote);
    for (int slot = 0; slot < kFxSlotCount; ++slot) {
        face.control(kFxSlotButtons[slot]);
        face.control(kFxSlotBypassSwitches[slot]);
    }
}

void drawGate(Faceplate& face) {
    const auto& [upper, lower] = kGateDisplays;
    face.heading("PATTERN", {538, 405}, 700);
    // One well encloses both displays. With the upper at y = 10 and the lower at 30, 12 high, it
    // starts at 8 and is 36 high, so it ends at 44, two units below the lower one.
    face.display({upper.tag, upper.x - 2, upper.y - 2, upper.width + 3, lower.y + lower.height + 4 - upper.y});
    face.label(face.inWindow(pixelsOf(upper, face.size())).moved({-2, 0}), {"L", Side::Left});
    face.label(face.inWindow(pixelsOf(lower, face.size())).moved({-2, 0}), {"R", Side::Left});
    face.control(kGateSwingKnob, {"SWING"});
}

/// The four buttons and the sample's name stand so close that they share one well.
void drawVocoder(Faceplate& face) {
    constexpr Color kDivider = rgb(ControlPalette::kArpFrame);
    const LayoutBox& first = kVocoderButtons.front()[face.size()];
    const LayoutBox& last = kVocoderButtons.back()[face.size()];
    const LayoutBox& name = kSampleNameDisplay[face.size()];
    // The well runs from the first button's left edge to the last one's right edge, and from one
    // unit above the buttons to one below the name.
    const LayoutBox well{first.tag, first.x, first.y - 1, last.x + last.width - first.x,
                         name.y + name.height + 2 - first.y};
    face.display(well);

    const Rect glass = face.inWindow(pixelsOf(well, face.size()));
    const double level = face.inWindow(pixelsOf(name, face.size())).top - 1;
    // The divider is one pixel thick and leaves a pixel free before the name: with the name's top
    // at 50 it fills 48 to 49.
    face.canvas().rect({glass.left, level - 1, glass.right, level}).fill(kDivider);
    // The first button is left out because the well's own edge bounds it on the left.
    for (const auto& button : std::span(kVocoderButtons).subspan(1)) {
        const double left = face.inWindow(pixelsOf(button, face.size())).left - 1;
        face.canvas().rect({left - 1, glass.top, left, level}).fill(kDivider);
    }
}

void drawExtras(Faceplate& face, FxExtras extras) {
    switch (extras) {
    case FxExtras::None: break;
    case FxExtras::FeedEqual:
        face.control(kFeedEqualSwitch, {"FEED EQUAL", Side::Below, TextStyle{}.within(46)});
        break;
    case FxExtras::FilterSmooth: face.control(kFxFilterSmoothSwitch, {"SMOOTH"}); break;
    case FxExtras::Gate: drawGate(face); break;
    case FxExtras::Vocoder: drawVocoder(face); break;
    }
}

void drawNameplate(Faceplate& face, FxType type) {
    constexpr TextStyle kStyle{kNote.mixed(kCaption, 0.5), Weight::Bold, 10, 2.4};
    if (type == FxType::None) {
        face.hollow(Rect{532, 368, 745, 463});
        face.text("EMPTY SLOT", {kMiddle, 413}, Align::Centre, kStyle);
        face.text("CHOOSE AN EFFECT IN THE TYPE MENU", {kMiddle, 428}, Align::Centre, kNoteStyle);
    } else {
        face.hollow(Rect{532, 445, 745, 463});
        face.text(inCapitals(FxTypeLongNames[static_cast<int>(type)]), {kMiddle, 459}, Align::Centre, kStyle);
    }
}

} // namespace

void drawFxPanel(Faceplate& face, FxType type) {
    const FxPanelContent& content = fxPanelContent(type);
    // The nameplate comes first so that its hollow cannot paint over controls or captions; the
    // vocoder's panel goes without one.
    if (content.extras != FxExtras::Vocoder)
        drawNameplate(face, type);
    drawSlotControls(face);
    // `knobCount` must not exceed kFxKnobCount, or the loop would run into the entries of mix and
    // pan.
    for (int knob = 0; knob < content.knobCount; ++knob)
        face.control(fxKnobLayout[knob], {knobCaption(type, knob), Side::Below, kKnobStyle});
    drawExtras(face, content.extras);
}

} // namespace velmora::skin
