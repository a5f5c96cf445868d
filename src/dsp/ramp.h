#pragma once

namespace velmora {

/// Carries a control value to a faster rate: each new target is reached in `Steps` equal steps.
template <int Steps>
struct Ramp {
    float value = 0;
    float slope = 0;
    float target = 0;

    /// Starts from the previous target rather than from `value`, so that rounding errors never add up.
    void moveTo(float newTarget) {
        value = target;
        slope = (newTarget - target) * (1.0f / Steps);
        target = newTarget;
    }

    void jumpTo(float newValue) { *this = {newValue, 0, newValue}; }

    float advance() { return value += slope; }
};

} // namespace velmora
