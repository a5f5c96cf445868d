/*
 * Gives an editor a parent window and serves the messages of the calling thread. Hiding the window
 * is the signal to stop: `serveEvents` then returns false, and the window itself lives on until
 * the destructor.
 */
#include "host/top_window.h"

#include <stdexcept>
#include <windows.h>

namespace velmora::host {
namespace {

constexpr char kClassName[] = "VelmoraHost";
// Without a sizing border or maximize box the user cannot resize the window, and clipping keeps it
// from painting over the editor inside.
constexpr DWORD kStyle = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN | WS_VISIBLE;

/// Closing only hides the window, because the editor in it has to be closed first.
LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_CLOSE)
        return DefWindowProcA(window, message, wParam, lParam);
    ShowWindow(window, SW_HIDE);
    return 0;
}

void registerWindowClass() {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
    windowClass.lpszClassName = kClassName;
    // For a second window this fails because the class exists already, which does no harm, so the
    // result is not checked.
    RegisterClassA(&windowClass);
}

} // namespace

struct TopWindow::Native {
    HWND window = nullptr;
};

TopWindow::TopWindow(const std::string& title, int width, int height) : native(std::make_unique<Native>()) {
    registerWindowClass();
    RECT frame{0, 0, width, height};
    // Width and height are those of the client area. The adjusted frame starts at negative
    // coordinates, hence the differences below.
    AdjustWindowRect(&frame, kStyle, FALSE);
    native->window = CreateWindowA(kClassName, title.c_str(), kStyle, 0, 0, frame.right - frame.left,
                                   frame.bottom - frame.top, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (!native->window)
        throw std::runtime_error("cannot create a window");
}

TopWindow::~TopWindow() {
    DestroyWindow(native->window);
}

void* TopWindow::handle() const {
    return native->window;
}

bool TopWindow::serveEvents(int milliseconds) {
    // Returns as soon as a message arrives; `milliseconds` is only the longest wait.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(milliseconds), QS_ALLINPUT);
    // No window is named, so the messages of the editor's child windows are served too.
    for (MSG message; PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE);) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    // A minimized window still counts as visible.
    return IsWindowVisible(native->window);
}

} // namespace velmora::host
