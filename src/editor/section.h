#pragma once

#include "core/a_plugin.h"
#include "editor/binding.h"
#include "editor/controls/buttons.h"
#include "editor/controls/knob.h"
#include "editor/controls/option_menu.h"
#include "editor/controls/text_buttons.h"
#include "editor/layout/layout_entry.h"
#include "editor/skin.h"
#include "platform/gui/frame.h"

#include <memory>
#include <vector>

namespace velmora {

using Texts = std::span<const std::string_view>;
using ControlTest = std::function<bool(const CControl&)>;

/// What every section works with.
struct SectionContext {
    APlugin& plugin;
    Skin& skin;
    ControlHost& host;
};

/// A group of controls, which it owns. Each factory puts a control on top of the earlier ones and binds it to the
/// parameter of its tag; a control that does something else is told so through the answer.
class Section {
public:
    Section(const SectionContext& context, CViewContainer& container);
    Section(const Section&) = delete;
    Section& operator=(const Section&) = delete;
    virtual ~Section() = default;

    /// Brings the controls up to date while they are on screen. Only those that change are redrawn.
    virtual void refresh();

    /// Looks for what changes without a parameter changing.
    virtual void idle() {}

    /// The first match among the controls that the hover hint and the host's wheel act on, or null.
    const CControl* findListed(const ControlTest& matches) const;

    template <typename Control, typename... Arguments>
    Bound<Control>& create(Arguments&&... arguments) {
        auto owner = std::make_unique<Bound<Control>>(host, std::forward<Arguments>(arguments)...);
        Bound<Control>& bound = *owner;
        controlList.push_back(std::move(owner));
        container.addView(*bound);
        return bound;
    }

    Bound<velmKnob>& createKnob(const layout::LayoutEntry& entry);
    Bound<velmOnOff>& createOnOffButton(const layout::LayoutEntry& entry);
    Bound<zephTextArrayButton>& createTextArrayButton(const layout::LayoutBox& box, Texts labels,
                                                      LabelStyle style = {});

    /// Lists the entries of its selector parameter, in their order.
    Bound<zephOptionMenu>& createOptionMenu(const layout::LayoutBox& box);

    // These are bound to no parameter.
    Bound<CKickButton>& createKickButton(const layout::LayoutEntry& entry);
    Bound<zephTextButton>& createTextButton(const layout::LayoutBox& box, TextButtonStyle style = {});
    Bound<zephOptionMenu>& createMenu(const layout::LayoutBox& box, Texts entries = {}, bool centerText = true);

    /// A text that takes no clicks.
    Bound<zephTextButton>& createDisplay(const layout::LayoutBox& box, std::function<std::string()> text);

    /// A row of lights, of which the one at index `selected` is lit.
    void createSelectButtons(std::span<const layout::LayoutEntry> entries, int& selected);

    struct Command {
        std::string_view title;
        std::function<void()> run;
    };
    void createFileMenu(const layout::LayoutEntry& entry, std::vector<Command> commands);

    const ParamValues& params() const { return plugin.params(); }

    /// An edit that the host may record.
    void automate(Param param, float value) { plugin.setParameterAutomated(indexOf(param), value); }

    /// An edit that the host is not told of.
    void setSilently(Param param, float value) { plugin.setParameter(indexOf(param), value); }

protected:
    /// The value that a parameter's controls show.
    virtual float shownValue(Param param) const { return params()[param]; }

    /// Binds a control whose value is that of its parameter.
    template <typename Control>
    Bound<Control>& bindValue(Bound<Control>& bound) {
        return bound.onChange([this](CControl& control) { automate(paramOf(control), control.getValue()); })
            .onRefresh([this](CControl& control) {
                control.setValue(shownValue(paramOf(control)));
                control.setDefaultValue(plugin.getDefaultValue(control.getTag()));
            });
    }

    template <typename Place>
    CRect rectOf(const Place& place) const {
        return toRect(layout::pixelsOf(place, skin.size()));
    }

    bool isOnScreen() const;
    Dialogs& dialogs() { return container.getFrame()->dialogs(); }

    APlugin& plugin;
    Skin& skin;
    ControlHost& host;

private:
    CViewContainer& container;
    std::vector<std::unique_ptr<Binding>> controlList;
};

} // namespace velmora
