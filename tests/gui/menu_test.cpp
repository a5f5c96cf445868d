/*
 * Opens an option menu by mouse and keys and checks the picks it reports, at scales 1 and 1.5. The
 * fixture's menu has three plain entries and two submenus of 32 entries each. Separators have no
 * index, so Noise, Sine and Saw are 0 to 2, Spectrum is 3 and Vox is 4. Opening the list begins
 * the logged edit and closing it ends the edit, with a change in between only if a pick was made.
 */
#include "gui/scaled_frame.h"
#include "platform/gui/option_menu.h"

namespace velmora {
namespace {

struct Menu : test::ScaledFrame {
    Menu() {
        for (const char* title : {"Noise", "-", "Sine", "Saw", "-"})
            menu.addEntry(title);
        for (const std::string group : {"Spectrum", "Vox"}) {
            COptionMenu& submenu = menu.addSubmenu(group);
            for (int number = 0; number < 32; ++number)
                submenu.addEntry(group + ' ' + std::to_string(number));
        }
        frame.addView(menu);
    }

    // Goes through the open panels in order, so a submenu's mark comes after that of its parent.
    std::vector<std::string> markedTitles() const {
        std::vector<std::string> titles;
        for (const MenuPanel& panel : user.sees<PopupMenu>()->getPanels())
            for (const MenuItem& item : panel.getItems())
                if (item.marked)
                    titles.push_back(item.title);
        return titles;
    }

    COptionMenu menu{CRect::at({100, 100}, scaled(75), scaled(19)), &log, 5};
};
INSTANTIATE_TEST_SUITE_P(BothSizes, Menu, testing::Values(1.0f, 1.5f));

TEST_P(Menu, APickIsCountedWithoutSeparatorsAndReportedWithinTheEdit) {
    user.click(menu);
    EXPECT_EQ(log.take(), "(5");
    // A click on the separator picks nothing and leaves the list open for Saw.
    user.choose({"-", "Saw"});
    EXPECT_EQ(log.take(), "5 5)");
    EXPECT_EQ(menu.getCurrent(), 2);

    // Valid indexes run from 0 to 4; these two leave the current entry alone.
    for (const float outside : {-1.0f, 5.0f})
        menu.setValue(outside);
    EXPECT_EQ(menu.getCurrentText(), "Saw");
}

TEST_P(Menu, ASubmenuReportsItselfUnderTheMenusTagAndIsMarkedNextTime) {
    // Set after the submenus were made, yet they report the new tag.
    menu.setTag(6);
    user.click(menu);
    user.choose({"Vox", "Vox 20"});
    EXPECT_EQ(log.take(), "(6 6 6)");
    EXPECT_EQ(log.lastControl, menu.getSubmenu(4));
    EXPECT_EQ(log.lastControl->getValue(), 20);

    user.click(menu);
    // Opens the Spectrum list, where nothing is marked, as the last pick was in Vox.
    user.choose({"Spectrum"});
    EXPECT_THAT(markedTitles(), testing::ElementsAre("Vox"));
    user.choose({"Vox"});
    EXPECT_THAT(markedTitles(), testing::ElementsAre("Vox", "Vox 20"));
    user.hover(user.menuEntry("Vox 5"));
    test::screenshot(frame, "menu");
}

TEST_P(Menu, DismissingEndsTheEditAndChangesNothing) {
    // A click on the menu itself must close the list and not open it again.
    const std::function<void()> ways[] = {[&] { user.press(Key::Escape); }, [&] { user.click(menu); },
                                          [&] { frame.cancelInteraction(); }};
    for (const auto& dismiss : ways) {
        user.click(menu);
        user.hover(user.menuEntry("Saw"));
        dismiss();
        EXPECT_EQ(frame.getModalView(), nullptr);
        EXPECT_EQ(log.take(), "(5 5)");
    }
}

TEST_P(Menu, PicksByOneDragAndByKeys) {
    frame.mouseDown(menu.frameRect().centre(), test::kLeftButton);
    // Entries have a place only once the press has opened the list.
    const CPoint saw = user.menuEntry("Saw");
    frame.mouseMoved(saw, test::kLeftButton);
    frame.mouseUp(saw, test::kLeftButton);
    EXPECT_EQ(menu.getCurrentText(), "Saw");

    user.click(menu);
    // Right and Left enter and leave a submenu. The first Enter opens it again, Up lands on its
    // last entry, and the second Enter picks that.
    for (const Key key : {Key::Down, Key::Up, Key::Up, Key::Up, Key::Right, Key::Left, Key::Enter, Key::Up, Key::Enter})
        user.press(key);
    EXPECT_EQ(menu.getSubmenu(4)->getCurrentText(), "Vox 31");
}

TEST_P(Menu, TheWayToASubmenuMayCrossOtherEntries) {
    user.click(menu);
    const CPoint start = user.menuEntry("Spectrum");
    user.hover(start);
    // Level with Vox but further right, on the way to the open submenu, so Spectrum's list stays.
    user.hover({start.x + scaled(20), user.menuEntry("Vox").y});
    EXPECT_EQ(user.menuItems().front().title, "Spectrum 0");
    user.hover(user.menuEntry("Vox"));
    EXPECT_EQ(user.menuItems().front().title, "Vox 0");
}

TEST_P(Menu, StaysInsideTheWindowAndLeavesNoTrace) {
    const CRect window = frame.getViewSize();
    // Vox grows to 128 entries of up to 95 letters, which strains the window in both directions.
    for (int number = 0; number < 96; ++number)
        menu.getSubmenu(4)->addEntry(std::string(number, 'W'));
    for (const CPoint corner : {CPoint{0, 0}, window.centre(), CPoint{window.right, window.bottom}}) {
        menu.setViewSize(CRect::at(corner, 75, 19).movedInto(window));
        user.click(menu);
        for (const char* title : {"Spectrum", "Spectrum 31", "Sine", "Vox"}) {
            user.hover(user.menuEntry(title));
            for (const MenuPanel& panel : user.sees<PopupMenu>()->getPanels())
                EXPECT_EQ(panel.getBox().intersected(window), panel.getBox());
            EXPECT_TRUE(test::repaintsCompletely(frame)) << title;
        }
        user.press(Key::Escape);
        frame.idle();
        EXPECT_TRUE(frame.pixels() == background);
    }
}

TEST_P(Menu, EntriesMayGoWhileTheListIsOpen) {
    user.click(menu);
    // The open list keeps its entries and can still be clicked, but the pick finds nothing to set,
    // so the edit closes without a change.
    menu.removeAllEntry();
    user.choose({"Vox", "Vox 3"});
    EXPECT_EQ(log.take(), "(5 5)");
    EXPECT_EQ(menu.getCurrent(), -1);
}

} // namespace
} // namespace velmora
