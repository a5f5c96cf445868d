#pragma once

#include "editor/section.h"

namespace velmora {

enum class Screen { Main, About, Manager };

/// Which screen and which of the swap panels the user has chosen. Every opening starts from these values.
struct Navigation {
    void showMainScreen() { screen = Screen::Main; }
    void showAboutScreen() { screen = Screen::About; }
    void showManagerScreen() { screen = Screen::Manager; }
    void showModPanel() { modPanelChosen = true; }
    void showArpPanel() { modPanelChosen = false; }
    void showPresetPanel() { advancedPanelChosen = false; }
    void showAdvancedPanel() { advancedPanelChosen = true; }

    Screen screen = Screen::Main;
    bool modPanelChosen = true;
    bool advancedPanelChosen = false;
};

/// A section with a container and a background of its own: a whole screen, or an area of the main screen.
class Panel : public CViewContainer, public Section {
public:
    Panel(const SectionContext& context, CViewContainer& parent, const layout::PixelRect& area)
        : CViewContainer(toRect(area)), Section(context, *this) {
        parent.addView(*this);
    }

    /// The background is asked for only when it is shown, so the editor opens without decoding the others.
    void refresh() override {
        setVisible(isChosen());
        if (isOnScreen())
            setBackground(&skin.bitmap(backgroundImage()));
        Section::refresh();
    }

protected:
    virtual bool isChosen() const = 0;
    virtual layout::SkinImage backgroundImage() const = 0;
};

/// A panel that fills the window while the navigation names it.
class ScreenPanel : public Panel {
public:
    ScreenPanel(const SectionContext& context, CFrame& frame, const Navigation& navigation, Screen screen,
                layout::SkinImage image)
        : Panel(context, frame, layout::pixelsOf(layout::kWholeWindow, context.skin.size())),
          navigation(navigation),
          screen(screen),
          image(image) {}

private:
    bool isChosen() const override { return navigation.screen == screen; }
    layout::SkinImage backgroundImage() const override { return image; }

    const Navigation& navigation;
    Screen screen;
    layout::SkinImage image;
};

} // namespace velmora
