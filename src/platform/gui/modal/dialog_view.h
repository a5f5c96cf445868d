#pragma once

#include "platform/gui/modal/theme.h"
#include "platform/gui/modal_view.h"

#include <functional>
#include <optional>

namespace velmora {

/// A panel in the middle of the dimmed editor: a title, a subclass's content, and a row of buttons.
class DialogView : public ModalView {
public:
    struct Button {
        std::string label;
        std::function<void()> action;
    };

    const std::string& getTitle() const { return title; }
    std::span<const Button> getButtons() const { return buttons; }
    CRect buttonRect(std::size_t index) const;

    void draw(CDrawContext& context) final;
    MouseResult onMouseDown(CPoint where, Buttons pressed) override;
    void onMouseMoved(CPoint where, Buttons pressed) override;
    void onMouseUp(CPoint where, Buttons released) override;
    void onKeyDown(KeyStroke stroke) override;

protected:
    /// The content's size is in the small skin's pixels. An empty title takes no room.
    DialogView(CFrame& frame, std::string title, int contentWidth, int contentHeight);

    /// From left to right. Enter presses the default one.
    void setButtons(std::vector<Button> row, std::size_t defaultIndex);

    virtual void drawContent(CDrawContext& context) const = 0;

    /// A band across the content, given in the small skin's pixels from its top.
    CRect contentRow(int top, int height) const;

    /// What the buttons leave free of their row.
    CRect besideButtons() const;

    void redraw();

    const Theme theme;

private:
    std::optional<std::size_t> buttonAt(CPoint where) const;
    void drawTitle(CDrawContext& context) const;
    void drawButton(CDrawContext& context, std::size_t index) const;

    std::string title;
    CRect box;
    CRect content;
    std::vector<Button> buttons;
    std::size_t defaultButton = 0;
    std::optional<std::size_t> hoveredButton;
    std::optional<std::size_t> pressedButton;
};

} // namespace velmora
