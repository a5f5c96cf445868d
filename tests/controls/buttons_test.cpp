/*
 * Clicks buttons, a slider and a gate display in a real frame, then checks both what they report
 * and what they show. The fixture is their host: values gather in the log in order, and requests
 * for the parameter menu in menusAskedFor. Pictures come from the strip of numbered rows, so rowAt
 * tells which part of an image is on screen.
 */
#include "controls/control_fixture.h"
#include "editor/controls/buttons.h"
#include "editor/controls/displays.h"
#include "editor/controls/text_buttons.h"
#include "params/names.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using Controls = test::ControlFixture;

constexpr CRect kBox{0, 0, 30, 30};

// At 0.6 the switch is not fully on, so the first click takes it to 1 and only the second to 0.
// The lit picture is the lower half of the strip.
TEST_F(Controls, OnlyAFullyLitSwitchGoesDark) {
    velmOnOff toggle(kBox, *this, kTag, &strip);
    frame.addView(toggle);
    toggle.setValue(0.6f);
    user.click(toggle);
    EXPECT_EQ(rowAt({0, 0}), strip.getHeight() / 2);
    user.click(toggle);
    EXPECT_EQ(rowAt({0, 0}), 0);

    user.click(toggle, test::kRightButton);
    toggle.disableParameterMenu();
    user.click(toggle, test::kRightButton);
    toggle.setTag(kNoParameterTag);
    user.click(toggle);
    // These are the two left clicks above. The right clicks and the click without a parameter must
    // add no value.
    EXPECT_THAT(log.values, ElementsAre(1, 0));
    EXPECT_THAT(menusAskedFor, ElementsAre(kTag));
}

TEST_F(Controls, ARadioButtonReportsOnlyWhenItComesOn) {
    zephRadioButton radio(kBox, *this, kTag);
    frame.addView(radio);
    user.click(radio, test::kRightButton);
    EXPECT_EQ(rowAt({0, 0}), 0);
    radio.setTag(kNoParameterTag);
    user.click(radio, test::kRightButton);
    user.click(radio);
    EXPECT_EQ(rowAt({0, 0}), strip.getHeight() / 2);
    // Two clicks follow the change of tag, but the button comes on only once, so there is one
    // report.
    EXPECT_THAT(log.values, ElementsAre(1));
}

TEST_F(Controls, ATextButtonReportsTheLeftButtonsPressAndRelease) {
    zephTextButton button(kBox, *this, kTag, "A4");
    frame.addView(button);
    user.click(button, test::kRightButton);
    user.click(button);
    EXPECT_THAT(log.values, ElementsAre(1, 0));
}

TEST_F(Controls, ATextArrayButtonStepsRoundItsLabels) {
    zephTextArrayButton button(kBox, *this, kTag, nullptr, TieModeNames);
    frame.addView(button);
    button.setValue(1);
    EXPECT_EQ(button.getLabel(), "Toggle2");
    user.click(button);
    user.click(button, test::kRightButton);
    EXPECT_EQ(button.getLabel(), "Special");
    // The reports stand as 0.5 to 1.5, the middles of steps 0 and 1. From the full value the left
    // click wraps round to the first label, and the right click goes forwards too, to the second.
    EXPECT_THAT(log.values, ElementsAre(FloatNear(0.1253f, 1e-4f), FloatNear(0.3759f, 1e-4f)));
}

TEST_F(Controls, TheBarGrowsFromTheBottom) {
    const struct {
        bool big;
        float value;
        int firstRow;
    } cases[] = {{false, 18.5f, 18}, {true, 18.5f, 27}, {false, 37.99f, 0}, {false, 1, 36}};
    // A value of 18.5 leaves 18.5 of 37 rows free, so the bar begins in row 18. The slider's top
    // is at y = 1, which is why row 18 is looked for at y = 19. A value of 37.99 is more than the
    // height, and the bar stops at row 0.
    for (const auto& [big, value, firstRow] : cases) {
        settings.big = big;
        zephVSlider slider({0, 1, 14, 1 + settings.scaled(37)}, *this, kNoParameterTag);
        frame.addView(slider);
        slider.setValue(value);
        EXPECT_EQ(rowAt({0, firstRow}), kNothing);
        EXPECT_EQ(rowAt({0, firstRow + 1}), firstRow);
    }
}

TEST_F(Controls, AClickTogglesOneGateStepAlsoFromTheGapBehindIt) {
    constexpr Pixel kLit = 0xFFC0200C;
    for (const bool big : {false, true}) {
        settings.big = big;
        zephTrelkDisplay gate(CRect::at({20, 0}, settings.scaled(159), settings.scaled(12)), *this, kTag);
        frame.addView(gate);
        // Steps are 10 columns apart before scaling: 8 of colour, then a gap of 2. Columns 38 and
        // 39 are therefore the gap behind step 3.
        const auto at = [&](int x) { return CPoint{20 + settings.scaled(x), 5}; };

        user.click(at(39));
        // Step 3 is bit 3, worth 8. The added half puts the value in the middle of its step, where
        // rounding cannot tip it into a neighbour.
        EXPECT_EQ(log.values.back(), 8.5f / 65536);
        EXPECT_EQ(pixelAt(at(30)), kLit);
        EXPECT_EQ(pixelAt(at(38)), 0xFF000000);
        EXPECT_EQ(pixelAt(at(40)), 0xFF801808);

        gate.setValue(0.5f);
        user.click(at(158));
        // All 16 bits are now set, so 0.5 was read as 32767, the first 15 steps, and the click
        // added the last.
        EXPECT_EQ(log.values.back(), 65535.5f / 65536);
        EXPECT_EQ(pixelAt(at(0)), kLit);
        EXPECT_EQ(pixelAt(at(157)), kLit);
    }
}

} // namespace
} // namespace velmora
