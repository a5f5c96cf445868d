/*
 * Runs two plug-in frames inside windows of a real X server and checks what they draw, hear from
 * mouse and keyboard, and survive. The fixture plays the host: it opens its own connection,
 * creates a parent window per editor and counts the X errors that reach its handler. Input comes
 * from xdotool, and pixels are read back from the screen. The frames handle events while idle() is
 * called, so a test waits for a result through eventually().
 */
#include "platform/gui/frame.h"
#include "support/command.h"
#include "support/virtual_display.h"

#include <gtest/gtest.h>

// Last, because its macros take common words.
#include <X11/Xutil.h>

namespace velmora {
namespace {

constexpr CRect kSize{0, 0, 400, 300};

// Xlib's default handler ends the process on a protocol error. Counting instead lets a test run
// on, and TearDown then demands zero.
int hostErrors = 0;
int countError(Display*, XErrorEvent*) {
    return ++hostErrors;
}

struct Probe : CView {
    Probe() : CView(kSize) {}
    MouseResult onMouseDown(CPoint, Buttons pressed) override {
        lastPress = pressed;
        return MouseResult::Handled;
    }
    void onMouseUp(CPoint where, Buttons) override { releasedAt = where; }
    void onWheel(CPoint, float distance, Buttons) override { wheel += distance; }

    Buttons lastPress;
    CPoint releasedAt;
    float wheel = 0;
};

/// A host's window with a frame of one colour in it.
struct Editor {
    Editor(Display* host, int x, CColor color) : parent(createParent(host, x)), background(400, 300, color) {
        probe.setBackground(&background);
        frame.addView(probe);
    }

    // XSync returns once the server has handled the requests, so the window exists before the
    // frame is built inside it.
    static XID createParent(Display* host, int x) {
        const XID window = XCreateSimpleWindow(host, DefaultRootWindow(host), x, 0, 400, 300, 0, 0, 0);
        XMapWindow(host, window);
        XSync(host, False);
        return window;
    }

    // The order matters: the frame is constructed from the parent's id, so the parent has to come
    // first.
    XID parent;
    CBitmap background;
    CFrame frame{kSize, reinterpret_cast<void*>(parent), nullptr};
    Probe probe;
};

struct RealWindow : testing::Test {
    void SetUp() override {
        XSetErrorHandler(countError);
        left.emplace(host.get(), 0, CColor{255, 0, 0});
        right.emplace(host.get(), 500, CColor{0, 0, 255});
    }
    // The editors go first, so that errors from their destruction are counted too.
    // XSetErrorHandler returns the handler it replaces, which shows whether the frames left the
    // host's own in place.
    void TearDown() override {
        left.reset();
        right.reset();
        EXPECT_EQ(XSetErrorHandler(nullptr), countError);
        EXPECT_EQ(hostErrors, 0);
    }

    // Pumps both frames before each check and gives up after 2000 pauses of 5 ms, about ten
    // seconds.
    bool eventually(const std::function<bool()>& condition) {
        for (int tries = 0; tries < 2000; ++tries, usleep(5000)) {
            left->frame.idle();
            right->frame.idle();
            if (condition())
                return true;
        }
        return false;
    }

    // Reads one pixel of the root window, so the point is in screen coordinates: x = 500 is the
    // right editor's first column. The mask drops the byte above the 24 colour bits.
    bool shows(CPoint where, unsigned long rgb) {
        return eventually([&] {
            XImage* image = XGetImage(host.get(), DefaultRootWindow(host.get()), where.x, where.y, 1, 1, ~0ul, ZPixmap);
            const unsigned long pixel = XGetPixel(image, 0, 0);
            XDestroyImage(image);
            return (pixel & 0xFFFFFF) == rgb;
        });
    }

    void xdotool(const std::string& actions) { ASSERT_EQ(test::runCommand("xdotool " + actions).status, 0); }

    void focus(XID window) {
        XSetInputFocus(host.get(), window, RevertToParent, CurrentTime);
        XSync(host.get(), False);
    }

    // XOpenDisplay(nullptr) takes the display from the environment, so the server has to be up
    // before the connection is made. Destruction runs the other way round.
    test::VirtualDisplay server;
    std::unique_ptr<Display, int (*)(Display*)> host{XOpenDisplay(nullptr), XCloseDisplay};
    std::optional<Editor> left;
    std::optional<Editor> right;
};

TEST_F(RealWindow, TwoAtOnceShowTheirOwnPixelsAndGetTheirOwnMouse) {
    EXPECT_TRUE(shows({399, 299}, 0xFF0000));
    EXPECT_TRUE(shows({500, 0}, 0x0000FF));

    // Buttons 4 and 5 are the wheel: two steps up and one down leave 1. The release at screen
    // (100, 400) lies outside the right window, whose left edge is at 500, and so arrives as
    // (-400, 400).
    xdotool("mousemove 510 20 click 4 click 4 click 5 mousedown 1 mousemove 100 400 mouseup 1");
    EXPECT_TRUE(eventually([&] { return right->probe.releasedAt == CPoint{-400, 400}; }));
    EXPECT_TRUE(eventually([&] { return !right->frame.getCurrentLocation(); }));
    EXPECT_EQ(right->probe.wheel, 1);
    EXPECT_EQ(left->probe.lastPress, Buttons{});

    // The second press overwrites the first in lastPress, so the double click is what remains.
    xdotool("mousemove 10 20 keydown shift click --repeat 2 --delay 0 3 keyup shift");
    const Buttons expected{.right = true, .shift = true, .doubleClick = true};
    EXPECT_TRUE(eventually([&] { return left->probe.lastPress == expected; }));

    XUnmapWindow(host.get(), left->parent);
    XMapWindow(host.get(), left->parent);
    EXPECT_TRUE(shows({10, 10}, 0xFF0000));
}

TEST_F(RealWindow, ADialogBorrowsTheKeyboard) {
    focus(right->parent);
    EXPECT_FALSE(left->frame.getSystemWindow()->isInFront());

    std::string answer;
    left->frame.dialogs().textInputDialog("", "", "old", [&](const std::string& text) { answer = text; });
    EXPECT_TRUE(left->frame.getSystemWindow()->isInFront());
    // The typed A replaces "old", BackSpace takes back the 2, and the keypad's point gives the
    // full stop: "Ab-1.".
    xdotool("key A b minus 1 2 BackSpace KP_Decimal Return");
    EXPECT_TRUE(eventually([&] { return !answer.empty(); }));
    EXPECT_EQ(answer, "Ab-1.");
    EXPECT_TRUE(right->frame.getSystemWindow()->isInFront());

    // Next is X's name for Page Down. The key is not released, so it is still down when the
    // condition looks.
    xdotool("keydown Next");
    EXPECT_TRUE(eventually([&] { return right->frame.getSystemWindow()->keysDown().contains(Key::PageDown); }));
    EXPECT_FALSE(right->frame.getSystemWindow()->keysDown().contains(Key::PageUp));
}

TEST_F(RealWindow, OutlivesItsParent) {
    // Destroying a window destroys its children as well, so the frame's own window goes with it.
    XDestroyWindow(host.get(), left->parent);
    XSync(host.get(), False);

    // These reach the server before the frame has heard that its window is gone.
    left->frame.dialogs().showMessage("Nobody sees this");
    left->frame.repaint();
    EXPECT_FALSE(left->frame.getSystemWindow()->isInFront());
    EXPECT_TRUE(shows({500, 0}, 0x0000FF));

    // A frame built on a parent that no longer exists ends up without a system window.
    EXPECT_EQ(CFrame(kSize, reinterpret_cast<void*>(left->parent), nullptr).getSystemWindow(), nullptr);
}

} // namespace
} // namespace velmora
