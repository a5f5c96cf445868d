#pragma once

#include "editor/controls/control_host.h"
#include "params/param_id.h"

#include <functional>
#include <utility>

namespace velmora {

/// The parameter that a control edits now.
inline Param paramOf(const CControl& control) {
    return static_cast<Param>(control.getTag());
}

/// A control together with what its changes do and with how it is brought up to date.
class Binding : public CControlListener {
public:
    virtual ~Binding() = default;

    virtual const CControl& control() const = 0;
    virtual void refresh() = 0;

    /// Whether the hover hint and the host's mouse wheel act on the control.
    virtual bool isListed() const = 0;
};

template <typename Control>
class Bound final : public Binding {
public:
    using Handler = std::function<void(Control&)>;

    template <typename... Arguments>
    explicit Bound(ControlHost& host, Arguments&&... arguments)
        : host(host), view(std::forward<Arguments>(arguments)...) {
        view.setListener(this);
    }

    Control& operator*() { return view; }
    Control* operator->() { return &view; }

    // Each of these replaces what the control did before.
    Bound& onChange(Handler handler) { return assign(change, std::move(handler)); }
    Bound& onRefresh(Handler handler) { return assign(show, std::move(handler)); }

    /// For a push button, which also reports its release.
    Bound& onPress(std::function<void()> action) {
        return onChange([action = std::move(action)](Control& button) {
            if (button.getValue() > 0.5f)
                action();
        });
    }

    /// Has the control edit and show whichever parameter `choose` names.
    Bound& retargetedBy(std::function<Param()> choose) { return assign(target, std::move(choose)); }

    /// For a control that was made for the first of a run of parameters. `selected` counts along that run.
    Bound& following(const int& selected) {
        return retargetedBy([first = paramOf(view), &selected] { return first + selected; });
    }

    Bound& visibleWhen(std::function<bool()> condition) { return assign(visible, std::move(condition)); }
    Bound& unlisted() { return assign(listed, false); }

    const CControl& control() const override { return view; }
    bool isListed() const override { return listed && view.getTag() != kNoParameterTag; }

    void refresh() override {
        if (visible)
            view.setVisible(visible());
        if (target)
            view.setTag(indexOf(target()));
        if (show && view.isVisible())
            show(view);
    }

private:
    template <typename Member>
    Bound& assign(Member& member, Member value) {
        member = std::move(value);
        return *this;
    }

    void valueChanged(CControl&) override {
        if (change)
            change(view);
        host.valueChanged(view);
    }

    ControlHost& host;
    Control view;
    Handler change;
    Handler show;
    std::function<Param()> target;
    std::function<bool()> visible;
    bool listed = true;
};

} // namespace velmora
