#pragma once

#include "editor/stepper.h"
#include "platform/gui/frame.h"

namespace velmora {

/// Steps programs with the arrow keys and banks with the page keys, while the editor is in front and under the mouse.
class PresetKeys {
public:
    PresetKeys(CFrame& frame, Stepper& stepper, Clock clock)
        : frame(frame), stepper(stepper), pollThrottle(std::move(clock), kPollInterval) {}

    /// For a key that the host delivers. True for one of ours, also when its step is refused.
    bool onKeyDown(Key key);

    /// For the other hosts. A key steps once, and again only after all of them were up.
    void pollPresetKeys();

private:
    /// Half of a quick tap on a key.
    static constexpr std::uint32_t kPollInterval = 25;

    bool isInFront() const;
    bool isUnderMouse() const;

    CFrame& frame;
    Stepper& stepper;
    Throttle pollThrottle;
    bool keyLatch = false;
};

} // namespace velmora
