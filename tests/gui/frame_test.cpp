/*
 * Checks how a frame repaints, routes the mouse and keys, and reports edits, using a fake window
 * that records the rectangles presented to it. Views are placed relative to their parent, so with
 * the panel at (100, 50) the toggle starts at (110, 60) and the kick button at (150, 60). In the
 * log a bracket opens an edit, a bare tag is a change and a bracket closes it: `(2 2 2 2)` is one
 * edit with two changes.
 */
#include "platform/gui/basic_controls.h"
#include "support/edit_log.h"
#include "support/fake_window.h"
#include "support/screenshot.h"
#include "support/user.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

using testing::ElementsAre;

// The upper half, half-transparent blue, shows value 0; the lower, opaque red, shows value 1.
CBitmap twoStates() {
    CBitmap image(20, 40, {0, 0, 255, 128});
    std::fill(image.row(20), image.row(40), toPixel({255, 0, 0}));
    return image;
}

struct Frame : testing::Test {
    Frame() {
        frame.addView(panel);
        panel.addView(toggle);
        panel.addView(*kick);
        // Gets the first full paint out of the way, so that tests see only their own repaints.
        frame.idle();
        window.presented.clear();
    }

    CBitmap image = twoStates();
    test::EditLog log;
    CFrame frame{{0, 0, 400, 300}, nullptr, &log};
    test::FakeWindow& window = test::FakeWindow::attachTo(frame);
    test::User user{frame};
    CViewContainer panel{{100, 50, 300, 200}};
    COnOffButton toggle{{10, 10, 30, 30}, &log, 1, &image};
    // Optional, so that a test can destroy the button in the middle of its use.
    std::optional<CKickButton> kick{std::in_place, CRect{50, 10, 70, 30}, &log, 2, &image};
};

TEST_F(Frame, RepaintsOnlyWhatChanged) {
    // Neither setting the same value nor hovering counts as a change.
    toggle.setValue(0);
    user.hover({120, 70});
    frame.idle();
    EXPECT_TRUE(window.presented.empty());

    user.click(CPoint{120, 70});
    frame.idle();
    EXPECT_THAT(window.presented, ElementsAre(CRect{110, 60, 130, 80}));
    EXPECT_EQ(frame.pixels().pixelAt({110, 60}), 0xFFFF0000);
    EXPECT_EQ(log.take(), "(1 1 1)");
}

TEST_F(Frame, NoChangeLeavesStalePixels) {
    // The steps build on one another, so their order matters.
    const std::function<void()> changes[] = {
        [&] { toggle.setValue(1); },
        [&] { toggle.setValue(0); },
        [&] {
            // Overlaps the kick button, so the stacking order now shows in the pixels.
            toggle.setViewSize({45, 15, 65, 35});
        },
        [&] { panel.addView(toggle); },
        [&] { toggle.setVisible(false); },
        [&] { toggle.setVisible(true); },
        [&] { frame.addView(toggle); },
        [&] { kick.reset(); },
        [&] { panel.setBackground(&image); },
        [&] { frame.removeAll(); },
    };
    for (int index = 0; const auto& change : changes) {
        change();
        EXPECT_TRUE(test::repaintsCompletely(frame)) << "change " << index++;
    }
}

TEST_F(Frame, TheViewUnderTheMouseIsTheUppermostThatTakesIt) {
    // Both buttons now share a place, and the kick button, added later, lies on top.
    toggle.setViewSize(kick->getViewSize());
    user.hover({160, 70});
    EXPECT_EQ(frame.getCurrentView(), &*kick);
    kick->setMouseEnabled(false);
    EXPECT_EQ(frame.getCurrentView(), &toggle);
    frame.mouseLeft();
    EXPECT_EQ(frame.getCurrentView(), nullptr);
}

TEST_F(Frame, AHeldButtonIsReleasedOnceHoweverThePressEnds) {
    const CPoint on{160, 70};
    const std::function<void()> endings[] = {
        [&] { frame.mouseUp(on, test::kLeftButton); },
        [&] {
            frame.mouseMoved({500, 70}, test::kLeftButton);
        },
        [&] { frame.cancelInteraction(); },
        // In these two the release got lost.
        [&] { frame.mouseDown(CPoint{}, test::kLeftButton); },
        [&] { frame.mouseMoved(on, {}); },
    };
    for (const auto& end : endings) {
        log.values.clear();
        frame.mouseDown(on, test::kLeftButton);
        // A second button neither presses again nor ends the hold.
        frame.mouseDown(on, test::kRightButton);
        frame.mouseUp(on, test::kRightButton);
        EXPECT_THAT(log.values, ElementsAre(1));
        end();
        EXPECT_THAT(log.values, ElementsAre(1, 0));
        // The late release adds nothing, as the edit has already been closed.
        frame.mouseUp(on, test::kLeftButton);
        EXPECT_EQ(log.take(), "(2 2 2 2)");
    }
}

TEST_F(Frame, AButtonThatSwapsItsScreenAwayStillEndsItsEdit) {
    // Runs inside the report of the press, so the button has left the frame before its release.
    log.onChange = [&] { frame.removeAll(); };
    user.click(*kick);
    EXPECT_EQ(log.take(), "(2 2 2 2)");
}

TEST_F(Frame, AViewMayBeDestroyedWhileItIsDragged) {
    frame.mouseDown({160, 70}, test::kLeftButton);
    // The press was reported, but a destroyed button reports no release, and the frame must forget
    // it.
    kick.reset();
    frame.mouseMoved({0, 0}, test::kLeftButton);
    frame.mouseUp({0, 0}, test::kLeftButton);
    EXPECT_THAT(panel.getViews(), ElementsAre(&toggle));
    EXPECT_THAT(log.values, ElementsAre(1));
}

TEST_F(Frame, ADialogTakesTheMouseAndTheKeysOnlyWhileItIsUp) {
    EXPECT_FALSE(frame.keyDown({.key = Key::Escape}));
    frame.dialogs().showMessage("First");
    frame.dialogs().showMessage("Second");
    user.click(CPoint{110, 60});
    // Closes one message; the other keeps the focus until Enter.
    user.press(Key::Escape);
    EXPECT_TRUE(window.hasFocus && frame.dialogs().modalDialogOpen());
    user.press(Key::Enter);
    EXPECT_FALSE(window.hasFocus || frame.dialogs().modalDialogOpen());
    EXPECT_EQ(log.take(), "");
}

TEST_F(Frame, ADoubleClickOnAMenuEntryDoesNotReachTheControlBehindIt) {
    bool chosen = false;
    frame.popUpMenu({{"Entry", [&] { chosen = true; }}}, {100, 56, 100, 56});
    // The first click picks the entry and closes the menu, so the second would land on the toggle.
    user.doubleClick(toggle.frameRect().centre());
    EXPECT_TRUE(chosen);
    EXPECT_EQ(log.take(), "");
}

TEST_F(Frame, AnAnswerMayMakeTheHostCallIdle) {
    std::string answer;
    frame.dialogs().textInputDialog("", "", std::string(100, 'x'), [&](const std::string& text) {
        // The text has to outlive this call. At 100 characters it is too long for a string's usual
        // internal buffer, so a dangling reference would be more likely to show.
        frame.idle();
        answer = text;
    });
    user.press(Key::Enter);
    EXPECT_EQ(answer, std::string(100, 'x'));
}

} // namespace
} // namespace velmora
