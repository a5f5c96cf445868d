#pragma once

#include "core/settings.h"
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
    velmoraHelpScreen(Skin& skin, const Settings& settings);

    /// Opens the file that the "Help" setting names. Without one, these pages are the manual: it shows or hides them.
    void openManual();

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
    const CBitmap& helpBackground() { return skin.bitmap(layout::SkinImage::HelpBackground); }
    bool hasManual() const;
    void turnPage(int delta);

    Skin& skin;
    const Settings& settings;
    int page = 0;
    bool pointsToManual = false;
};

} // namespace velmora
