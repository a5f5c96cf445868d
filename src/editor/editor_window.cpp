/*
 * Builds the editor's screens out of sections and keeps them in step with the plug-in. Changes
 * arrive in two ways: a control's edit comes through valueChanged, and changes from elsewhere are
 * found by idle, which takes the plug-in's flags and compares its values with the ones last shown.
 * Both ways end in refreshAllControls, which updates the look, then every section, and leaves
 * `controlChanged` set for the next pacing decision. The wheel and the hover hint share pointedTag
 * to find the parameter they concern.
 */
#include "editor/editor_window.h"

#include "editor/layout/main_screen.h"
#include "editor/screens/about_screen.h"
#include "editor/screens/manager_screen.h"
#include "editor/sections/advanced_panel.h"
#include "editor/sections/arp_panel.h"
#include "editor/sections/filter_section.h"
#include "editor/sections/fx_panel.h"
#include "editor/sections/main_section.h"
#include "editor/sections/mod_panel.h"
#include "editor/sections/oscillator_section.h"
#include "editor/sections/pitch_section.h"
#include "editor/sections/preset_panel.h"

namespace velmora {
namespace {

using layout::SkinImage;

// One unit of wheel distance moves the parameter by 1 / 20 = 0.05.
constexpr float kWheelNotchesInRange = 20;

// The two "Normal" settings stay off here until refreshLook reads them. The look points into the
// skin's bitmaps, so the skin must outlive it.
ControlLook lookOf(Skin& skin) {
    return {
        .big = skin.size() == layout::SkinSize::Big,
        .fontStrip = &skin.bitmap(SkinImage::FontStrip),
        .normalFontStrip = &skin.bitmap(SkinImage::NormalFontStrip),
        .dimFontStrip = &skin.bitmap(SkinImage::DimFontStrip),
        .normalDimFontStrip = &skin.bitmap(SkinImage::NormalDimFontStrip),
        .highlightFontStrip = &skin.bitmap(SkinImage::HighlightFontStrip),
        .ledBitmap = &skin.bitmap(SkinImage::Led),
        .sliderBitmap = &skin.bitmap(SkinImage::SliderBar),
    };
}

/// Holds a flag up until the scope is left, by whichever way.
class Raised {
public:
    explicit Raised(bool& flag) : flag(flag) { flag = true; }
    // A copy would lower the flag as soon as it was destroyed, while the first holder still needs
    // it up.
    Raised(const Raised&) = delete;
    ~Raised() { flag = false; }

private:
    bool& flag;
};

} // namespace

// The cast holds because the last element was just made as a `Kind`. The returned reference stays
// good when the vector grows, since the vector moves only the pointers and not the sections.
template <typename Kind, typename... Arguments>
Kind& EditorWindow::add(Arguments&&... arguments) {
    sections.push_back(
        std::make_unique<Kind>(SectionContext{plugin, skin, *this}, std::forward<Arguments>(arguments)...));
    return static_cast<Kind&>(*sections.back());
}

EditorWindow::EditorWindow(APlugin& plugin, layout::SkinSize size, void* parentWindow, const Clock& clock)
    : plugin(plugin),
      quirks(plugin),
      skin(size),
      controlLook(lookOf(skin)),
      frame(plugin, size, parentWindow),
      parameterMenu(plugin, frame, helpScreen, clock()),
      stepper(plugin, clock),
      presetKeys(frame, stepper, clock),
      pacing(clock) {
    buildMainScreen(clock);
    add<AboutScreen>(frame, navigation);
    add<ManagerScreen>(frame, navigation);
    // Added after all the sections, so that it lies over them.
    frame.addView(helpScreen);

    // Whatever was flagged before the window existed is covered by the full refresh below. Taking
    // it now keeps the first idle from treating it as news.
    takeNotifications();
    refreshAllControls();
    frame.repaint();
}

EditorWindow::~EditorWindow() {
    // Runs before any member is destroyed, so an edit or menu in progress ends while the controls
    // still exist.
    frame.cancelInteraction();
}

// The panels come first, because a few controls of the main screen reach over their edges.
void EditorWindow::buildMainScreen(const Clock& clock) {
    CViewContainer& screen = add<ScreenPanel>(frame, navigation, Screen::Main, SkinImage::MainBackground);
    add<ModPanel>(screen, navigation);
    add<ArpPanel>(screen, navigation);
    add<PresetPanel>(screen, navigation, stepper);
    add<AdvancedPanel>(screen, navigation);
    add<FxPanel>(screen, clock);
    add<OscillatorSection>(screen, stepper);
    add<FilterSection>(screen);
    add<PitchSection>(screen);
    // Kept because idle sends it the hints.
    mainSection = &add<MainSection>(screen, navigation, helpScreen);
}

// A call can arrive while another is still running, for instance from a dialog's message loop. It
// returns at once, so sections and messages are not served from within themselves.
void EditorWindow::idle() {
    if (idleBusy)
        return;
    const Raised busy(idleBusy);
    serveChanges();
    // Read after serveChanges, because a refresh there sets the flag. It also carries edits made
    // since the last call. Changes are thus served even in a call that pacing then cuts short.
    const bool hasNews = std::exchange(controlChanged, false);
    if (quirks.idlesTooOften() && pacing.skips(hasNews))
        return;

    frame.idle();
    for (const auto& section : sections)
        section->idle();
    // Hints and preset keys rest while the help screen is open.
    if (!helpScreen.isVisible())
        serveHintAndKeys();
    serveMessages();
    frame.repaint();
}

bool EditorWindow::onKeyDown(KeyStroke stroke) {
    // The frame has the first claim on a key; only one that it leaves can change the preset.
    if (frame.keyDown(stroke))
        return true;
    // In a host that does not deliver keys, serveHintAndKeys polls for them instead. The two
    // conditions exclude each other, so one key press does not act twice.
    return plugin.settings().isOn(Option::Key) && quirks.hostDeliversKeys && presetKeys.onKeyDown(stroke.key);
}

void EditorWindow::onWheel(float distance) {
    const std::optional<int> tag = pointedTag();
    if (!tag || !isParameterIndex(*tag))
        return;
    const float value = plugin.getParameter(*tag) + distance / kWheelNotchesInRange;
    // At 0.98, one unit upward would give 1.03, which is clamped to 1.
    plugin.setParameterAutomated(*tag, std::clamp(value, 0.0f, 1.0f));
}

// The control's binding has acted already.
void EditorWindow::valueChanged(CControl& control) {
    // The manual button is left out, because hiding the help here would undo what its handler has
    // just done with it.
    if (control.getTag() != layout::kManualButton.tag)
        helpScreen.hideHelpScreen();
    // Takes what the edit itself has flagged, so that the next idle does not refresh for it again.
    // The result does not matter, as the refresh follows in any case.
    takeNotifications();
    refreshAllControls();
}

void EditorWindow::showParameterMenu(CControl& control) {
    // Without a known mouse position, the menu opens at the middle of the control.
    parameterMenu.show(control.getTag(), frame.getCurrentLocation().value_or(control.frameRect().centre()));
}

bool EditorWindow::takeNotifications() {
    EditorFlags& flags = plugin.editorFlags();
    bool notified = flags.refreshAllControls.take();
    // `|=` evaluates its right side even when `notified` is already true. With `||` the flag could
    // stay up and cause another refresh at the next idle.
    notified |= flags.namesChanged.take();
    flags.changedParameters.takeEach([&notified](Param) { notified = true; });
    return notified;
}

void EditorWindow::serveChanges() {
    const bool notified = takeNotifications();
    // Only a notification closes the help; a value that changed silently just leads to a refresh.
    if (notified)
        helpScreen.hideHelpScreen();
    // The effect types and the bypass switches change without notice, and a host may automate them too.
    if (notified || plugin.params().all() != shownValues)
        refreshAllControls();
}

void EditorWindow::serveMessages() {
    // The message is left with the plug-in while a dialog is open, and a later idle shows it.
    if (frame.dialogs().modalDialogOpen())
        return;
    if (const std::optional<std::string> message = plugin.takeMessage())
        frame.dialogs().showMessage(*message);
}

void EditorWindow::refreshAllControls() {
    // Copied before the sections refresh: if one of them changes a parameter, the values differ at
    // the next idle and are shown then.
    shownValues = plugin.params().all();
    refreshLook();
    for (const auto& section : sections)
        section->refresh();
    controlChanged = true;
}

void EditorWindow::refreshLook() {
    const ControlLook before = controlLook;
    controlLook.normalFont = plugin.settings().isOn(Option::NormalFont);
    controlLook.normalText = plugin.settings().isOn(Option::NormalText);
    // These settings affect text all over the editor, so the whole frame is redrawn, but only when
    // one of them has changed.
    if (controlLook.normalFont != before.normalFont || controlLook.normalText != before.normalText)
        frame.setDirty();
}

void EditorWindow::serveHintAndKeys() {
    if (const std::optional<int> tag = pointedTag())
        mainSection->showHint(*tag);
    if (plugin.settings().isOn(Option::Key) && !quirks.hostDeliversKeys)
        presetKeys.pollPresetKeys();
}

std::optional<int> EditorWindow::pointedTag() {
    const int edited = plugin.editorFlags().editedParameter;
    // A parameter being edited goes before the control under the mouse, so the hint stays with a
    // knob when a drag leaves it. If no listed control has that parameter, the result is empty and
    // the mouse position is not tried.
    if (isParameterIndex(edited))
        return findListedTag([edited](const CControl& control) { return control.getTag() == edited; });
    // The view is compared by identity, so a bare panel or an unlisted control under the mouse
    // gives no tag.
    if (const CView* view = frame.getCurrentView())
        return findListedTag([view](const CControl& control) { return &control == view; });
    return std::nullopt;
}

std::optional<int> EditorWindow::findListedTag(const ControlTest& matches) const {
    for (const auto& section : sections)
        if (const CControl* control = section->findListed(matches))
            return control->getTag();
    return std::nullopt;
}

} // namespace velmora
