#pragma once

#include "editor/host_quirks.h"
#include "editor/my_frame.h"
#include "editor/panel.h"
#include "editor/parameter_menu.h"
#include "editor/preset_keys.h"

namespace velmora {

class MainSection;

/// All that exists while the editor is open.
///
/// Controls are never updated one by one. After any change every section on screen compares its controls with the
/// plug-in, which takes microseconds and leaves no way for a display to go stale.
class EditorWindow final : private ControlHost {
public:
    EditorWindow(APlugin& plugin, layout::SkinSize size, void* parentWindow, const Clock& clock);
    ~EditorWindow();

    void idle();
    bool onKeyDown(KeyStroke stroke);
    void onWheel(float distance);

    /// True while one of its own calls is under way; the host may call back from there, even to close the editor.
    bool isBusy() const { return idleBusy || frame.isBusy(); }

    CFrame& getFrame() { return frame; }

private:
    template <typename Kind, typename... Arguments>
    Kind& add(Arguments&&... arguments);
    void buildMainScreen(const Clock& clock);

    const ControlLook& look() const override { return controlLook; }
    void valueChanged(CControl& control) override;
    void showParameterMenu(CControl& control) override;

    bool takeNotifications();
    void serveChanges();
    void serveMessages();
    void refreshAllControls();
    void refreshLook();
    void serveHintAndKeys();

    /// The tag of the control that is being edited, else of the one under the mouse, if that control is listed.
    std::optional<int> pointedTag();
    std::optional<int> findListedTag(const ControlTest& matches) const;

    APlugin& plugin;
    const HostQuirks quirks;
    Skin skin;
    ControlLook controlLook;
    myFrame frame;
    velmoraHelpScreen helpScreen{skin, plugin.settings()};
    ParameterMenu parameterMenu;
    Stepper stepper;
    PresetKeys presetKeys;
    IdlePacing pacing;

    Navigation navigation;
    std::vector<std::unique_ptr<Section>> sections; // a panel comes before the sections that lie on it
    MainSection* mainSection = nullptr;

    ProgramValues shownValues{};
    bool controlChanged = false;
    bool idleBusy = false;
};

} // namespace velmora
