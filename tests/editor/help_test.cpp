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

    const TemporaryFolder folder;
    const std::string manual = folder / "my manual.pdf";
};

class Help : protected ManualSetting, public BothSizes {
protected:
    velmoraHelpScreen& screen() { return dynamic_cast<velmoraHelpScreen&>(*frame().getViews().back()); }
    CRect area() { return screen().frameRect(); }
    void askAbout(CPoint control) { pick(control, {"Help"}, kRightButton); }
    std::string pageText() {
        std::string text;
        for (const auto& row : screen().layOut(frame().systemFont()))
            text += row.text;
        return text;
    }
    void pageBack() { click(area().topLeft() + CPoint{5, 5}); }
    void pageOn() { click({area().right - 5, area().top + 5}); }
};

TEST_P(Help, EveryPageFitsItsScreen) {
    replaceFile(manual, "");
    askAbout(at(oscKnobLayout[24]));
    const SystemFont& typeface = frame().systemFont();
    for (int page = 1; page <= kHelpPageCount; ++page, pageOn()) {
        const auto rows = screen().layOut(typeface);
        EXPECT_THAT(std::string(rows.front().text), testing::HasSubstr(std::to_string(page).append("/23")));
        EXPECT_THAT(pageText(), testing::ContainsRegex("manual|maunal|Manual")) << "page " << page;
        EXPECT_LE(rows.back().rect.bottom, area().height()) << "page " << page;
        for (const auto& row : rows) {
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
        EXPECT_EQ(area().intersected(frame().getViewSize()), area());
        pageBack();
        EXPECT_EQ(screen().getHelpPage(), page <= 1 ? page : page - 1);
        click({area().centre().x, area().top + 5});
        EXPECT_FALSE(screen().isVisible());
    }
}

TEST_P(Help, IsMovedByAClickAndClosedByAChangeThatIsNotLost) {
    askAbout(at(oscKnobLayout[24]));
    const CPoint target = area().centre() + CPoint{30, 20};
    click(target);
    EXPECT_EQ(area().centre(), target);
    EXPECT_TRUE(repaintsCompletely(frame()));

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
    user().hover(at(kVowelDisplay));
    EXPECT_EQ(frame().getCurrentView(), &screen());
}

TEST_P(Help, StandsInForAMissingManualAndSendsNobodyThere) {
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

    const std::string searchPath = std::getenv("PATH");
    setenv("PATH", (folder.path() + ':' + searchPath).c_str(), 1);
    click(at(kManualButton));
    replaceFile(manual, "");
    click(at(kManualButton));
    setenv("PATH", searchPath.c_str(), 1);

    const auto opened = [this] { return readFile(folder / "opened", 1000).value_or(""); };
    for (int tries = 0; tries < 1000 && opened().empty(); ++tries)
        usleep(10'000);
    EXPECT_EQ(opened(), manual + '\n');
}

INSTANTIATE_TEST_SUITE_P(Editor, Help, kBothSizes, sizeName);

} // namespace
} // namespace velmora::test
