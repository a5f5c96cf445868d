/*
 * Shows a page of help as a floating view that wraps its text anew at each draw. Opening and
 * paging both end in setHelpPage(), which only stores the number and marks the view dirty; draw()
 * then asks layOut() for the rows, so no layout is kept that could go stale. Clicks arrive in
 * onMouseDown(), which moves, pages or hides the view. Showing it reads the frame's size, so it
 * must be in a frame by then.
 */
#include "editor/help/help_screen.h"

#include "editor/controls/control_host.h"
#include "editor/help/help_index.h"
#include "editor/layout/help_screen.h"
#include "platform/gui/frame.h"
#include "platform/os/files.h"
#include "platform/os/shell.h"

namespace velmora {
namespace {

using layout::kHelpArrowWidth;
using layout::kHelpTitleHeight;

constexpr CColor kTextColor{255, 255, 255};
constexpr int kNextPageLeft = 421; // in the big skin too
constexpr int kMargin = 4;
constexpr int kFirstRowHeight = 10;
constexpr int kRowHeight = 15;

/// Takes the words that fit from the front of `text`, with the blank after them. A longer word is not broken.
std::string_view takeRow(std::string_view& text, int width, CFont font, const SystemFont& typeface) {
    std::size_t length = text.size();
    if (typeface.width(text, font) > width)
        for (auto blank = text.find(' '); blank != text.npos; blank = text.find(' ', blank + 1))
            if (typeface.width(text.substr(0, blank), font) < width)
                length = blank + 1;
    const std::string_view row = text.substr(0, length);
    // The blank goes with the row, so the next row starts at a word. A text that is not empty
    // loses at least one character here, which lets the loop in layOut() end.
    text.remove_prefix(length);
    return row;
}

} // namespace

velmoraHelpScreen::velmoraHelpScreen(Skin& skin, const Settings& settings)
    : CParamDisplay({}, nullptr, kNoParameterTag), skin(skin), settings(settings) {
    hideHelpScreen();
}

bool velmoraHelpScreen::hasManual() const {
    return isReadableFile(settings.helpFilePath());
}

// The file is looked for at each call, so a changed setting counts at once.
void velmoraHelpScreen::openManual() {
    if (hasManual())
        openWithShell(settings.helpFilePath());
    else if (isVisible())
        hideHelpScreen();
    else
        showHelpScreen(1, getFrame()->getViewSize().centre() - helpBackground().bounds().centre());
}

void velmoraHelpScreen::showHelpScreen(int newPage, CPoint corner) {
    // Kept for layOut(), which runs at every draw and would otherwise look for the file each time.
    pointsToManual = hasManual();
    setBackground(&helpBackground());
    setViewSize(helpBackground().bounds().moved(corner).movedInto(getFrame()->getViewSize()));
    setHelpPage(newPage);
    setVisible(true);
}

void velmoraHelpScreen::setHelpPage(int newPage) {
    page = newPage;
    setDirty();
}

std::vector<velmoraHelpScreen::Row> velmoraHelpScreen::layOut(const SystemFont& typeface) const {
    std::vector<std::string_view> lines = helpPageLines(page);
    // Page 0 is no topic and keeps all its lines.
    if (page != 0 && !pointsToManual)
        lines.pop_back(); // every topic ends by sending the reader there

    const int right = getViewSize().width();
    // The page must have a title line, since front() takes it unchecked.
    std::vector<Row> rows{
        {lines.front(), {kMargin, 0, right, kHelpTitleHeight}, {getFont().size, true}, TextAlign::Center}};

    // The row under the title is 10 high and those after it 15, so rows start 0, 10, 25 and 40
    // below the title bar.
    CRect rect{kMargin, kHelpTitleHeight, right, kHelpTitleHeight + kFirstRowHeight};
    for (std::string_view text : std::span(lines).subspan(1)) {
        const bool isHeading = text.starts_with(' ');
        const CFont font{getFont().size, isHeading};
        text.remove_prefix(isHeading ? 1 : 0);
        // The test comes last so that an empty line still takes up a row.
        do {
            rows.push_back({takeRow(text, rect.width(), font, typeface), rect, font});
            rect = {kMargin, rect.bottom, right, rect.bottom + kRowHeight};
        } while (!text.empty());
    }
    return rows;
}

void velmoraHelpScreen::draw(CDrawContext& context) {
    CView::draw(context);
    context.setFontColor(kTextColor);
    for (const Row& row : layOut(getFrame()->systemFont())) {
        context.setFont(row.font);
        context.drawString(row.text, row.rect.moved(getViewSize().topLeft()), row.align);
    }
}

MouseResult velmoraHelpScreen::onMouseDown(CPoint where, Buttons) {
    const CRect area = getViewSize();
    const CPoint offset = where - area.topLeft();
    // The centre of the screen comes to the mouse: a click 30 right of it and 20 below it moves
    // the corner by 30 and 20, unless the window's edge stops it.
    if (offset.y >= kHelpTitleHeight)
        showHelpScreen(page, area.topLeft() + (where - area.centre()));
    else if (offset.x < kHelpArrowWidth)
        turnPage(-1);
    else if (offset.x >= kNextPageLeft)
        turnPage(1);
    else
        hideHelpScreen();
    return MouseResult::Final;
}

void velmoraHelpScreen::turnPage(int delta) {
    // Page 0 has no neighbours to turn to. Paging does not wrap: back from 1 stays at 1, and on
    // from 23 stays at 23.
    if (page != 0)
        setHelpPage(std::clamp(page + delta, 1, kHelpPageCount));
}

} // namespace velmora
