#pragma once

#include <thread>

namespace velmora::test {

/// Repeats `step(round)` on a thread of its own for as long as the result lives.
template <typename Step>
std::jthread repeatOnAThread(Step step) {
    return std::jthread([step](std::stop_token stop) {
        for (int round = 0; !stop.stop_requested(); ++round)
            step(round);
    });
}

} // namespace velmora::test
