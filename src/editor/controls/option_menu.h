#pragma once

#include "editor/controls/bitmap_font.h"
#include "platform/gui/option_menu.h"

namespace velmora {

/// The editor's drop-down selector. Its box shows the short label that its tag has for the current entry; failing
/// that the display text; failing that the entry's title. The file menus show only their image.
///
/// When the list opens, the entry whose title is the display text is the marked one.
class zephOptionMenu : public COptionMenu {
public:
    zephOptionMenu(const CRect& size, ControlHost& host, int tag, const CBitmap* background, bool centerText = true);

    /// An empty text returns the box to the current entry.
    void setDisplayText(std::string_view text);

    /// What the box shows.
    std::string_view getLabel() const;

    void disableParameterMenu() { parameterMenuEnabled = false; }

    void draw(CDrawContext& context) override;
    MouseResult onMouseDown(CPoint where, Buttons buttons) override;

private:
    ControlHost& host;
    std::string displayText;
    bool centerText;
    bool parameterMenuEnabled = true;
};

} // namespace velmora
