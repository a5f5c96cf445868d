/*
 * Turns a knob with the mouse and wheel, and checks its value, its picture and the edits that it
 * reports. The edit log writes an edit as a bracketed list of tags: an opening, the changes, then
 * a closing. A host relies on these pairs, so the tests look at the brackets as closely as at the
 * values.
 */
#include "controls/control_fixture.h"
#include "editor/controls/knob.h"

namespace velmora {
namespace {

using test::kLeftButton;
constexpr Buttons kShiftLeft{.left = true, .shift = true};
constexpr CPoint kCentre{115, 118};

struct Knob : test::ControlFixture {
    // The value differs from the default, so a gesture that resets the knob can be told from one
    // that does nothing.
    Knob() {
        frame.addView(knob);
        knob.setDefaultValue(0.2f);
        knob.setValue(0.5f);
    }

    velmKnob knob{{100, 100, 130, 136}, *this, kTag, &strip};
};

TEST_F(Knob, EachGestureGivesItsValueWithinOneEdit) {
    // A drag gives 0.005 for each pixel upwards and nothing for sideways ones: 20 up makes 0.6.
    // With shift a pixel gives 0.0001, so 100 down makes 0.49. A wheel notch gives 0.03, or a
    // quarter of that with shift.
    const std::pair<std::function<void()>, float> gestures[] = {
        {[&] {
             user.drag(kCentre, {30, -20});
         },
         0.6f},
        {[&] {
             user.drag(kCentre, {0, 100}, kShiftLeft);
         },
         0.49f},
        {[&] {
             user.drag(kCentre, {0, -500});
         },
         1},
        {[&] { user.wheel(kCentre, 1); }, 0.53f},
        {[&] { user.wheel(kCentre, -1, {.shift = true}); }, 0.4925f},
        {[&] { user.click(knob, {.left = true, .control = true}); }, 0.2f},
        {[&] { user.click(knob, {.left = true, .doubleClick = true}); }, 0.2f},
    };
    for (const auto& [gesture, expected] : gestures) {
        knob.setValue(0.5f);
        gesture();
        EXPECT_NEAR(log.values.back(), expected, 1e-6);
        EXPECT_THAT(log.take(), testing::MatchesRegex(R"(\(7( 7)+ 7\))"));
    }
}

TEST_F(Knob, ADragRemembersHowFarPastTheEndItWentAndShiftMakesNoJump) {
    const auto valueAt = [&](int rise, Buttons buttons) {
        frame.mouseMoved(kCentre - CPoint{0, rise}, buttons);
        return knob.getValue();
    };
    frame.mouseDown(kCentre, kLeftButton);
    EXPECT_EQ(valueAt(150, kLeftButton), 1);
    EXPECT_EQ(valueAt(110, kLeftButton), 1);
    // The drag stood at 0.5 + 110 * 0.005 = 1.05 unclamped, so coming down 50 pixels gives 0.8.
    // The move in which shift first appears still counts at the coarse rate; the next 100 pixels
    // add just 0.01.
    EXPECT_NEAR(valueAt(60, kShiftLeft), 0.8f, 1e-5);
    EXPECT_NEAR(valueAt(160, kShiftLeft), 0.81f, 1e-5);
}

TEST_F(Knob, RetaggedDuringADragItEndsTheEditThatItBegan) {
    frame.mouseDown(kCentre, kLeftButton);
    knob.setTag(8);
    frame.mouseUp(kCentre, kLeftButton);
    // The closing tag must be the 7 that was opened. An edit closed as 8 would leave the host
    // waiting for the end of 7.
    EXPECT_EQ(log.take(), "(7 7 7)");
}

TEST_F(Knob, ARightClickOnlyAsksForTheMenuAndNoParameterMeansNoMouse) {
    user.drag(kCentre, {0, -50}, test::kRightButton);
    knob.setTag(kNoParameterTag);
    user.drag(kCentre, {0, -50});
    user.wheel(kCentre, 1);
    user.click(knob, test::kRightButton);
    EXPECT_THAT(menusAskedFor, testing::ElementsAre(kTag));
    EXPECT_EQ(log.take(), "");
}

TEST_F(Knob, ShowsTheNearestFrame) {
    for (const auto& [value, index] : {std::pair{0.0f, 0}, {0.499f, 32}, {1.0f, 64}, {3.0f, 64}}) {
        knob.setValue(value);
        // The strip's 2340 rows make 65 frames of 36. A value of 0.499 * 64 = 31.9 is nearest to
        // frame 32, and 3.0 stays at the last frame.
        EXPECT_EQ(rowAt({100, 100}), index * 36);
    }
}

} // namespace
} // namespace velmora
