/*
 * Decides what a drop-down's box shows and what a click on it does. Labels are looked up by the
 * tag at each call, so a control that is given another tag shows that tag's labels at its next
 * draw. Whether the current entry is marked is settled once, from the tag given at construction.
 */
#include "editor/controls/option_menu.h"

#include "editor/controls/draw_helpers.h"
#include "params/names.h"

namespace velmora {
namespace {

constexpr std::size_t kMaxDisplayTextLength = 127;

/// The labels for menus whose entries are too long for their box; none for the others.
std::span<const std::string_view> shortLabelsOf(int tag) {
    switch (static_cast<Param>(tag)) {
    case Param::FilterType: return FilterTypeShortNames;
    case Param::Filter2Type: return Filter2TypeShortNames;
    case Param::PortMode: return PortModeShortNames;
    case Param::Oversampling: return OversamplingShortNames;
    case Param::Osc2FmMode: return Osc2ModModeShortNames;
    case Param::Osc3FmMode: return Osc3ModModeShortNames;
    case Param::ArpMode: return ArpModeShortNames;
    case Param::ArpOctaves: return ArpOctavesShortNames;
    case Param::FilterLfoWave:
    case Param::PitchLfoWave:
    case Param::Lfo1Wave:
    case Param::Lfo2Wave: return LfoShapeShortNames;
    default: break;
    }
    // The effect types are a run with one parameter for each slot, so they are tested as a range
    // and not as cases.
    if (isInRun(static_cast<Param>(tag), Param::FxType, kFxSlotCount))
        return FxTypeShortNames;
    return {};
}

bool listsCommands(int tag) {
    using enum layout::EditorTag;
    const auto editorTag = static_cast<layout::EditorTag>(tag);
    return editorTag == Manual || editorTag == ArpFileMenu || editorTag == EcsMenu || editorTag == FileMenu;
}

} // namespace

zephOptionMenu::zephOptionMenu(const CRect& size, ControlHost& host, int tag, const CBitmap* background,
                               bool centerText)
    : COptionMenu(size, &host, tag, background), host(host), centerText(centerText) {
    // The entries of a command menu are actions, so there is no current choice to mark.
    setMarksCurrent(!listsCommands(tag));
}

void zephOptionMenu::setDisplayText(std::string_view text) {
    // Cutting comes before the comparison. Otherwise a longer text would differ from the stored
    // one at each call and mark the control dirty every time.
    text = text.substr(0, kMaxDisplayTextLength);
    if (text == displayText)
        return;
    displayText = text;
    setDirty();
}

std::string_view zephOptionMenu::getLabel() const {
    if (listsCommands(getTag()))
        return {};
    if (const auto labels = shortLabelsOf(getTag()); !labels.empty()) {
        // The value is the entry's index here, not a position in 0..1. An index beyond the table
        // gives an empty label and does not fall back to the display text.
        const auto index = static_cast<std::size_t>(getValue());
        return index < labels.size() ? labels[index] : std::string_view();
    }
    return displayText.empty() ? getCurrentText() : displayText;
}

void zephOptionMenu::draw(CDrawContext& context) {
    drawLabelBox(*this, context);
    const LabelStyle style{.centerText = centerText, .roundWidthUp = true};
    BitmapFont(host.look()).drawBitmapText(context, getViewSize(), getLabel(), style);
}

MouseResult zephOptionMenu::onMouseDown(CPoint, Buttons buttons) {
    // Without a parameter there is nothing for the parameter menu to act on, so a right click
    // opens the list as well.
    if (buttons.left || (buttons.right && getTag() == kNoParameterTag)) {
        // The title is selected only while the box really shows the display text, not when a short
        // label hides it. It must happen before the list opens, so that the right entry is marked.
        if (!displayText.empty() && getLabel() == displayText)
            selectTitle(displayText);
        popUp();
    } else if (buttons.right && parameterMenuEnabled) {
        host.showParameterMenu(*this);
    }
    return MouseResult::Final;
}

} // namespace velmora
