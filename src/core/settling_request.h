#pragma once

#include "params/relaxed.h"

#include <utility>

namespace velmora {

/// A request that is served only once it has stopped being raised, for a change that arrives in many pieces.
class SettlingRequest {
public:
    void raise() { request.raise(); }

    /// True at the first call that finds no new raising after one that did. For one thread only.
    bool takeIfSettled() {
        const bool wasUnsettled = std::exchange(unsettled, request.take());
        return wasUnsettled && !unsettled;
    }

private:
    Request request;
    bool unsettled = false;
};

} // namespace velmora
