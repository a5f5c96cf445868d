/*
 * Translates X events into listener calls and finds out which named keys are held. `deliver` sorts
 * events by type: mouse events go on with their position and buttons, a key press only if it
 * yields a named key or a character. `kNamedKeys` serves both directions, from symbol to `Key` for
 * events and from `Key` to keycode for `queryKeysDown`. The only state kept between events is
 * `firstClick`, for telling double clicks.
 */
#include "platform/os/linux/x_input.h"

#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <cstdlib>
#include <optional>

namespace velmora {
namespace {

constexpr Time kDoubleClickMilliseconds = 400;
constexpr int kDoubleClickDistance = 4;
constexpr unsigned kWheelUp = Button4;
constexpr unsigned kWheelDown = Button5;

struct NamedKey {
    Key key;
    KeySym symbol;
    KeySym twin; // on the keypad, or with shift
};

constexpr NamedKey kNamedKeys[] = {
    {Key::Backspace, XK_BackSpace, XK_BackSpace},
    {Key::Delete, XK_Delete, XK_KP_Delete},
    {Key::Tab, XK_Tab, XK_ISO_Left_Tab},
    {Key::Enter, XK_Return, XK_KP_Enter},
    {Key::Escape, XK_Escape, XK_Escape},
    {Key::Home, XK_Home, XK_KP_Home},
    {Key::End, XK_End, XK_KP_End},
    {Key::Left, XK_Left, XK_KP_Left},
    {Key::Right, XK_Right, XK_KP_Right},
    {Key::Up, XK_Up, XK_KP_Up},
    {Key::Down, XK_Down, XK_KP_Down},
    {Key::PageUp, XK_Page_Up, XK_KP_Page_Up},
    {Key::PageDown, XK_Page_Down, XK_KP_Page_Down},
};

Buttons buttonsOf(unsigned state) {
    const auto has = [state](unsigned mask) { return (state & mask) != 0; };
    return {.left = has(Button1Mask),
            .middle = has(Button2Mask),
            .right = has(Button3Mask),
            .shift = has(ShiftMask),
            .control = has(ControlMask),
            .alt = has(Mod1Mask)};
}

// X reports the buttons as they were just before the event, so a button being pressed is missing
// from `state` and one being released is still in it. The three buttons are therefore set from the
// event: a right press while the left is held gives `right` alone, a wheel step none.
Buttons changedButton(const XButtonEvent& event) {
    Buttons buttons = buttonsOf(event.state);
    buttons.left = event.button == Button1;
    buttons.middle = event.button == Button2;
    buttons.right = event.button == Button3;
    return buttons;
}

// Latin-1 symbols equal their characters. Keypad symbols lie in the order of ASCII: `XK_KP_7` is 7
// above `XK_KP_0` and gives '7', `XK_KP_Multiply` is 6 below it and gives '*'. Unicode symbols
// carry the code point above a base, so 0x010020AC gives U+20AC.
std::optional<char32_t> characterOf(KeySym symbol) {
    constexpr KeySym kUnicodeBase = 0x01000000;
    if (symbol >= XK_space && symbol <= XK_ydiaeresis)
        return static_cast<char32_t>(symbol);
    if (symbol >= XK_KP_Multiply && symbol <= XK_KP_9)
        return static_cast<char32_t>(symbol - XK_KP_0 + '0');
    if (symbol >= kUnicodeBase + XK_space && symbol <= kUnicodeBase + 0x10FFFF)
        return static_cast<char32_t>(symbol - kUnicodeBase);
    return std::nullopt;
}

Key keyOf(KeySym symbol) {
    for (const NamedKey& named : kNamedKeys)
        if (symbol == named.symbol || symbol == named.twin)
            return named.key;
    // Also the result for symbols that are no character at all; `type` drops those.
    return Key::Character;
}

} // namespace

void XInput::deliver(XEvent& event) {
    switch (event.type) {
    case ButtonPress: return press(event.xbutton);
    case ButtonRelease: return release(event.xbutton);
    case MotionNotify: return listener.mouseMoved({event.xmotion.x, event.xmotion.y}, buttonsOf(event.xmotion.state));
    // Entering counts as a move, so the listener learns the position before the mouse moves
    // inside.
    case EnterNotify:
        return listener.mouseMoved({event.xcrossing.x, event.xcrossing.y}, buttonsOf(event.xcrossing.state));
    case LeaveNotify: return listener.mouseLeft();
    case KeyPress: return type(event.xkey);
    }
}

void XInput::press(const XButtonEvent& event) {
    Buttons buttons = changedButton(event);
    if (event.button == kWheelUp || event.button == kWheelDown) {
        listener.mouseWheel({event.x, event.y}, event.button == kWheelUp ? 1 : -1, buttons);
    } else if (event.button <= Button3) {
        buttons.doubleClick = completesDoubleClick(event);
        listener.mouseDown({event.x, event.y}, buttons);
    }
}

void XInput::release(const XButtonEvent& event) {
    if (event.button <= Button3)
        listener.mouseUp({event.x, event.y}, changedButton(event));
}

bool XInput::completesDoubleClick(const XButtonEvent& event) {
    const bool completes =
        event.button == firstClick.button && event.time - firstClick.time <= kDoubleClickMilliseconds &&
        std::max(std::abs(event.x - firstClick.x), std::abs(event.y - firstClick.y)) <= kDoubleClickDistance;
    // A completed pair is forgotten, so of three quick clicks only the second is double. The empty
    // event has button 0, which matches none of the buttons that get here.
    firstClick = completes ? XButtonEvent{} : event;
    return completes;
}

void XInput::type(XKeyEvent& event) {
    KeySym symbol = NoSymbol;
    char unused[8];
    // Only the symbol is used, with shift already applied. The text would turn Ctrl+C into a
    // control character, while the symbol stays `c`.
    XLookupString(&event, unused, sizeof unused, &symbol, nullptr);
    const Key key = keyOf(symbol);
    const auto character = characterOf(symbol);
    const Buttons modifiers = buttonsOf(event.state);
    if (key != Key::Character || character)
        listener.keyDown({key, character.value_or(0), modifiers.shift, modifiers.control});
}

KeySet queryKeysDown(Display* display) {
    char keymap[32] = {};
    XQueryKeymap(display, keymap);
    KeySet keys;
    for (const NamedKey& named : kNamedKeys)
        if (const KeyCode code = XKeysymToKeycode(display, named.symbol); keymap[code / 8] >> code % 8 & 1)
            keys.insert(named.key);
    return keys;
}

} // namespace velmora
