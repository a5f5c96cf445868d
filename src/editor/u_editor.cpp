/*
 * Connects the host's editor calls to a window that is built on opening and given up on closing. A
 * closing window first moves to a list, and is destroyed from there only when it is not busy, so a
 * close that arrives from within one of the window's own calls does not delete the object under
 * it. Both close and idle sweep that list.
 */
#include "editor/u_editor.h"

#include "editor/editor_window.h"

namespace velmora {
namespace {

constexpr std::pair<VirtualKey, Key> kKeys[] = {
    {VirtualKey::Back, Key::Backspace}, {VirtualKey::Tab, Key::Tab},
    {VirtualKey::Return, Key::Enter},   {VirtualKey::Enter, Key::Enter},
    {VirtualKey::Escape, Key::Escape},  {VirtualKey::Delete, Key::Delete},
    {VirtualKey::Home, Key::Home},      {VirtualKey::End, Key::End},
    {VirtualKey::Left, Key::Left},      {VirtualKey::Right, Key::Right},
    {VirtualKey::Up, Key::Up},          {VirtualKey::Down, Key::Down},
    {VirtualKey::PageUp, Key::PageUp},  {VirtualKey::PageDown, Key::PageDown},
};

// The named keys come first, so Tab or Delete stays a named key even if the host also fills in a
// character. A code that is neither named, a space nor printable gives no stroke, and onKeyDown
// then returns false.
std::optional<KeyStroke> strokeOf(const VstKeyCode& code) {
    KeyStroke stroke{.shift = (code.modifier & kVstModifierShift) != 0,
                     .control = (code.modifier & kVstModifierControl) != 0};
    const auto* named = std::ranges::find(kKeys, code.virt, &std::pair<VirtualKey, Key>::first);
    if (named != std::end(kKeys))
        stroke.key = named->second;
    else if (code.virt == VirtualKey::Space)
        stroke.character = U' ';
    else if (code.character >= ' ')
        stroke.character = static_cast<char32_t>(code.character);
    else
        return std::nullopt;
    return stroke;
}

} // namespace

uEditor::uEditor(APlugin& plugin, Clock clock)
    : plugin(plugin),
      clock(std::move(clock)),
      skinSize(plugin.settings().isOn(Option::Big) ? layout::SkinSize::Big : layout::SkinSize::Normal) {}

uEditor::~uEditor() {
    close();
}

ERect uEditor::getRect() {
    const layout::PixelRect pixels = layout::pixelsOf(layout::kWholeWindow, skinSize);
    return {.bottom = static_cast<std::int16_t>(pixels.bottom), .right = static_cast<std::int16_t>(pixels.right)};
}

bool uEditor::open(void* parentWindow) {
    close();
    window = std::make_unique<EditorWindow>(plugin, skinSize, parentWindow, clock);
    // With a parent, a frame without a system window means that opening failed. Without a parent,
    // none is expected.
    if (parentWindow && !getFrame()->getSystemWindow())
        close();
    return isOpen();
}

// The move empties `window` before anything is destroyed, so a nested call already sees the editor
// as closed.
void uEditor::close() {
    if (window)
        closedWindows.push_back(std::move(window));
    destroyClosedWindows();
}

void uEditor::idle() {
    if (window)
        window->idle();
    // Comes after the window's own idle call, so a window closed during that call can go as soon
    // as it is no longer busy.
    destroyClosedWindows();
}

bool uEditor::onKeyDown(const VstKeyCode& key) {
    const std::optional<KeyStroke> stroke = strokeOf(key);
    return window && stroke && window->onKeyDown(*stroke);
}

bool uEditor::onWheel(float distance) {
    if (window)
        window->onWheel(distance);
    return true;
}

CFrame* uEditor::getFrame() {
    return window ? &window->getFrame() : nullptr;
}

// A window ends its gesture as it goes, and the host may call in again from there: so it leaves the list first.
void uEditor::destroyClosedWindows() {
    // Busy windows go back on the member list for a later sweep. The others are destroyed with the
    // temporary list, after the loop.
    for (auto& closed : std::exchange(closedWindows, {}))
        if (closed->isBusy())
            closedWindows.push_back(std::move(closed));
}

} // namespace velmora
