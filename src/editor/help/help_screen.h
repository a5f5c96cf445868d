#pragma once

#include "editor/skin.h"
#include "platform/gui/basic_controls.h"

#include <vector>

namespace velmora {

/// A page of help that floats above the screens. Its title bar pages or closes it, and a click on its body moves it.
class velmoraHelpScreen : public CParamDisplay {
public:
    /// One row of text, placed from the screen's top left corner.
    struct Row {
        std::string_view text;
        CRect rect;
        CFont font;
        TextAlign align = TextAlign::Left;
    };

    /// It starts hidden.
    explicit velmoraHelpScreen(Skin& skin);

    /// Puts the top left corner at `corner`, or as near to it as the window allows.
    void showHelpScreen(int page, CPoint corner);
    void hideHelpScreen() { setVisible(false); }

    int getHelpPage() const { return page; }
    void setHelpPage(int newPage);

    /// The current page with its paragraphs wrapped.
    std::vector<Row> layOut(const SystemFont& typeface) const;

    void draw(CDrawContext& context) override;
    MouseResult onMouseDown(CPoint where, Buttons buttons) override;

private:
    void turnPage(int delta);

    Skin& skin;
    int page = 0;
};

} // namespace velmora
