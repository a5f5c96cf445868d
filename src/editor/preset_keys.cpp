/*
 * Turns keys into program and bank steps along two routes that share one table, `kKeySteps`.
 * `onKeyDown` acts on delivered key events, while `pollPresetKeys` reads the system's key state at
 * throttled intervals and uses `keyLatch` to tell a new press from a held key. Both routes step
 * only while the editor is in front and under the mouse.
 */
#include "editor/preset_keys.h"

#include "editor/paged_menu.h"

namespace velmora {
namespace {

struct KeyStep {
    Key key;
    void (Stepper::*step)(int);
    int delta;

    void take(Stepper& stepper) const { (stepper.*step)(delta); }
};

// Of several keys that are down, the first one counts.
constexpr auto kKeySteps = std::to_array<KeyStep>({
    {Key::Up, &Stepper::stepPreset, -1},
    {Key::Down, &Stepper::stepPreset, 1},
    {Key::Right, &Stepper::stepPreset, kMenuPageSize},
    {Key::Left, &Stepper::stepPreset, -kMenuPageSize},
    {Key::PageDown, &Stepper::stepBank, 1},
    {Key::PageUp, &Stepper::stepBank, -1},
});

} // namespace

bool PresetKeys::onKeyDown(Key key) {
    const auto found = std::ranges::find(kKeySteps, key, &KeyStep::key);
    if (found == kKeySteps.end() || !isInFront() || !isUnderMouse())
        return false;
    found->take(stepper);
    return true;
}

void PresetKeys::pollPresetKeys() {
    if (!isUnderMouse() || frame.getModalView() || frame.dialogs().modalDialogOpen()) {
        // A key that is already down when the mouse arrives or a dialog closes must be released
        // before it can step.
        keyLatch = true;
        return;
    }
    if (!frame.getSystemWindow() || !pollThrottle.admit())
        return;

    // Each question to the system takes longer than the rest of idle, and `isInFront` asks several.
    const KeySet down = frame.getSystemWindow()->keysDown();
    const auto found = std::ranges::find_if(kKeySteps, [down](const KeyStep& step) { return down.contains(step.key); });
    const bool isKeyDown = found != kKeySteps.end();
    if (isKeyDown && !keyLatch && isInFront())
        found->take(stepper);
    // Also latches a key whose step was withheld because the editor was not in front, so bringing
    // it forward with the key held steps nothing.
    keyLatch = isKeyDown;
}

bool PresetKeys::isInFront() const {
    return frame.getSystemWindow() && frame.getSystemWindow()->isInFront();
}

bool PresetKeys::isUnderMouse() const {
    const auto mouse = frame.getCurrentLocation();
    return mouse && frame.getViewSize().contains(*mouse);
}

} // namespace velmora
