/*
 * Opens the editor's child window inside the host's window and turns its Win32 messages into calls
 * on a WindowListener. windowProc finds the object through the window's user data, and
 * handleMessage picks a method or leaves the message to the system. Drawing is deferred: present
 * marks an area invalid, and paint copies the caller's pixels once WM_PAINT arrives. The mouse
 * methods share heldButtons and lastPosition, so that a press gets its release even when another
 * window takes the capture.
 */
#include "platform/os/window.h"

#include "platform/os/win32/module.h"
#include "platform/os/win32/system_dialogs.h"

#include <windowsx.h>

#include <algorithm>
#include <array>
#include <span>
#include <utility>

namespace velmora {
namespace {

constexpr const char* kClassName = "Velmora-7NX editor";

// Text is typed into the system's dialogs, so these are for menus only. The first six also step through programs.
using KeyCode = std::pair<int, Key>;
// keysDown polls this many entries from the front of kKeys, so the arrow and page keys must stay
// first there.
constexpr int kSteppingKeyCount = 6;
constexpr std::array<KeyCode, 10> kKeys{{
    {VK_LEFT, Key::Left},
    {VK_RIGHT, Key::Right},
    {VK_UP, Key::Up},
    {VK_DOWN, Key::Down},
    {VK_PRIOR, Key::PageUp},
    {VK_NEXT, Key::PageDown},
    {VK_RETURN, Key::Enter},
    {VK_ESCAPE, Key::Escape},
    {VK_HOME, Key::Home},
    {VK_END, Key::End},
}};

std::optional<Key> keyOf(WPARAM virtualKey) {
    const auto found = std::ranges::find(kKeys, static_cast<int>(virtualKey), &KeyCode::first);
    return found != kKeys.end() ? std::optional(found->second) : std::nullopt;
}

// The macros keep the sign: while the mouse is captured, a position left of or above the window is
// negative.
CPoint pointOf(LPARAM position) {
    return {GET_X_LPARAM(position), GET_Y_LPARAM(position)};
}

// The message's state has no bit for Alt, so that key is asked for separately; a negative answer
// means it is down.
Buttons buttonsOf(WPARAM state) {
    return {.left = (state & MK_LBUTTON) != 0,
            .middle = (state & MK_MBUTTON) != 0,
            .right = (state & MK_RBUTTON) != 0,
            .shift = (state & MK_SHIFT) != 0,
            .control = (state & MK_CONTROL) != 0,
            .alt = GetKeyState(VK_MENU) < 0};
}

constexpr WPARAM kAnyButton = MK_LBUTTON | MK_MBUTTON | MK_RBUTTON;

class Win32Window final : public Window {
public:
    Win32Window(HWND parent, WindowPixels pixels, WindowListener& listener);
    ~Win32Window() override;

    bool exists() const { return handle != nullptr; }

    void pumpEvents() override {} // the host's message loop delivers them
    void present(const CRect& area) override;
    void setKeyboardFocus(bool wanted) override;
    bool isInFront() override;
    KeySet keysDown() override;
    Dialogs* systemDialogs() override { return &dialogs; }

private:
    static LRESULT CALLBACK windowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

    /// Nothing for a message that is left to the system.
    std::optional<LRESULT> handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void paint();
    void press(WPARAM button, WPARAM state, CPoint where, bool doubleClick);
    void release(WPARAM button, WPARAM state, CPoint where);
    void releaseLostButtons();
    void move(WPARAM state, CPoint where);
    void turnWheel(WPARAM wheel, CPoint onScreen);

    WindowPixels pixels;
    WindowListener& listener;
    // Null when creation failed or the window is gone. It must stay declared before dialogs, whose
    // initializer uses it.
    HWND handle = nullptr;
    HWND previousFocus = nullptr;
    // The MK_ bits of buttons whose press was seen and whose release is still due; the mouse is
    // captured when the first one is added.
    WPARAM heldButtons = 0;
    CPoint lastPosition;
    SystemDialogs dialogs{handle};
};

Win32Window::Win32Window(HWND parent, WindowPixels pixels, WindowListener& listener)
    : pixels(pixels), listener(listener) {
    WNDCLASSA windowClass{};
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = thisModule();
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kClassName;
    RegisterClassA(&windowClass); // fails harmlessly while another editor is open

    handle = CreateWindowExA(0, kClassName, "", WS_CHILD | WS_VISIBLE, 0, 0, pixels.width, pixels.height, parent,
                             nullptr, thisModule(), nullptr);
    // Messages sent during CreateWindowExA find no object yet and get the system's default
    // handling.
    if (handle)
        SetWindowLongPtrA(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

Win32Window::~Win32Window() {
    if (handle) {
        // Detached first, so that the messages caused by the focus change and by DestroyWindow no
        // longer reach an object in destruction.
        SetWindowLongPtrA(handle, GWLP_USERDATA, 0);
        setKeyboardFocus(false);
        DestroyWindow(handle);
    }
    UnregisterClassA(kClassName, thisModule()); // Windows refuses until the last editor is gone
}

void Win32Window::present(const CRect& area) {
    if (!handle)
        return;
    const RECT rect{area.left, area.top, area.right, area.bottom};
    InvalidateRect(handle, &rect, FALSE);
}

void Win32Window::setKeyboardFocus(bool wanted) {
    // Asking again for a focus we already have must stop here, or previousFocus would become our
    // own handle.
    if (!handle || wanted == (GetFocus() == handle))
        return;
    if (wanted)
        previousFocus = SetFocus(handle);
    else
        SetFocus(IsWindow(previousFocus) ? previousFocus : GetParent(handle));
}

bool Win32Window::isInFront() {
    // GetActiveWindow knows only the calling thread's windows, so the comparison with
    // GetForegroundWindow is what rules out another application being in front.
    const HWND active = GetActiveWindow();
    return handle && active && active == GetAncestor(handle, GA_ROOT) && active == GetForegroundWindow();
}

KeySet Win32Window::keysDown() {
    KeySet down;
    for (const auto& [virtualKey, key] : std::span(kKeys).first<kSteppingKeyCount>())
        if (GetAsyncKeyState(virtualKey) != 0)
            down.insert(key);
    return down;
}

LRESULT CALLBACK Win32Window::windowProc(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    if (auto* window = reinterpret_cast<Win32Window*>(GetWindowLongPtrA(handle, GWLP_USERDATA))) {
        try {
            // The listener may cause this window to be deleted while it serves the message. After
            // this is released, only the raw handle is used, never the object.
            const auto alive = window->listener.keepAlive();
            if (const auto result = window->handleMessage(message, wParam, lParam))
                return *result;
        } catch (...) {
            return 0; // nothing may unwind into the host's message loop
        }
    }
    return DefWindowProcA(handle, message, wParam, lParam);
}

std::optional<LRESULT> Win32Window::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const CPoint where = pointOf(lParam);
    switch (message) {
    case WM_PAINT: paint(); return 0;
    // Claims the background as erased, since paint covers the whole window and erasing would only
    // flicker.
    case WM_ERASEBKGND: return TRUE;
    case WM_LBUTTONDOWN:
    // With CS_DBLCLKS the second press arrives as a double-click message instead of a button-down,
    // so it has to count as a press too.
    case WM_LBUTTONDBLCLK: press(MK_LBUTTON, wParam, where, message == WM_LBUTTONDBLCLK); return 0;
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK: press(MK_MBUTTON, wParam, where, message == WM_MBUTTONDBLCLK); return 0;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK: press(MK_RBUTTON, wParam, where, message == WM_RBUTTONDBLCLK); return 0;
    case WM_LBUTTONUP: release(MK_LBUTTON, wParam, where); return 0;
    case WM_MBUTTONUP: release(MK_MBUTTON, wParam, where); return 0;
    case WM_RBUTTONUP: release(MK_RBUTTON, wParam, where); return 0;
    // Our own ReleaseCapture causes this message as well; heldButtons is 0 by then, so nothing is
    // released twice.
    case WM_CAPTURECHANGED: releaseLostButtons(); return 0;
    case WM_MOUSEMOVE: move(wParam, where); return 0;
    case WM_MOUSELEAVE: listener.mouseLeft(); return 0;
    case WM_MOUSEWHEEL: turnWheel(wParam, where); return 0;
    // Keeps a host that runs a dialog message loop from taking arrows, Enter and Escape for its
    // own navigation.
    case WM_GETDLGCODE: return DLGC_WANTALLKEYS;
    case WM_KEYDOWN:
        if (const auto key = keyOf(wParam); key && listener.keyDown({.key = *key}))
            return 0;
        return std::nullopt;
    case SystemDialogs::kShowMessage: dialogs.showWaiting(); return 0;
    // From here on present, setKeyboardFocus and isInFront do nothing, and the destructor doesn't
    // destroy the window a second time.
    case WM_NCDESTROY: handle = nullptr; return std::nullopt; // the host destroyed the parent first
    default: return std::nullopt;
    }
}

void Win32Window::paint() {
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = pixels.width;
    format.bmiHeader.biHeight = -pixels.height; // top row first
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;

    PAINTSTRUCT painting;
    // BeginPaint also marks the area as valid; without it WM_PAINT would keep coming.
    const HDC context = BeginPaint(handle, &painting); // clipped to what is invalid
    SetDIBitsToDevice(context, 0, 0, pixels.width, pixels.height, 0, 0, 0, pixels.height, pixels.data, &format,
                      DIB_RGB_COLORS);
    EndPaint(handle, &painting);
}

void Win32Window::press(WPARAM button, WPARAM state, CPoint where, bool doubleClick) {
    if (heldButtons == 0)
        SetCapture(handle);
    heldButtons |= button;
    lastPosition = where;
    // The listener is told only of the button that changed. With left held and right pressed under
    // Shift, the state 0x7 loses both button bits and gets MK_RBUTTON back, giving 0x6.
    Buttons buttons = buttonsOf((state & ~kAnyButton) | button);
    buttons.doubleClick = doubleClick;
    listener.mouseDown(where, buttons);
}

void Win32Window::release(WPARAM button, WPARAM state, CPoint where) {
    // Skips a release whose press went elsewhere or that releaseLostButtons has already reported.
    if ((heldButtons & button) == 0)
        return;
    // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED at once and so re-enters this
    // object.
    heldButtons &= ~button;
    if (heldButtons == 0 && GetCapture() == handle)
        ReleaseCapture();
    listener.mouseUp(where, buttonsOf((state & ~kAnyButton) | button));
}

/// Another window has taken the mouse in the middle of a drag, whose end we would never see.
void Win32Window::releaseLostButtons() {
    // release ignores the buttons that aren't held. The state of 0 reports Shift and Control as
    // up.
    for (const WPARAM button : {MK_LBUTTON, MK_MBUTTON, MK_RBUTTON})
        release(button, 0, lastPosition);
}

void Win32Window::move(WPARAM state, CPoint where) {
    // Windows drops a leave request once WM_MOUSELEAVE has been sent, so each move asks anew.
    TRACKMOUSEEVENT tracking{sizeof tracking, TME_LEAVE, handle, 0};
    TrackMouseEvent(&tracking);
    lastPosition = where;
    listener.mouseMoved(where, buttonsOf(state));
}

void Win32Window::turnWheel(WPARAM wheel, CPoint onScreen) {
    POINT where{onScreen.x, onScreen.y};
    // Unlike the other mouse messages, the wheel message carries screen coordinates.
    ScreenToClient(handle, &where);
    // Divided as a float to keep the partial steps of fine wheels: a delta of -60 gives -0.5 with
    // WHEEL_DELTA at 120.
    const float notches = static_cast<float>(GET_WHEEL_DELTA_WPARAM(wheel)) / WHEEL_DELTA;
    listener.mouseWheel({where.x, where.y}, notches, buttonsOf(GET_KEYSTATE_WPARAM(wheel)));
}

} // namespace

// On failure the half-made object is destroyed here, which also gives up the class registration.
// The listener is kept by reference and must outlive the window.
std::unique_ptr<Window> openWindow(void* parent, WindowPixels pixels, WindowListener& listener) {
    auto window = std::make_unique<Win32Window>(static_cast<HWND>(parent), pixels, listener);
    return window->exists() ? std::move(window) : nullptr;
}

} // namespace velmora
