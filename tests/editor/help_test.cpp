/*
 * Checks the built-in help: that each page fits its screen, that a control's menu opens the page
 * of its topic, how the screen is paged, moved and closed, and when the manual is opened in its
 * place. The fixture points the "Help" setting at a file in a temporary folder that does not exist
 * at first, so a test decides by creating it whether there is a manual. The last test needs no
 * editor and compares the page of each tag with a table.
 */
#include "editor/help/help_index.h"
#include "editor/help/help_screen.h"
#include "editor/layout/pitch_section.h"
#include "editor_test.h"
#include "platform/os/files.h"
#include "platform/os/settings_store.h"
#include "support/screenshot.h"
#include "support/temporary_folder.h"

#include <unistd.h>

namespace velmora::test {
namespace {

/// Comes before the plug-in, which reads the setting once.
struct ManualSetting {
    ManualSetting() { regWriteString("Help", manual); }

    // Declared before the path that is built from it, since members are initialised in the order
    // of their declaration.
    const TemporaryFolder folder;
    const std::string manual = folder / "my manual.pdf";
};

// Bases are built from left to right and destroyed in reverse, so the setting is written before
// the editor's plug-in exists and the folder outlasts it.
class Help : protected ManualSetting, public BothSizes {
protected:
    // The help screen has to be the last view in the frame; with another one there, the cast to a
    // reference throws and the test fails.
    velmoraHelpScreen& screen() { return dynamic_cast<velmoraHelpScreen&>(*frame().getViews().back()); }
    CRect area() { return screen().frameRect(); }
    void askAbout(CPoint control) { pick(control, {"Help"}, kRightButton); }
    std::string pageText() {
        std::string text;
        for (const auto& row : screen().layOut(frame().systemFont()))
            text += row.text;
        return text;
    }
    // The top corners turn the pages, left for back and right for on. A click between them closes
    // the screen.
    void pageBack() { click(area().topLeft() + CPoint{5, 5}); }
    void pageOn() { click({area().right - 5, area().top + 5}); }
};

TEST_P(Help, EveryPageFitsItsScreen) {
    // An empty file is enough for the manual to count as present. Only then may the pages mention
    // it, which is required below.
    replaceFile(manual, "");
    askAbout(at(oscKnobLayout[24]));
    const SystemFont& typeface = frame().systemFont();
    // pageOn also runs after the last page, so the check behind the loop shows that paging stops
    // there.
    for (int page = 1; page <= kHelpPageCount; ++page, pageOn()) {
        const auto rows = screen().layOut(typeface);
        for (const std::string_view line : helpPageLines(page))
            EXPECT_LE(line.size(), 251u) << line;
        EXPECT_THAT(std::string(rows.front().text), testing::HasSubstr(std::to_string(page).append("/23")));
        EXPECT_THAT(pageText(), testing::ContainsRegex("manual|maunal|Manual")) << "page " << page;
        EXPECT_LE(rows.back().rect.bottom, area().height()) << "page " << page;
        for (const auto& row : rows) {
            // Trailing blanks need not fit. For a row of blanks alone, find_last_not_of gives
            // npos, and npos + 1 wraps to 0, which leaves an empty text.
            const std::string_view text = row.text.substr(0, row.text.find_last_not_of(' ') + 1);
            EXPECT_LE(typeface.width(text, row.font), row.rect.width()) << text;
        }
        screenshot(frame(), "help-" + std::to_string(page));
    }
    EXPECT_EQ(screen().getHelpPage(), kHelpPageCount);
}

TEST_P(Help, OpensOnThePageOfTheControlAndStaysInsideTheWindow) {
    const std::pair<CPoint, int> cases[] = {
        {at(oscKnobLayout[21]), 1},       {at(oscKnobLayout[7]), 2},
        {at(oscKnobLayout[0]), 3},        {cutoffKnob(), 6},
        {left(freeEnvKnobLayout[7]), 15}, {fx(fxKnobLayout[8]), 19},
        {right(presetKnobLayout[0]), 21}, {at(kPitchLfoWaveMenu), 0},
    };
    for (const auto& [control, page] : cases) {
        askAbout(control);
        EXPECT_EQ(screen().getHelpPage(), page);
        // The intersection equals the area only if no part of the screen lies outside the window.
        EXPECT_EQ(area().intersected(frame().getViewSize()), area());
        pageBack();
        // Going back leads from page 3 to 2, but pages 1 and 0 stay where they are.
        EXPECT_EQ(screen().getHelpPage(), page <= 1 ? page : page - 1);
        click({area().centre().x, area().top + 5});
        EXPECT_FALSE(screen().isVisible());
    }
}

TEST_P(Help, IsMovedByAClickAndClosedByAChangeThatIsNotLost) {
    askAbout(at(oscKnobLayout[24]));
    // The point is off the centre, so a screen that did not move would be noticed.
    const CPoint target = area().centre() + CPoint{30, 20};
    click(target);
    EXPECT_EQ(area().centre(), target);
    EXPECT_TRUE(repaintsCompletely(frame()));

    // The click that closes the help must also reach the button beneath it, so the advanced panel
    // has to be there afterwards.
    click(right(kToAdvancedButton));
    EXPECT_FALSE(screen().isVisible());
    EXPECT_EQ(controlAt(right(kOversamplingMenu)).getTag(), 324);

    askAbout(at(oscKnobLayout[24]));
    hostSets(Param::FilterFrequency, 0.123f);
    EXPECT_FALSE(screen().isVisible());
    EXPECT_EQ(controlAt(cutoffKnob()).getValue(), 0.123f);
}

TEST_P(Help, IsOnTopAfterTheMainScreenHasChanged) {
    hostChooses(Param::FilterType, FilterType::Vocal);
    click(at(kAboutButton));
    click(background());
    askAbout(cutoffKnob());
    // The vowel display lies at this point as well, so the view under the mouse shows which of the
    // two is on top.
    user().hover(at(kVowelDisplay));
    EXPECT_EQ(frame().getCurrentView(), &screen());
}

TEST_P(Help, StandsInForAMissingManualAndSendsNobodyThere) {
    // No manual has been created, so the button opens the help at page 1, and a second click
    // closes it again.
    click(at(kManualButton));
    ASSERT_TRUE(screen().isVisible());
    for (int page = 1; page <= kHelpPageCount; ++page, pageOn()) {
        EXPECT_EQ(screen().getHelpPage(), page);
        EXPECT_THAT(pageText(), testing::Not(testing::ContainsRegex("manual|maunal|Manual")));
    }
    click(at(kManualButton));
    EXPECT_FALSE(screen().isVisible());
}

TEST_P(Help, TheManualGoesToTheDesktopsOpenerOnceItCanBeRead) {
    replaceFile(folder / "xdg-open", "#!/bin/sh\necho \"$1\" >> \"${0%/*}/opened\"\n");
    std::filesystem::permissions(folder / "xdg-open", std::filesystem::perms::owner_all);

    // Copied into a string, because setenv may invalidate the pointer that getenv returned.
    const std::string searchPath = std::getenv("PATH");
    setenv("PATH", (folder.path() + ':' + searchPath).c_str(), 1);
    click(at(kManualButton));
    // The manual appears only between the two clicks. As the script appends, an opening by the
    // first click would leave a second line and fail the comparison at the end.
    replaceFile(manual, "");
    click(at(kManualButton));
    setenv("PATH", searchPath.c_str(), 1);

    const auto opened = [this] { return readFile(folder / "opened", 1000).value_or(""); };
    // The opener runs as a process of its own, so its output is awaited for up to 1000 times 10
    // ms.
    for (int tries = 0; tries < 1000 && opened().empty(); ++tries)
        usleep(10'000);
    EXPECT_EQ(opened(), manual + '\n');
}

INSTANTIATE_TEST_SUITE_P(Editor, Help, kBothSizes, sizeName);

TEST(HelpIndex, EveryTagHasThePageOfItsTopic) {
    // A page with the first and last tag that lead to it, both inclusive.
    struct Run {
        int page, first, last;
    };
    // clang-format off
    constexpr Run kRuns[] = {
        {1, 17, 20}, {1, 24, 24}, {1, 31, 31}, {1, 35, 35}, {1, 43, 43}, {1, 45, 45}, {1, 49, 49}, {1, 57, 57},
        {1, 107, 109},
        {2, 22, 22}, {2, 23, 23}, {2, 30, 30}, {2, 33, 33}, {2, 34, 34}, {2, 44, 44}, {2, 47, 47}, {2, 48, 48},
        {2, 58, 58}, {2, 777, 782},
        {3, 21, 21}, {3, 25, 28}, {3, 32, 32}, {3, 36, 39}, {3, 46, 46}, {3, 50, 53},
        {4, 29, 29}, {4, 40, 42}, {4, 55, 55}, {4, 56, 56},
        {5, 99, 101}, {5, 105, 105}, {5, 106, 106},
        {6, 60, 63},
        {7, 64, 68},
        {8, 78, 78}, {8, 80, 80}, {8, 89, 89}, {8, 90, 90},
        {9, 1, 3},
        {10, 4, 8},
        {11, 85, 88}, {11, 102, 102}, {11, 103, 103}, {11, 134, 141},
        {12, 69, 73}, {12, 91, 95}, {12, 111, 120},
        {13, 142, 147},
        {14, 123, 126}, {14, 129, 132},
        {15, 127, 127}, {15, 128, 128}, {15, 149, 168}, {15, 679, 698},
        {16, 918, 918},
        {17, 210, 212}, {17, 217, 217},
        {18, 213, 216}, {18, 218, 218}, {18, 219, 219}, {18, 319, 319}, {18, 914, 914},
        {19, 170, 209},
        {20, 915, 915}, {20, 916, 916},
        {21, 10, 10}, {21, 784, 784},
        {22, 9, 9}, {22, 324, 324}, {22, 785, 789}, {22, 792, 792},
        {23, 81, 81}, {23, 82, 82}, {23, 96, 96}, {23, 917, 917},
    };
    // clang-format on
    std::array<int, 1000> expected{};
    // Tags outside the runs keep page 0. The + 1 makes the inclusive end exclusive: {1, 17, 20}
    // fills four places.
    for (const auto& [page, first, last] : kRuns)
        std::fill(&expected[first], &expected[last] + 1, page);
    // Goes on past the table, where tags from 1000 upwards must give 0 as well.
    for (int tag = 0; tag < 1100; ++tag)
        EXPECT_EQ(helpPageOfTag(tag), tag < 1000 ? expected[tag] : 0) << "tag " << tag;
}

} // namespace
} // namespace velmora::test
