#pragma once

#include "core/program.h"

#include <cmath>

namespace velmora {

/// Keeps a controller from making its parameter jump: it must first come close to the value that it takes over.
class Takeover {
public:
    Takeover() { ccTakeoverValues.fill(kUnreachable); }

    /// Whether a controller at `value` may move `param`. Once it has caught the parameter it always may.
    bool catches(Param param, float value) {
        auto& caught = ccTakeoverCaught[indexOf(param)];
        if (std::abs(value - ccTakeoverValues[param]) < kCatchDistance)
            caught = true;
        return caught;
    }

    /// Changes the value to be caught, but does not let go of a parameter that is caught already.
    void move(Param param, float value) { ccTakeoverValues[param] = value; }

    /// Lets go of `param` until a controller comes close to `value`.
    void await(Param param, float value) {
        move(param, value);
        ccTakeoverCaught[indexOf(param)] = false;
    }

    void forget(Param param) { await(param, kUnreachable); }

private:
    static constexpr float kCatchDistance = 0.025f;
    static constexpr float kUnreachable = -1;

    SharedValues ccTakeoverValues;
    std::array<Relaxed<bool>, kParameterCount> ccTakeoverCaught;
};

} // namespace velmora
