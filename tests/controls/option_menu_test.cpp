/*
 * Checks which text an option menu shows, which entry its list marks, and which button opens that
 * list. Labels have three sources in order of rank: names tied to the parameter's tag, a display
 * text, and the entry at the current index. Clicks go through the frame, where an open list is
 * seen as a PopupMenu.
 */
#include "controls/control_fixture.h"
#include "editor/controls/option_menu.h"

namespace velmora {
namespace {

struct OptionMenu : test::ControlFixture {
    OptionMenu() {
        for (int number = 0; number < 31; ++number)
            menu.addEntry("Entry " + std::to_string(number));
        frame.addView(menu);
    }

    zephOptionMenu menu{{10, 10, 85, 29}, *this, kTag, nullptr};
};

TEST_F(OptionMenu, TheLabelIsTheTagsElseTheDisplayTextElseTheEntry) {
    const struct {
        int tag;
        float index;
        std::string_view label;
    } cases[] = {{60, 0, "Bypass"}, {80, 0, "Off"},  {80, 28, "Split1"}, {171, 16, "Trelk"}, {135, 10, "S-H"},
                 {5, 1, "Rate"},    {324, 5, "32x"}, {42, 7, "SH 1"},    {56, 21, "Mix12"},  {211, 7, "Ord U/D"},
                 {212, 3, "4 Oct"}, {60, 28, ""},    {914, 0, ""},       {6, 3, "Shown"}};
    menu.setDisplayText("Shown");
    // The two empty labels show that a tag with names of its own does not fall back on the display
    // text. The case of tag 6 must stay last, because the check after the loop uses its tag and
    // its index 3.
    for (const auto& [tag, index, label] : cases) {
        menu.setTag(tag);
        menu.setValue(index);
        EXPECT_EQ(menu.getLabel(), label) << tag;
    }
    menu.setDisplayText("");
    EXPECT_EQ(menu.getLabel(), "Entry 3");
}

TEST_F(OptionMenu, ARightClickOpensTheListOnlyWhereThereIsNoParameter) {
    user.click(menu, test::kRightButton);
    menu.disableParameterMenu();
    user.click(menu, test::kRightButton);
    // Of the two right clicks only the first asks for the parameter menu, and neither opens the
    // list.
    EXPECT_THAT(menusAskedFor, testing::ElementsAre(kTag));
    EXPECT_FALSE(user.sees<PopupMenu>());

    menu.setTag(kNoParameterTag);
    user.click(menu, test::kRightButton);
    EXPECT_TRUE(user.sees<PopupMenu>());
}

TEST_F(OptionMenu, MarksTheEntryThatTheBoxShows) {
    menu.setDisplayText("Entry 9");
    user.click(menu);
    // No value was set here, so the mark can only come from matching the display text with an
    // entry.
    EXPECT_TRUE(user.menuItems()[9].marked);
    EXPECT_FALSE(user.menuItems()[0].marked);
}

} // namespace
} // namespace velmora
