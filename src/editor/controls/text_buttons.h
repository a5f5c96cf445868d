#pragma once

#include "editor/controls/bitmap_font.h"
#include "platform/gui/basic_controls.h"

#include <optional>
#include <span>
#include <string>

namespace velmora {

/// The colour of system-font text. `Display` is red, or white under either of the "Normal" settings.
enum class TextInk { Display, White, Grey, Dark };

struct TextButtonStyle {
    int glyphOffset = 0;
    bool centerText = true;
    bool systemFont = false; // only then do the next two count
    TextInk ink = TextInk::Display;
    std::optional<int> fontSize = {}; // in pixels; without one the text grows with the skin
};

/// A text over whatever lies behind it. It reports 1 when pressed and 0 when released.
class zephTextButton : public CControl {
public:
    zephTextButton(const CRect& size, ControlHost& host, int tag, std::string_view label, TextButtonStyle style = {});

    std::string_view getLabel() const { return label; }

    /// Marks the control dirty if the text differs.
    void setLabel(std::string_view text);

    void draw(CDrawContext& context) override;
    MouseResult onMouseDown(CPoint where, Buttons buttons) override;
    void onMouseUp(CPoint where, Buttons buttons) override;

private:
    CColor textColor() const;
    CFont textFont() const;

    ControlHost& host;
    std::string label;
    TextButtonStyle style;
};

/// Shows one of a few labels and steps to the next at each click. Its value is the parameter's, in 0..1.
class zephTextArrayButton : public CParamDisplay {
public:
    /// `labels` is a table that outlives the control.
    zephTextArrayButton(const CRect& size, ControlHost& host, int tag, const CBitmap* background,
                        std::span<const std::string_view> labels, LabelStyle style = {});

    std::string_view getLabel() const { return labels[currentIndex()]; }

    void draw(CDrawContext& context) override;
    MouseResult onMouseDown(CPoint where, Buttons buttons) override;

private:
    int labelCount() const { return static_cast<int>(labels.size()); }
    int currentIndex() const;

    ControlHost& host;
    std::span<const std::string_view> labels;
    LabelStyle style;
};

} // namespace velmora
